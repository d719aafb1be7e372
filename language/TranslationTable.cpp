#include "language/TranslationTable.h"

#include <algorithm>
#include <utility>

bool TranslationTable::SetLanguage(const LanguageId& language, std::uint32_t codePage)
{
    if (!m_translations.empty())
        return false;
    m_language = language;
    m_languageCodePage = codePage;
    return true;
}

void TranslationTable::AddTranslation(const wchar_t* source, const wchar_t* translation)
{
    AddTranslation(std::wstring(source != nullptr ? source : L""),
                   std::wstring(translation != nullptr ? translation : L""));
}

void TranslationTable::AddTranslation(std::wstring source, std::wstring translation)
{
    // A text that a language keeps as it is needs no lookup hit: the caller keeps the English text.
    if (source == translation)
        return;
    m_translations.try_emplace(std::move(source), std::move(translation));
}

const std::wstring* TranslationTable::Find(std::wstring_view source) const
{
    const auto found = m_translations.find(source);
    return found != m_translations.end() ? &found->second : nullptr;
}

bool TranslateText(const TranslationTable& table, const wchar_t* source, std::wstring& out)
{
    if (source == nullptr)
        return false;
    const std::wstring_view text(source);
    const std::wstring* found = table.Find(text);
    if (found == nullptr && text.find(L'&') != std::wstring_view::npos)
    {
        // A text with access-key markers also finds the entry written without them.
        std::wstring bare(text);
        bare.erase(std::remove(bare.begin(), bare.end(), L'&'), bare.end());
        found = table.Find(bare);
    }
    if (found == nullptr)
        return false;
    out = *found;
    return true;
}
