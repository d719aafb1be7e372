#pragma once

// The translations as the readable dictionary source gives them, for tests that check what a user
// sees in another language against the texts the translators wrote.

#include <windows.h>

#include <fstream>
#include <map>
#include <string>

namespace dictsource {
/// Translations by English text and language code.
using Translations = std::map<std::wstring, std::map<std::wstring, std::wstring>>;

inline std::wstring Widen(const std::string& text)
{
    if (text.empty())
        return {};
    std::wstring wide(text.size(), L'\0');
    wide.resize(static_cast<std::size_t>(::MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                                               wide.data(), static_cast<int>(wide.size()))));
    return wide;
}

/// Undoes the source's escapes: \n, \t and \s (a blank), and a backslash before any other character.
inline std::wstring Unescape(const std::wstring& text)
{
    std::wstring out;
    for (std::size_t i = 0; i < text.size(); ++i)
    {
        if (text[i] != L'\\' || i + 1 == text.size())
        {
            out += text[i];
            continue;
        }
        const wchar_t next = text[++i];
        out += next == L'n' ? L'\n' : next == L't' ? L'\t' : next == L's' ? L' ' : next;
    }
    return out;
}

/// Reads the source's "CCC: text" lines (UTF-8): an ENG line starts an entry, the lines after it
/// translate it; comments and other lines are passed over.
inline Translations Read(const char* path)
{
    Translations result;
    std::ifstream file(path, std::ios::binary);
    std::string line;
    std::wstring english;
    while (std::getline(file, line))
    {
        if (line.size() < 4 || line[0] == '#' || line[3] != ':')
            continue;
        const std::wstring code = Widen(line.substr(0, 3));
        const std::wstring text = Unescape(Widen(line.size() > 5 ? line.substr(5) : std::string()));
        if (code == L"ENG")
            english = text;
        else
            result[english][code] = text;
    }
    return result;
}

/// The English text in the language; the English text itself for "ENG", and a text that names the
/// gap when the source has no such translation.
inline std::wstring In(const Translations& table, const std::wstring& language, const std::wstring& english)
{
    if (language == L"ENG")
        return english;
    const auto entry = table.find(english);
    if (entry == table.end() || entry->second.count(language) == 0)
        return L"(no translation of " + english + L")";
    return entry->second.at(language);
}
} // namespace dictsource
