#pragma once

#include "language/LanguageId.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>

/// The translations of one language: English UI text to its translation, both wide.
class TranslationTable
{
public:
    using Map = std::map<std::wstring, std::wstring, std::less<>>;

    /// Makes an empty table of no language; systemCodePage is the system's ANSI code page (0 unknown).
    explicit TranslationTable(std::uint32_t systemCodePage = 0) : m_systemCodePage(systemCodePage) {}

    virtual ~TranslationTable() = default;
    TranslationTable(const TranslationTable&) = default;
    TranslationTable& operator=(const TranslationTable&) = default;

    /// Records the language and its code page while the table is empty; false, changing nothing, otherwise.
    bool SetLanguage(const LanguageId& language, std::uint32_t codePage);

    /// Adds the pair unless both texts are equal or the source is present already.
    void AddTranslation(const wchar_t* source, const wchar_t* translation);

    /// Adds the pair unless both texts are equal or the source is present already.
    void AddTranslation(std::wstring source, std::wstring translation);

    /// Empties the translations; language and code pages stay.
    void Clear() { m_translations.clear(); }

    /// Sets out to the recorded language.
    void GetLanguage(LanguageId& out) const { out = m_language; }

    /// Returns the ANSI code page recorded with the language.
    std::uint32_t GetLanguageCodePage() const { return m_languageCodePage; }

    /// Returns the system's ANSI code page given at construction.
    std::uint32_t GetSystemCodePage() const { return m_systemCodePage; }

    /// Returns the stored translation of exactly this source, or null.
    const std::wstring* Find(std::wstring_view source) const;

    /// Returns the number of pairs.
    std::size_t GetCount() const { return m_translations.size(); }

private:
    Map m_translations;
    LanguageId m_language;
    std::uint32_t m_languageCodePage = 0;
    std::uint32_t m_systemCodePage = 0;
};

/// Sets out to the translation of source, else of source with every "&" removed, and gives true;
/// gives false with out untouched when the table has neither (or source is null).
bool TranslateText(const TranslationTable& table, const wchar_t* source, std::wstring& out);
