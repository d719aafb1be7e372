#pragma once

#include <cstddef>
#include <cstdint>

/// Video standards of the table's last column.
enum VideoStandard : std::uint32_t {
    VideoStandardPal = 1,
    VideoStandardSecam = 2,
    VideoStandardNtsc = 3,
};

/// One row of the language table; every text is static and owned by the table.
struct LanguageInfo {
    std::uint32_t langId;              // Windows LANGID, only the low 16 bits are used
    const char* primaryLanguageSymbol; // "LANG_ENGLISH"
    const char* subLanguageSymbol;     // "SUBLANG_ENGLISH_US"
    std::uint32_t webZone;             // 1, 2 or 3
    const char* code;                  // three upper-case letters
    char country[4];                   // two upper-case letters, two zero bytes
    const char* isoBibliographic;      // ISO 639-2/B
    const char* isoTerminology;        // ISO 639-2/T
    const char* englishName;           // may be null
    const char* alternativeName;       // may be null
    std::uint32_t videoStandard;       // a VideoStandard
};

/// Number of rows in LanguageTable.
inline constexpr int kLanguageCount = 68;

/// The languages the module knows; lookups take the first matching row, so the order matters.
extern const LanguageInfo LanguageTable[kLanguageCount];

/// Mask of the primary language inside a LANGID.
inline constexpr std::uint32_t kPrimaryLanguageMask = 0x3FF;
