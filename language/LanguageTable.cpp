/*
 * Holds the fixed table that ties Windows LANGIDs to three-letter codes, ISO 639-2 codes, names, a
 * web zone and a video standard, and proves its shape while compiling. The table is a constant
 * expression, so RowsAreWellFormed can walk it inside a static_assert and a malformed row stops
 * the build instead of reaching a lookup. Two further assertions pin the first and the last row.
 * Nothing here runs or changes at run time, so the table can be read from several threads without
 * locking.
 */
#include "language/LanguageTable.h"

namespace {
// Short names keep the last column of the table narrow; the values are those of VideoStandard.
constexpr std::uint32_t Pal = VideoStandardPal;
constexpr std::uint32_t Secam = VideoStandardSecam;
constexpr std::uint32_t Ntsc = VideoStandardNtsc;
} // namespace

// Order decides which row a first-match search finds. LANGID 0x0409 stands in rows 0 and 2, so a
// search by LANGID ends at ENG, while ENU is reached by its code. Likewise 0x040A ends at
// "Spanish" before "Spanish (Castilian)", and the code ESL ends at the Chile row, which bears the
// name "Spanish (Latin America)". Rows without an English name follow a row of the same code that
// has one, so put new regional rows after the named one. The extern declaration in the header
// gives this constexpr array external linkage; without it the array would be private to this
// source.
constexpr LanguageInfo LanguageTable[kLanguageCount] = {
    // LANGID  primary              sub-language                          zone code   country ISO/B  ISO/T  English name
    // alternative name       video
    {0x0409, "LANG_ENGLISH", "SUBLANG_ENGLISH_US", 1, "ENG", "US", "eng", "eng", "English", nullptr, Ntsc},
    {0x0809, "LANG_ENGLISH", "SUBLANG_ENGLISH_UK", 2, "ENG", "UK", "eng", "eng", nullptr, nullptr, Pal},
    {0x0409, "LANG_ENGLISH", "SUBLANG_ENGLISH_US", 1, "ENU", "US", "eng", "eng", "English (U.S.)", nullptr, Ntsc},
    {0x1009, "LANG_ENGLISH", "SUBLANG_ENGLISH_CAN", 1, "ENU", "US", "eng", "eng", "English (U.S.)", nullptr, Ntsc},
    {0x0422, "LANG_UKRAINIAN", "SUBLANG_DEFAULT", 2, "UKR", "UA", "ukr", "ukr", "Ukrainian", nullptr, Secam},
    {0x0411, "LANG_JAPANESE", "SUBLANG_DEFAULT", 3, "JPN", "JP", "jpn", "jpn", "Japanese", nullptr, Ntsc},
    {0x0419, "LANG_RUSSIAN", "SUBLANG_DEFAULT", 2, "RUS", "RU", "rus", "rus", "Russian", nullptr, Secam},
    {0x0407, "LANG_GERMAN", "SUBLANG_GERMAN", 2, "DEU", "DE", "ger", "deu", "German", nullptr, Pal},
    {0x040A, "LANG_SPANISH", "SUBLANG_DEFAULT", 2, "ESP", "ES", "spa", "spa", "Spanish", nullptr, Pal},
    {0x040C, "LANG_FRENCH", "SUBLANG_DEFAULT", 2, "FRA", "FR", "fre", "fra", "French", nullptr, Secam},
    {0x0C0C, "LANG_FRENCH", "SUBLANG_FRENCH_CANADIAN", 1, "FRA", "FR", "fre", "fra", "French", nullptr, Secam},
    {0x0410, "LANG_ITALIAN", "SUBLANG_DEFAULT", 2, "ITA", "IT", "ita", "ita", "Italian", nullptr, Pal},
    {0x0816, "LANG_PORTUGUESE", "SUBLANG_PORTUGUESE", 2, "PTG", "PT", "por", "por", "Portuguese", nullptr, Pal},
    {0x0406, "LANG_DANISH", "SUBLANG_DEFAULT", 2, "DAN", "DK", "dan", "dan", "Danish", nullptr, Pal},
    {0x0413, "LANG_DUTCH", "SUBLANG_DEFAULT", 2, "NLD", "NL", "dut", "nld", "Dutch", nullptr, Pal},
    {0x0404, "LANG_CHINESE", "SUBLANG_CHINESE_TRADITIONAL", 2, "CHT", "TW", "chi", "zho", "Chinese (Traditional)",
     "Chinese(Taiwan)", Ntsc},
    {0x0804, "LANG_CHINESE", "SUBLANG_CHINESE_SIMPLIFIED", 2, "CHS", "CN", "chi", "zho", "Chinese (Simplified)",
     "Chinese(P.R.C.)", Pal},
    {0x040B, "LANG_FINNISH", "SUBLANG_DEFAULT", 2, "FIN", "FI", "fin", "fin", "Finnish", nullptr, Pal},
    {0x040E, "LANG_HUNGARIAN", "SUBLANG_DEFAULT", 2, "HUN", "HU", "hun", "hun", "Hungarian", nullptr, Pal},
    {0x0415, "LANG_POLISH", "SUBLANG_DEFAULT", 2, "PLK", "PL", "pol", "pol", "Polish", nullptr, Pal},
    {0x041D, "LANG_SWEDISH", "SUBLANG_DEFAULT", 2, "SVE", "SE", "swe", "swe", "Swedish", nullptr, Pal},
    {0x0414, "LANG_NORWEGIAN", "SUBLANG_NORWEGIAN_BOKMAL", 2, "NOR", "NO", "nor", "nor", "Norwegian", nullptr, Pal},
    {0x0405, "LANG_CZECH", "SUBLANG_DEFAULT", 2, "CSY", "CZ", "cze", "ces", "Czech", nullptr, Pal},
    {0x0412, "LANG_KOREAN", "SUBLANG_DEFAULT", 2, "KOR", "KR", "kor", "kor", "Korean", nullptr, Ntsc},
    {0x0416, "LANG_PORTUGUESE", "SUBLANG_PORTUGUESE_BRAZILIAN", 2, "PTB", "PT", "por", "por", "Portuguese (Brazil)",
     "Portuguese(Brazil)", Pal},
    {0x041B, "LANG_SLOVAK", "SUBLANG_DEFAULT", 2, "SKY", "SK", "slo", "slk", "Slovak", nullptr, Pal},
    {0x0424, "LANG_SLOVENIAN", "SUBLANG_DEFAULT", 2, "SLV", "SI", "slv", "slv", "Slovenian", nullptr, Pal},
    {0x0408, "LANG_GREEK", "SUBLANG_DEFAULT", 2, "ELL", "GR", "gre", "ell", "Greek", nullptr, Pal},
    {0x041F, "LANG_TURKISH", "SUBLANG_DEFAULT", 2, "TRK", "TR", "tur", "tur", "Turkish", nullptr, Pal},
    {0x041E, "LANG_THAI", "SUBLANG_DEFAULT", 2, "THA", "TH", "tha", "tha", "Thai", nullptr, Pal},
    {0x340A, "LANG_SPANISH", "SUBLANG_SPANISH_CHILE", 2, "ESL", "CL", "spa", "spa", "Spanish (Latin America)",
     "Spanish(Chile)", Ntsc},
    {0x040A, "LANG_SPANISH", "SUBLANG_SPANISH", 2, "ESP", "ES", "spa", "spa", "Spanish (Castilian)", nullptr, Pal},
    {0x0C0A, "LANG_SPANISH", "SUBLANG_SPANISH_MODERN", 2, "ESP", "ES", "spa", "spa", "Spanish (Modern)", nullptr, Pal},
    {0x2C0A, "LANG_SPANISH", "SUBLANG_SPANISH_ARGENTINA", 2, "ESL", "AR", "spa", "spa", nullptr, nullptr, Pal},
    {0x400A, "LANG_SPANISH", "SUBLANG_SPANISH_BOLIVIA", 2, "ESL", "BO", "spa", "spa", nullptr, nullptr, Ntsc},
    {0x240A, "LANG_SPANISH", "SUBLANG_SPANISH_COLOMBIA", 2, "ESL", "CO", "spa", "spa", nullptr, nullptr, Ntsc},
    {0x140A, "LANG_SPANISH", "SUBLANG_SPANISH_COSTA_RICA", 2, "ESL", "CR", "spa", "spa", nullptr, nullptr, Ntsc},
    {0x1C0A, "LANG_SPANISH", "SUBLANG_SPANISH_DOMINICAN_REPUBLIC", 2, "ESL", "DO", "spa", "spa", nullptr, nullptr,
     Ntsc},
    {0x300A, "LANG_SPANISH", "SUBLANG_SPANISH_ECUADOR", 2, "ESL", "EC", "spa", "spa", nullptr, nullptr, Ntsc},
    {0x100A, "LANG_SPANISH", "SUBLANG_SPANISH_GUATEMALA", 2, "ESL", "GT", "spa", "spa", nullptr, nullptr, Ntsc},
    {0x480A, "LANG_SPANISH", "SUBLANG_SPANISH_HONDURAS", 2, "ESL", "HN", "spa", "spa", nullptr, nullptr, Ntsc},
    {0x080A, "LANG_SPANISH", "SUBLANG_SPANISH_MEXICAN", 1, "ESL", "MX", "spa", "spa", nullptr, nullptr, Ntsc},
    {0x4C0A, "LANG_SPANISH", "SUBLANG_SPANISH_NICARAGUA", 2, "ESL", "NI", "spa", "spa", nullptr, nullptr, Ntsc},
    {0x180A, "LANG_SPANISH", "SUBLANG_SPANISH_PANAMA", 2, "ESL", "PA", "spa", "spa", nullptr, nullptr, Ntsc},
    {0x3C0A, "LANG_SPANISH", "SUBLANG_SPANISH_PARAGUAY", 2, "ESL", "PY", "spa", "spa", nullptr, nullptr, Pal},
    {0x280A, "LANG_SPANISH", "SUBLANG_SPANISH_PERU", 2, "ESL", "PE", "spa", "spa", nullptr, nullptr, Ntsc},
    {0x500A, "LANG_SPANISH", "SUBLANG_SPANISH_PUERTO_RICO", 2, "ESL", "PR", "spa", "spa", nullptr, nullptr, Ntsc},
    {0x440A, "LANG_SPANISH", "SUBLANG_SPANISH_EL_SALVADOR", 2, "ESL", "SV", "spa", "spa", nullptr, nullptr, Ntsc},
    {0x380A, "LANG_SPANISH", "SUBLANG_SPANISH_URUGUAY", 2, "ESL", "UY", "spa", "spa", nullptr, nullptr, Pal},
    {0x200A, "LANG_SPANISH", "SUBLANG_SPANISH_VENEZUELA", 2, "ESL", "VE", "spa", "spa", nullptr, nullptr, Ntsc},
    {0x041A, "LANG_CROATIAN", "SUBLANG_DEFAULT", 2, "HRV", "HR", "scr", "hrv", "Croatian", nullptr, Pal},
    {0x0401, "LANG_ARABIC", "SUBLANG_ARABIC_SAUDI_ARABIA", 2, "ARA", "SA", "ara", "ara", "Arabic",
     "Arabic(SaudiArabia)", Secam},
    {0x1401, "LANG_ARABIC", "SUBLANG_ARABIC_ALGERIA", 2, "ARA", "DZ", "ara", "ara", nullptr, nullptr, Pal},
    {0x3C01, "LANG_ARABIC", "SUBLANG_ARABIC_BAHRAIN", 2, "ARA", "BH", "ara", "ara", nullptr, nullptr, Pal},
    {0x0C01, "LANG_ARABIC", "SUBLANG_ARABIC_EGYPT", 2, "ARA", "EG", "ara", "ara", nullptr, nullptr, Pal},
    {0x0801, "LANG_ARABIC", "SUBLANG_ARABIC_IRAQ", 2, "ARA", "IQ", "ara", "ara", nullptr, nullptr, Pal},
    {0x2C01, "LANG_ARABIC", "SUBLANG_ARABIC_JORDAN", 2, "ARA", "JO", "ara", "ara", nullptr, nullptr, Pal},
    {0x3401, "LANG_ARABIC", "SUBLANG_ARABIC_KUWAIT", 2, "ARA", "KW", "ara", "ara", nullptr, nullptr, Pal},
    {0x3001, "LANG_ARABIC", "SUBLANG_ARABIC_LEBANON", 2, "ARA", "LB", "ara", "ara", nullptr, nullptr, Pal},
    {0x1001, "LANG_ARABIC", "SUBLANG_ARABIC_LIBYA", 2, "ARA", "LY", "ara", "ara", nullptr, nullptr, Pal},
    {0x1801, "LANG_ARABIC", "SUBLANG_ARABIC_MOROCCO", 2, "ARA", "MA", "ara", "ara", nullptr, nullptr, Secam},
    {0x2001, "LANG_ARABIC", "SUBLANG_ARABIC_OMAN", 2, "ARA", "OM", "ara", "ara", nullptr, nullptr, Pal},
    {0x4001, "LANG_ARABIC", "SUBLANG_ARABIC_QATAR", 2, "ARA", "QA", "ara", "ara", nullptr, nullptr, Pal},
    {0x2801, "LANG_ARABIC", "SUBLANG_ARABIC_SYRIA", 2, "ARA", "SY", "ara", "ara", nullptr, nullptr, Secam},
    {0x1C01, "LANG_ARABIC", "SUBLANG_ARABIC_TUNISIA", 2, "ARA", "TN", "ara", "ara", nullptr, nullptr, Secam},
    {0x3801, "LANG_ARABIC", "SUBLANG_ARABIC_UAE", 2, "ARA", "AE", "ara", "ara", nullptr, nullptr, Pal},
    {0x2401, "LANG_ARABIC", "SUBLANG_ARABIC_YEMEN", 2, "ARA", "YE", "ara", "ara", nullptr, nullptr, Pal},
    {0x040D, "LANG_HEBREW", "SUBLANG_DEFAULT", 2, "HEB", "IL", "heb", "heb", "Hebrew", nullptr, Pal},
};

namespace {
// Accepts exactly count letters followed by the terminating zero. A shorter text fails at its own
// zero, before anything beyond it is read: "EN" with count 3 stops at index 2. A longer one such
// as "ENGL" passes the loop and fails on text[3]. A null text cannot pass either, because reading
// through it is not allowed in a constant expression and so breaks the build.
constexpr bool IsUpperLetters(const char* text, int count)
{
    for (int i = 0; i < count; ++i)
    {
        if (text[i] < 'A' || text[i] > 'Z')
            return false;
    }
    return text[count] == '\0';
}

// The lower-case twin of IsUpperLetters, with the same treatment of short, long and null texts.
constexpr bool IsLowerLetters(const char* text, int count)
{
    for (int i = 0; i < count; ++i)
    {
        if (text[i] < 'a' || text[i] > 'z')
            return false;
    }
    return text[count] == '\0';
}

// A typo in the table would silently change lookups elsewhere, so the shape of every row is
// checked while compiling.
constexpr bool RowsAreWellFormed()
{
    // Only the form of each row is tested, not whether its values agree with one another. Repeated
    // LANGIDs and codes pass on purpose of the table's design, since it holds 0x0409, 0x040A and
    // several codes more than once.
    for (const LanguageInfo& row : LanguageTable)
    {
        // Zero also catches a missing row: when kLanguageCount is larger than the number of
        // initializers, the rest of the array is filled with zeros. Too many initializers are
        // already an error of the language. The upper bound holds the value to the 16 bits of a
        // LANGID.
        if (row.langId == 0 || row.langId > 0xFFFF)
            return false;
        if (row.webZone < 1 || row.webZone > 3)
            return false;
        // The range test relies on the enumerators being consecutive, 1 to 3; a new standard
        // outside that range needs this line changed too.
        if (row.videoStandard < VideoStandardPal || row.videoStandard > VideoStandardNtsc)
            return false;
        // For the country, IsUpperLetters checks the two letters and the zero at index 2, and the
        // last test covers index 3. "US" is therefore stored as U, S, 0, 0, filling all four
        // bytes.
        if (!IsUpperLetters(row.code, 3) || !IsUpperLetters(row.country, 2) || row.country[3] != '\0')
            return false;
        // Both ISO forms must be present even where they are equal, as in "eng" and "eng"; German
        // has "ger" and "deu".
        if (!IsLowerLetters(row.isoBibliographic, 3) || !IsLowerLetters(row.isoTerminology, 3))
            return false;
        // These two texts are not read by the checks above, so null has to be tested for
        // explicitly. The English and alternative names are left out because null is a legal value
        // there.
        if (row.primaryLanguageSymbol == nullptr || row.subLanguageSymbol == nullptr)
            return false;
    }
    return true;
}

static_assert(RowsAreWellFormed());
// The satellite mode treats row 0 as the default language, available without a library, so a row
// inserted ahead of it must fail here.
static_assert(LanguageTable[0].code[0] == 'E' && LanguageTable[0].langId == 0x0409);
// Hebrew closes the table. A row appended after it needs both kLanguageCount and this assertion
// updated; a count raised alone would leave a zero-filled last row.
static_assert(LanguageTable[kLanguageCount - 1].langId == 0x040D);
} // namespace
