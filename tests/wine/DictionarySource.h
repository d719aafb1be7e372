#pragma once

// The module's translations as the dictionary source holds them, for tests that check what a
// dialog shows in a language: the texts by English text and language code, and body mark-up as
// the user sees it. Needs BRENTHAX_DICTIONARY_SOURCE, the path of resources/Dictionary.txt.

#include "OfferDialogDriver.h"

#include <windows.h>

#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace dictionary
{
using offerui::Range;

inline std::wstring Widen(const std::string& text)
{
    if (text.empty())
        return {};
    std::wstring wide(text.size(), L'\0');
    wide.resize(static_cast<std::size_t>(::MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                                               wide.data(), static_cast<int>(wide.size()))));
    return wide;
}

inline std::string Narrow(const std::wstring& text)
{
    std::string out(text.size() * 4 + 1, '\0');
    out.resize(static_cast<std::size_t>(::WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                                              out.data(), static_cast<int>(out.size()), nullptr,
                                                              nullptr)));
    return out;
}

/// The translations of the dictionary source, by English text and language code.
inline const std::map<std::wstring, std::map<std::wstring, std::wstring>>& Translations()
{
    static const auto table = [] {
        std::map<std::wstring, std::map<std::wstring, std::wstring>> result;
        std::ifstream file(BRENTHAX_DICTIONARY_SOURCE, std::ios::binary);
        std::string line;
        std::wstring english;
        auto unescape = [](const std::wstring& text) {
            std::wstring out;
            for (std::size_t i = 0; i < text.size(); ++i) {
                if (text[i] != L'\\' || i + 1 == text.size()) {
                    out += text[i];
                    continue;
                }
                const wchar_t next = text[++i];
                out += next == L'n' ? L'\n' : next == L't' ? L'\t' : next == L's' ? L' ' : next;
            }
            return out;
        };
        while (std::getline(file, line)) {
            if (line.size() < 4 || line[0] == '#' || line[3] != ':')
                continue;
            const std::wstring code = Widen(line.substr(0, 3));
            const std::wstring text = unescape(Widen(line.size() > 5 ? line.substr(5) : std::string()));
            if (code == L"ENG")
                english = text;
            else
                result[english][code] = text;
        }
        return result;
    }();
    return table;
}

/// The English text in the language; the English text itself for "ENG".
inline std::wstring In(const std::wstring& language, const std::wstring& english)
{
    if (language == L"ENG")
        return english;
    const auto entry = Translations().find(english);
    if (entry == Translations().end() || entry->second.count(language) == 0)
        return L"(no translation of " + english + L")";
    return entry->second.at(language);
}

inline std::wstring ReplaceAll(std::wstring text, const std::wstring& from, const std::wstring& to)
{
    for (std::size_t at = text.find(from); at != std::wstring::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

/// Body mark-up as the user sees it: the text without its bold tags and where the bold runs.
struct Shown
{
    std::wstring text;
    std::vector<Range> bold;
};

inline Shown Render(const std::wstring& markup)
{
    Shown shown;
    int boldFrom = -1;
    for (std::size_t i = 0; i < markup.size();) {
        if (markup.compare(i, 3, L"<B>") == 0) {
            boldFrom = static_cast<int>(shown.text.size());
            i += 3;
        } else if (markup.compare(i, 4, L"</B>") == 0) {
            shown.bold.emplace_back(boldFrom, static_cast<int>(shown.text.size()));
            i += 4;
        } else {
            shown.text += markup[i++];
        }
    }
    return shown;
}

} // namespace dictionary
