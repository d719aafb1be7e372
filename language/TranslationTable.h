#pragma once

// Translation tables: one language's English-to-translation map, the slot that swaps a rebuilt table
// in whole, and the choice of a table's language and code page.

#include "language/DictionaryArchive.h"
#include "language/DictionaryBlock.h"
#include "language/LanguageId.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The platform's narrow-to-wide conversion in the manner of MultiByteToWideChar with flags 0:
/// converts length bytes into at most wideLength characters, or only counts them when wide is null;
/// gives the number of characters, 0 on failure.
using MultiByteToWideFunction = int (*)(std::uint32_t codePage, const char* text, int length, wchar_t* wide,
                                        int wideLength);

/// The translations of one language: English UI text to its translation, both wide. All texts lie
/// in one block of storage and are found through a flat table of their places, so that building a
/// table takes a few allocations whatever the number of pairs.
class TranslationTable {
public:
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
    void AddTranslation(std::wstring_view source, std::wstring_view translation);

    /// Adds the pair of narrow texts, each converted in one call straight into the table's storage (a
    /// failed conversion gives the empty text), unless both come out equal or the source is present.
    void AddTranslation(std::string_view source, std::uint32_t sourceCodePage, std::string_view translation,
                        std::uint32_t translationCodePage, MultiByteToWideFunction convert);

    /// Makes room for count more pairs whose texts take at most characters in all.
    void Reserve(std::size_t count, std::size_t characters);

    /// Empties the translations; language and code pages stay.
    void Clear();

    /// Sets out to the recorded language.
    void GetLanguage(LanguageId& out) const { out = m_language; }

    /// Returns the ANSI code page recorded with the language.
    std::uint32_t GetLanguageCodePage() const { return m_languageCodePage; }

    /// Returns the system's ANSI code page given at construction.
    std::uint32_t GetSystemCodePage() const { return m_systemCodePage; }

    /// Returns the stored translation of exactly this source, or nothing.
    std::optional<std::wstring_view> Find(std::wstring_view source) const;

    /// Returns the number of pairs.
    std::size_t GetCount() const { return m_count; }

private:
    // A pair's place: its source text at the offset in the storage, its translation right after.
    // A hash of 0 marks a free place.
    struct Place {
        std::uint32_t hash;
        std::uint32_t offset;
        std::uint32_t sourceLength;
        std::uint32_t translationLength;
    };

    std::size_t AppendConverted(std::string_view text, std::uint32_t codePage, MultiByteToWideFunction convert);
    // Files the pair whose source (of that hash) starts at offset and whose translation ends the storage.
    void Keep(std::size_t offset, std::size_t sourceLength, std::uint32_t hash);
    const Place* Locate(std::wstring_view source, std::uint32_t hash) const;
    void Rehash(std::size_t places);
    void PlaceAt(const Place& place);

    std::vector<wchar_t> m_texts;
    std::vector<Place> m_places;
    std::size_t m_count = 0;
    LanguageId m_language;
    std::uint32_t m_languageCodePage = 0;
    std::uint32_t m_systemCodePage = 0;
};

/// Sets out to the translation of source, else of source with every "&" removed, and gives true;
/// gives false with out untouched when the table has neither (or source is null).
bool TranslateText(const TranslationTable& table, const wchar_t* source, std::wstring& out);

/// Holds the table that lookups use. A rebuild makes a new table aside and swaps it in whole, so a
/// reader on another thread sees the old table or the new one, never one half built.
class TranslationTableSlot {
public:
    /// Starts with an empty table of no language.
    explicit TranslationTableSlot(std::uint32_t systemCodePage = 0);

    TranslationTableSlot(const TranslationTableSlot&) = delete;
    TranslationTableSlot& operator=(const TranslationTableSlot&) = delete;

    /// Returns the current table (never null); it stays valid for as long as the caller holds it.
    std::shared_ptr<const TranslationTable> Get() const { return m_table.load(); }

    /// Makes table the current one; a null table is ignored.
    void Replace(std::shared_ptr<const TranslationTable> table);

private:
    std::atomic<std::shared_ptr<const TranslationTable>> m_table;
};

/// A narrow text with the code page its bytes are read in (0: the system's ANSI code page).
struct CodePageText {
    std::string text;
    std::uint32_t codePage = 0;
};

/// Converts the text with its terminator through convert; a failed conversion gives the empty text.
std::wstring ToWideString(CodePageText text, MultiByteToWideFunction convert);

/// What the platform gives for building a table: a language's ANSI code page (0 when it has none)
/// and the narrow-to-wide conversion.
struct TextConversion {
    std::uint32_t (*codePageOf)(LanguageId language) = nullptr;
    MultiByteToWideFunction convert = nullptr;
};

/// Empties the table and fills it with the dictionary's translations into the language (sources read
/// in code page 1252, texts in the language's code page); true when an entry has a text in the language.
bool BuildTranslationTable(const MergedDictionary& dictionary, const LanguageId& language, TranslationTable& table,
                           const TextConversion& conversion);

/// Makes the slot's table that of the language: English (ENG, ENU) gives an empty table and 1; another
/// language a table built aside and swapped in, and 1, or 0 when the dictionary lacks it, leaving the
/// current table in force.
int SelectTranslationLanguage(TranslationTableSlot& slot, const MergedDictionary& dictionary, LanguageId language,
                              const TextConversion& conversion);

/// Empties the table and fills it as BuildTranslationTable does from the whole dictionary, reading the
/// resource in place: no other language's text is decoded and each text is converted once.
bool BuildTranslationTable(const DictionaryBlock& block, const LanguageId& language, TranslationTable& table,
                           const TextConversion& conversion);

/// Makes the slot's table that of the language as SelectTranslationLanguage does, from a resource read in place.
int SelectTranslationLanguage(TranslationTableSlot& slot, const DictionaryBlock& block, LanguageId language,
                              const TextConversion& conversion);
