#pragma once

#include "language/LanguageTable.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// A language held as a row of LanguageTable, or none.
class LanguageId {
public:
    /// Makes none.
    constexpr LanguageId() = default;

    /// Returns the language of a table row, or none when the row is out of range.
    static constexpr LanguageId FromIndex(int row)
    {
        return (row >= 0 && row < kLanguageCount) ? LanguageId(row) : LanguageId();
    }

    /// Makes this none.
    constexpr void SetNone() { m_row = -1; }

    /// Returns the table row, -1 for none.
    constexpr int GetIndex() const { return m_row; }

    /// Returns the table row's record, or null for none.
    const LanguageInfo* GetInfo() const;

    /// Returns false only for none.
    constexpr bool IsValid() const { return m_row >= 0; }

    /// Returns the three-letter code, "" for none.
    const char* GetCode() const;

    /// Returns the Windows LANGID, 0 for none.
    std::uint16_t GetLangId() const;

    /// Returns the web zone (1, 2 or 3), 0 for none.
    int GetWebZone() const;

    /// Returns the video standard (a VideoStandard), 0 for none.
    std::uint32_t GetVideoStandard() const;

    /// Tells whether the code is ENG or ENU; false for none.
    bool IsEnglish() const;

    /// Returns the first row of the same primary language, none for none.
    LanguageId GetFallback() const;

    /// Returns the English name, borrowed from the code's first row when the row has none; null for none.
    const char* GetEnglishName() const;

    /// Returns the alternative name, else the row's own English-name field (either may be null).
    const char* GetAlternativeName() const;

    /// Returns the two country letters, "" for none.
    const char* GetCountry() const;

    /// Returns the SDK symbol of the primary language, "" for none.
    const char* GetPrimaryLanguageSymbol() const;

    /// Returns the SDK symbol of the sub-language, "" for none.
    const char* GetSubLanguageSymbol() const;

    /// Returns the ISO 639-2 bibliographic code, "" for none.
    const char* GetIsoBibliographic() const;

    /// Returns the ISO 639-2 terminology code, "" for none.
    const char* GetIsoTerminology() const;

    /// Tells whether both hold the same row (rows 0 and 1 differ although both are ENG).
    friend constexpr bool operator==(LanguageId a, LanguageId b) { return a.m_row == b.m_row; }

    /// Orders by code without regard to case, so rows sharing a code are one key and none sorts first.
    friend bool operator<(LanguageId a, LanguageId b);

private:
    constexpr explicit LanguageId(int row) : m_row(row) {}

    std::int32_t m_row = -1;
};

/// The module's default language, ENG (row 0).
inline constexpr LanguageId DefaultLanguage = LanguageId::FromIndex(0);

/// Returns the first row with this LANGID (low 16 bits), else the first of its primary language, else none.
LanguageId LanguageFromLangId(std::uint32_t langId);

/// Returns the row of a three-letter code in any ASCII case; none for null or any other text.
LanguageId LanguageFromCode(const char* code);

/// Returns the row of a three-letter code held in a view (no terminator needed).
LanguageId LanguageFromCode(std::string_view code);

/// Returns the first row whose alternative name, or English name when it has none, matches without regard to case.
LanguageId LanguageFromName(const char* name);

// limit: -1 (or any negative value) for the whole text, otherwise the most characters to keep.

/// Keeps the low byte of each character; null text gives nullopt.
std::optional<std::string> NarrowByTruncation(const wchar_t* text, int limit = -1);

/// Keeps the low byte of each character of a view.
std::string NarrowByTruncation(std::wstring_view text, int limit = -1);

/// Writes the low bytes into buffer, cut to bufferSize - 1 bytes and terminated; returns buffer,
/// or null (writing nothing) when text or buffer is null or bufferSize is 0.
char* NarrowByTruncation(const wchar_t* text, char* buffer, std::size_t bufferSize, int limit = -1);
