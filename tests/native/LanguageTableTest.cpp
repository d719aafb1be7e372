/*
 * Pins down the language table and the code built on it: LanguageId, which refers to one table row
 * or to none, the lookups by LANGID, code and name, and the three-byte archive form. Row numbers
 * stand as literals throughout, so the test of the row order is the base for the others; inserting
 * or moving a row shifts their expectations. Several rows share a code, and lookups and archive
 * reads settle on the first row of that code. Further tests cover module version comparison and
 * parsing, narrowing of wide text, and the library version check. VectorArchive stands in for a
 * real archive, and ScopedLocale changes the global locale for one test and puts it back.
 */
#include "language/DictionaryArchive.h"
#include "language/LanguageId.h"
#include "language/LanguageTable.h"
#include "language/ModuleVersion.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <clocale>
#include <cstring>
#include <locale>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {
// Both ends of a range belong to it, so a single row is written as {4, 4}.
bool InRows(int row, std::initializer_list<std::pair<int, int>> ranges)
{
    return std::any_of(ranges.begin(), ranges.end(),
                       [row](const auto& range) { return row >= range.first && row <= range.second; });
}

// Turns a null pointer into visible text, since a std::string must not be built from null. Null
// and "" stay different in comparisons.
std::string Text(const char* text)
{
    return text != nullptr ? text : "(null)";
}

// An archive over a byte vector, reading from the front.
class VectorArchive : public IArchive {
public:
    // Stays false although Write works too: the tests write to and then read from the same object.
    bool IsStoring() const override { return false; }

    void Write(const void* data, std::uint32_t size) override
    {
        const auto* bytes = static_cast<const unsigned char*>(data);
        m_bytes.insert(m_bytes.end(), bytes, bytes + size);
    }

    // Gives what is left, as an archive over a short buffer would.
    std::uint32_t Read(void* data, std::uint32_t size) override
    {
        // The subtraction cannot wrap, because m_readPos grows only by what was really left. Code
        // that sets m_bytes directly must not make it shorter than m_readPos.
        const std::size_t count = std::min<std::size_t>(size, m_bytes.size() - m_readPos);
        // An empty vector may return null from data(), which memcpy must not be given even for a
        // size of 0.
        if (count != 0)
            std::memcpy(data, m_bytes.data() + m_readPos, count);
        m_readPos += count;
        // A count below the requested size is how the caller learns that the data ran out; nothing
        // is thrown here.
        return static_cast<std::uint32_t>(count);
    }

    std::vector<unsigned char> m_bytes;
    std::size_t m_readPos = 0;
};

// Sets the C and C++ global locales for one scope.
class ScopedLocale {
public:
    // setlocale returns a pointer to storage that a later call may overwrite, so the name is
    // copied into a string before the locale is changed.
    explicit ScopedLocale(const char* name) : m_oldC(std::setlocale(LC_ALL, nullptr)), m_oldCpp(std::locale())
    {
        m_ok = std::setlocale(LC_ALL, name) != nullptr;
        if (m_ok)
        {
            try
            {
                // Throws std::runtime_error when the C++ library does not know the name, even if
                // setlocale has accepted it. Ok() then reports false, and the destructor still
                // puts both locales back.
                std::locale::global(std::locale(name));
            }
            catch (const std::runtime_error&)
            {
                m_ok = false;
            }
        }
    }

    ~ScopedLocale()
    {
        // The C++ locale goes first because making a named locale global also sets the C locale.
        // Setting the saved C name last makes that one final.
        std::locale::global(m_oldCpp);
        std::setlocale(LC_ALL, m_oldC.c_str());
    }

    bool Ok() const { return m_ok; }

private:
    std::string m_oldC;
    std::locale m_oldCpp;
    bool m_ok = false;
};
} // namespace

TEST(LanguageTable, RowsAreInTheirFixedOrder)
{
    struct Row {
        const char* code;
        std::uint32_t langId;
    };
    // Sized by kLanguageCount, so the size check below compares the real table with that constant.
    const Row expected[kLanguageCount] = {
        {"ENG", 0x0409}, {"ENG", 0x0809}, {"ENU", 0x0409}, {"ENU", 0x1009}, {"UKR", 0x0422}, {"JPN", 0x0411},
        {"RUS", 0x0419}, {"DEU", 0x0407}, {"ESP", 0x040A}, {"FRA", 0x040C}, {"FRA", 0x0C0C}, {"ITA", 0x0410},
        {"PTG", 0x0816}, {"DAN", 0x0406}, {"NLD", 0x0413}, {"CHT", 0x0404}, {"CHS", 0x0804}, {"FIN", 0x040B},
        {"HUN", 0x040E}, {"PLK", 0x0415}, {"SVE", 0x041D}, {"NOR", 0x0414}, {"CSY", 0x0405}, {"KOR", 0x0412},
        {"PTB", 0x0416}, {"SKY", 0x041B}, {"SLV", 0x0424}, {"ELL", 0x0408}, {"TRK", 0x041F}, {"THA", 0x041E},
        {"ESL", 0x340A}, {"ESP", 0x040A}, {"ESP", 0x0C0A}, {"ESL", 0x2C0A}, {"ESL", 0x400A}, {"ESL", 0x240A},
        {"ESL", 0x140A}, {"ESL", 0x1C0A}, {"ESL", 0x300A}, {"ESL", 0x100A}, {"ESL", 0x480A}, {"ESL", 0x080A},
        {"ESL", 0x4C0A}, {"ESL", 0x180A}, {"ESL", 0x3C0A}, {"ESL", 0x280A}, {"ESL", 0x500A}, {"ESL", 0x440A},
        {"ESL", 0x380A}, {"ESL", 0x200A}, {"HRV", 0x041A}, {"ARA", 0x0401}, {"ARA", 0x1401}, {"ARA", 0x3C01},
        {"ARA", 0x0C01}, {"ARA", 0x0801}, {"ARA", 0x2C01}, {"ARA", 0x3401}, {"ARA", 0x3001}, {"ARA", 0x1001},
        {"ARA", 0x1801}, {"ARA", 0x2001}, {"ARA", 0x4001}, {"ARA", 0x2801}, {"ARA", 0x1C01}, {"ARA", 0x3801},
        {"ARA", 0x2401}, {"HEB", 0x040D},
    };
    ASSERT_EQ(std::size(LanguageTable), std::size(expected));
    for (int row = 0; row < kLanguageCount; ++row)
    {
        EXPECT_STREQ(LanguageTable[row].code, expected[row].code) << "row " << row;
        EXPECT_EQ(LanguageTable[row].langId, expected[row].langId) << "row " << row;
    }
}

TEST(LanguageTable, CodesAndLangIdsRepeatOnlyWhereExpected)
{
    std::map<std::string, int> rowsPerCode;
    std::map<std::uint32_t, std::vector<int>> rowsPerLangId;
    for (int row = 0; row < kLanguageCount; ++row)
    {
        ++rowsPerCode[LanguageTable[row].code];
        rowsPerLangId[LanguageTable[row].langId].push_back(row);
    }
    // The 68 rows carry 31 different codes; the six codes listed below account for all repeats.
    EXPECT_EQ(rowsPerCode.size(), 31u);
    std::set<std::string> repeated;
    for (const auto& [code, count] : rowsPerCode)
    {
        if (count > 1)
            repeated.insert(code);
    }
    EXPECT_EQ(repeated, (std::set<std::string>{"ARA", "ENG", "ENU", "ESL", "ESP", "FRA"}));

    for (const auto& [langId, rows] : rowsPerLangId)
    {
        // A LANGID held by two rows is ambiguous, and the lookup takes the first: 0x0409 gives row
        // 0 with ENG and not row 2 with ENU, and 0x040A gives row 8 and not row 31.
        if (langId == 0x0409)
            EXPECT_EQ(rows, (std::vector<int>{0, 2}));
        else if (langId == 0x040A)
            EXPECT_EQ(rows, (std::vector<int>{8, 31}));
        else
            EXPECT_EQ(rows.size(), 1u) << "LANGID " << std::hex << langId;
    }
}

TEST(LanguageTable, PrimaryLanguageColumnsAgree)
{
    // Rows of one primary language share its symbol and ISO codes; each language has its own symbol.
    std::map<std::uint32_t, int> firstRow;
    std::set<std::string> symbols;
    for (int row = 0; row < kLanguageCount; ++row)
    {
        const LanguageInfo& info = LanguageTable[row];
        // The mask leaves the primary language, so 0x0809 and 0x0409 share one key. emplace does
        // not replace an existing key, which keeps the first row of the language as the one all
        // later rows are compared with.
        const auto [it, added] = firstRow.emplace(info.langId & kPrimaryLanguageMask, row);
        const LanguageInfo& first = LanguageTable[it->second];
        EXPECT_STREQ(info.primaryLanguageSymbol, first.primaryLanguageSymbol) << "row " << row;
        EXPECT_STREQ(info.isoBibliographic, first.isoBibliographic) << "row " << row;
        EXPECT_STREQ(info.isoTerminology, first.isoTerminology) << "row " << row;
        if (added)
        {
            // insert reports false if an earlier language already uses the symbol.
            EXPECT_TRUE(symbols.insert(info.primaryLanguageSymbol).second) << "row " << row;
        }
    }
    // Four fewer than the 31 codes, because ENG and ENU, ESP and ESL, PTG and PTB, and CHT and CHS
    // each share a primary language.
    EXPECT_EQ(firstRow.size(), 27u);

    // Written as bibliographic/terminology code. Most of these rows have two different codes, so
    // mixing up the two columns would show; for English and Hebrew they are equal.
    const std::pair<int, const char*> iso[] = {
        {7, "ger/deu"},  {9, "fre/fra"},  {14, "dut/nld"}, {15, "chi/zho"}, {22, "cze/ces"},
        {25, "slo/slk"}, {27, "gre/ell"}, {50, "scr/hrv"}, {0, "eng/eng"},  {67, "heb/heb"},
    };
    for (const auto& [row, codes] : iso)
    {
        const LanguageId language = LanguageId::FromIndex(row);
        EXPECT_EQ(std::string(language.GetIsoBibliographic()) + "/" + language.GetIsoTerminology(), codes)
            << "row " << row;
    }
}

TEST(LanguageTable, SubLanguageSymbolsFollowTheirLangId)
{
    for (int row = 0; row < kLanguageCount; ++row)
    {
        const LanguageInfo& info = LanguageTable[row];
        // The rows are listed because the LANGID alone does not decide: row 7 is 0x0407 and also
        // has sublanguage 1, yet its symbol is not SUBLANG_DEFAULT.
        const bool isDefault = row == 4 || row == 5 || row == 6 || row == 8 || row == 9 || row == 11 || row == 13 ||
                               row == 14 || InRows(row, {{17, 20}, {22, 23}, {25, 29}}) || row == 50 || row == 67;
        if (isDefault)
        {
            EXPECT_STREQ(info.subLanguageSymbol, "SUBLANG_DEFAULT") << "row " << row;
            // The sublanguage sits above the low ten bits of a LANGID: 0x0411 >> 10 is 1.
            EXPECT_EQ(info.langId >> 10, 1u) << "row " << row;
        }
        else
        {
            // "LANG_SPANISH" -> "SUBLANG_SPANISH_CHILE" and the like.
            const std::string prefix = std::string("SUB") + info.primaryLanguageSymbol;
            // rfind with position 0 can match only at the start, so this is a prefix test that
            // does not search the rest of the symbol.
            EXPECT_EQ(std::string(info.subLanguageSymbol).rfind(prefix, 0), 0u)
                << "row " << row << ": " << info.subLanguageSymbol;
        }
    }
    // The prefix test accepts any ending, so three symbols are checked in full. Row 31 is the one
    // among them that is the bare prefix.
    EXPECT_STREQ(LanguageTable[31].subLanguageSymbol, "SUBLANG_SPANISH");
    EXPECT_STREQ(LanguageTable[41].subLanguageSymbol, "SUBLANG_SPANISH_MEXICAN");
    EXPECT_STREQ(LanguageTable[66].subLanguageSymbol, "SUBLANG_ARABIC_YEMEN");
}

TEST(LanguageTable, ZonesVideoStandardsAndNames)
{
    for (int row = 0; row < kLanguageCount; ++row)
    {
        const LanguageInfo& info = LanguageTable[row];
        // Zone 2 is the rule; zone 1 and the single zone 3 row are exceptions named by row.
        const std::uint32_t zone = (row == 0 || row == 2 || row == 3 || row == 10 || row == 41) ? 1 : row == 5 ? 3 : 2;
        EXPECT_EQ(info.webZone, zone) << "row " << row;

        // PAL holds unless a row is in one of the two lists. No row is in both, so the order of
        // the tests does not matter.
        std::uint32_t video = VideoStandardPal;
        if (InRows(row, {{4, 4}, {6, 6}, {9, 10}, {51, 51}, {60, 60}, {63, 64}}))
            video = VideoStandardSecam;
        else if (InRows(row, {{0, 0}, {2, 3}, {5, 5}, {15, 15}, {23, 23}, {30, 30}, {34, 43}, {45, 47}, {49, 49}}))
            video = VideoStandardNtsc;
        EXPECT_EQ(info.videoStandard, video) << "row " << row;

        // The null fields are intended: these rows follow another row with the same code, and
        // GetEnglishName supplies a name for them.
        EXPECT_EQ(info.englishName == nullptr, InRows(row, {{1, 1}, {33, 49}, {52, 66}})) << "row " << row;
        EXPECT_EQ(info.alternativeName != nullptr, row == 15 || row == 16 || row == 24 || row == 30 || row == 51)
            << "row " << row;
    }
}

TEST(LanguageId, NoneGivesNeutralResults)
{
    // The getters differ in what none gives: codes, country and symbols are empty strings that can
    // be used without a null check, while the row and the two names are null and need one.
    const LanguageId none;
    EXPECT_FALSE(none.IsValid());
    EXPECT_EQ(none.GetIndex(), -1);
    EXPECT_STREQ(none.GetCode(), "");
    EXPECT_EQ(none.GetLangId(), 0);
    EXPECT_EQ(none.GetWebZone(), 0);
    EXPECT_EQ(none.GetVideoStandard(), 0u);
    EXPECT_FALSE(none.IsEnglish());
    EXPECT_EQ(none.GetFallback(), none);
    EXPECT_EQ(none.GetInfo(), nullptr);
    EXPECT_EQ(none.GetEnglishName(), nullptr);
    EXPECT_EQ(none.GetAlternativeName(), nullptr);
    EXPECT_STREQ(none.GetCountry(), "");
    EXPECT_STREQ(none.GetPrimaryLanguageSymbol(), "");
    EXPECT_STREQ(none.GetSubLanguageSymbol(), "");
    EXPECT_STREQ(none.GetIsoBibliographic(), "");
    EXPECT_STREQ(none.GetIsoTerminology(), "");

    LanguageId set = LanguageId::FromIndex(7);
    set.SetNone();
    EXPECT_EQ(set, none);
}

TEST(LanguageId, FromIndexAcceptsOnlyTableRows)
{
    // Row 67 is the last one. Anything outside the table, above or below, becomes none instead of
    // being clamped to the nearest row.
    const struct {
        int row;
        int expected;
    } cases[] = {{0, 0}, {67, 67}, {68, -1}, {-1, -1}, {-2, -1}, {1000, -1}};
    for (const auto& c : cases)
        EXPECT_EQ(LanguageId::FromIndex(c.row).GetIndex(), c.expected) << "row " << c.row;
}

TEST(LanguageId, DefaultLanguageIsEnglishRowZero)
{
    EXPECT_EQ(DefaultLanguage, LanguageFromCode("ENG"));
    EXPECT_EQ(DefaultLanguage.GetIndex(), 0);
    EXPECT_EQ(DefaultLanguage.GetLangId(), 0x0409);
}

TEST(LanguageId, AccessorsReadTheRow)
{
    const LanguageId jpn = LanguageFromCode("JPN");
    EXPECT_EQ(jpn.GetLangId(), 0x0411);
    EXPECT_EQ(jpn.GetWebZone(), 3);
    EXPECT_STREQ(jpn.GetCountry(), "JP");
    EXPECT_EQ(jpn.GetVideoStandard(), static_cast<std::uint32_t>(VideoStandardNtsc));
    EXPECT_STREQ(jpn.GetPrimaryLanguageSymbol(), "LANG_JAPANESE");
    EXPECT_STREQ(jpn.GetSubLanguageSymbol(), "SUBLANG_DEFAULT");

    const struct {
        int row;
        const char* country;
    } countries[] = {{1, "UK"}, {3, "US"}, {10, "FR"}, {24, "PT"}, {16, "CN"}, {67, "IL"}};
    for (const auto& c : countries)
    {
        EXPECT_STREQ(LanguageId::FromIndex(c.row).GetCountry(), c.country) << "row " << c.row;
        // The country field has two letters and zeros after them, so it can be read as a
        // terminated string and its padding has a known value.
        EXPECT_EQ(LanguageTable[c.row].country[2], '\0');
        EXPECT_EQ(LanguageTable[c.row].country[3], '\0');
    }
}

TEST(LanguageId, IsEnglishOnlyForEngAndEnu)
{
    // The English rows are the first four, two ENG and two ENU; the UK row counts as English as
    // well.
    for (int row = 0; row < kLanguageCount; ++row)
        EXPECT_EQ(LanguageId::FromIndex(row).IsEnglish(), row <= 3) << "row " << row;
}

TEST(LanguageId, NamesFallBackAsDocumented)
{
    // A missing alternative name is replaced by the row's own English name field, so row 0 gives
    // "English" twice. When that field is null too, the result is null: row 52 gets "Arabic" as
    // its English name but does not borrow "Arabic(SaudiArabia)" from row 51.
    const struct {
        int row;
        const char* english;
        const char* alternative;
    } cases[] = {
        {0, "English", "English"},
        {1, "English", nullptr}, // its own English-name field is null
        {3, "English (U.S.)", "English (U.S.)"},
        {15, "Chinese (Traditional)", "Chinese(Taiwan)"},
        {33, "Spanish (Latin America)", nullptr},
        {51, "Arabic", "Arabic(SaudiArabia)"},
        {52, "Arabic", nullptr},
        {67, "Hebrew", "Hebrew"},
    };
    for (const auto& c : cases)
    {
        const LanguageId language = LanguageId::FromIndex(c.row);
        EXPECT_EQ(Text(language.GetEnglishName()), Text(c.english)) << "row " << c.row;
        EXPECT_EQ(Text(language.GetAlternativeName()), Text(c.alternative)) << "row " << c.row;
    }
}

TEST(LanguageLookup, FromLangId)
{
    // An exact LANGID comes first, then the first row with the same primary language: 0x0C16 has
    // no row and gives row 12, the first Portuguese one, while 0x040F has no related row and gives
    // none. Only the low 16 bits count, so 0xABCD0411 is read as 0x0411.
    const struct {
        std::uint32_t langId;
        int expected;
    } cases[] = {
        {0x0409, 0},  {0x0809, 1},  {0x1009, 3},  {0x0C09, 0},     {0x0807, 7},      {0x0C04, 15},
        {0x040F, -1}, {0x040A, 8},  {0x0C0A, 32}, {0x080A, 41},    {0x0416, 24},     {0x0816, 12},
        {0x0C16, 12}, {0x0401, 51}, {0x2401, 66}, {0x0801, 55},    {0x040D, 67},     {0x0000, -1},
        {0xFFFF, -1}, {0x3FF, -1},  {0x10409, 0}, {0xABCD0411, 5}, {0x0000041F, 28},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LanguageFromLangId(c.langId).GetIndex(), c.expected) << "LANGID 0x" << std::hex << c.langId;
}

TEST(LanguageLookup, FromCode)
{
    // Exactly three characters match, in either case, and the first row of the code is returned,
    // so ESL gives 30. Without its top bit 0xC4 would be 'D' and 0xCE would be 'N', so cutting
    // bytes to seven bits would wrongly find DEU and ENG. The first of these literals is split
    // because "\xC4EU" would take the E as a further hex digit.
    const struct {
        const char* code;
        int expected;
    } cases[] = {
        {nullptr, -1},
        {"", -1},
        {"ENG", 0},
        {"eng", 0},
        {"eNg", 0},
        {"ENU", 2},
        {"ESP", 8},
        {"ESL", 30},
        {"FRA", 9},
        {"ARA", 51},
        {"deu", 7},
        {"Deu", 7},
        {"DEU", 7},
        {"DEUT", -1},
        {"DEUTSCH", -1},
        {" DEU", -1},
        {"DEU ", -1},
        {"DE", -1},
        {"D", -1},
        {"XYZ", -1},
        {"\xC4"
         "EU",
         -1},
        {"\xFF\xFF\xFF", -1},
        {"HEB", 67},
        {"heb", 67},
        {"E\xCEG", -1},
    };
    for (const auto& c : cases)
    {
        // An exact-size heap copy lets the address sanitizer catch a read past the terminator.
        std::unique_ptr<char[]> copy;
        // For a null code the copy stays empty, and get() passes null on to the lookup.
        if (c.code != nullptr)
        {
            copy = std::make_unique<char[]>(std::strlen(c.code) + 1);
            std::memcpy(copy.get(), c.code, std::strlen(c.code) + 1);
        }
        EXPECT_EQ(LanguageFromCode(copy.get()).GetIndex(), c.expected) << "code \"" << Text(c.code) << "\"";
    }
}

TEST(LanguageLookup, FromCodeViewNeedsNoTerminator)
{
    // Three bytes without a terminator: the lookup has to go by the length of the view.
    const char unterminated[3] = {'f', 'r', 'a'};
    EXPECT_EQ(LanguageFromCode(std::string_view(unterminated, 3)).GetIndex(), 9);
    const char longer[4] = {'F', 'R', 'A', 'X'};
    // The first three letters are a known code, but the view is four long and must not match by
    // its start.
    EXPECT_EQ(LanguageFromCode(std::string_view(longer, 4)).GetIndex(), -1);
    EXPECT_EQ(LanguageFromCode(std::string_view(longer, 3)).GetIndex(), 9);
    EXPECT_EQ(LanguageFromCode(std::string("jpn")).GetIndex(), 5);
}

TEST(LanguageLookup, UpperCasingIgnoresTheLocale)
{
    // In ISO-8859-9, toupper('i') is 0xDD (dotted capital) and toupper(0xFD, dotless i) is 'I'.
    std::optional<ScopedLocale> turkish;
    for (const char* name : {"tr_TR.ISO-8859-9", "tr_TR"})
    {
        // The optional builds the object in place. That matters because its destructor changes the
        // global locale, so a temporary would undo the setting at once.
        turkish.emplace(name);
        if (turkish->Ok())
            break;
        // Puts the old locale back before the next name is tried, and leaves the optional empty if
        // none works, which the skip test relies on.
        turkish.reset();
    }
    // If toupper still gives a plain 'I', the locale does not show the special case and passing
    // would prove nothing.
    if (!turkish || std::toupper('i') == 'I')
        GTEST_SKIP() << "no single-byte Turkish locale installed";
    // With the locale's toupper, "ita" would become 0xDD followed by "TA" and miss row 11.
    EXPECT_EQ(LanguageFromCode("ita").GetIndex(), 11);
    EXPECT_EQ(LanguageFromCode("fin").GetIndex(), 17);
    // The opposite error: the locale turns 0xFD into 'I', so this would be taken for "ITA".
    EXPECT_EQ(LanguageFromCode("\xFDTA").GetIndex(), -1);
    EXPECT_TRUE(LanguageFromCode("ita") < LanguageFromCode("JPN"));
    EXPECT_TRUE(LanguageFromCode("ita").IsValid());
    EXPECT_EQ(LanguageFromName("italian").GetIndex(), 11);
}

TEST(LanguageLookup, FromName)
{
    // The whole name must match, but its case does not matter. "Arabic" finds nothing because row
    // 51 is known by its alternative name and the other Arabic rows have no name of their own,
    // while "ENGLISH (U.S.)" fits rows 2 and 3 and gives the first.
    const struct {
        const char* name;
        int expected;
    } cases[] = {
        {"English", 0},
        {"ENGLISH (U.S.)", 2},
        {"chinese(taiwan)", 15},
        {"Chinese (Traditional)", -1}, // a row with an alternative name matches only by it
        {"Spanish(Chile)", 30},
        {"Spanish (Latin America)", -1},
        {"Spanish (Castilian)", 31},
        {"French", 9},
        {"Arabic", -1},
        {"Arabic(SaudiArabia)", 51},
        {"Portuguese(Brazil)", 24},
        {"Hebrew", 67},
        {"", -1},
        {nullptr, -1},
        {"Englis", -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LanguageFromName(c.name).GetIndex(), c.expected) << "name \"" << Text(c.name) << "\"";
}

TEST(LanguageId, FallbackIsFirstRowOfThePrimaryLanguage)
{
    // The fallback goes by primary language and not by code, so it can change the code: row 30
    // with ESL goes to row 8 with ESP, and row 24 with PTB to row 12 with PTG. A first row is its
    // own fallback, and none stays none.
    const struct {
        int row;
        int expected;
    } cases[] = {
        {0, 0},   {1, 0},   {2, 0},   {3, 0},   {30, 8},  {41, 8},  {31, 8}, {32, 8},  {16, 15},
        {15, 15}, {24, 12}, {12, 12}, {52, 51}, {66, 51}, {51, 51}, {10, 9}, {67, 67}, {-1, -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LanguageId::FromIndex(c.row).GetFallback().GetIndex(), c.expected) << "row " << c.row;
}

TEST(LanguageId, EqualityByRowOrderingByCode)
{
    const LanguageId eng = LanguageId::FromIndex(0);
    const LanguageId engUk = LanguageId::FromIndex(1);
    // The two ENG rows are unequal, yet neither is less than the other. Ordered containers
    // therefore treat them as one key, while == tells them apart.
    EXPECT_NE(eng, engUk);
    EXPECT_FALSE(eng < engUk);
    EXPECT_FALSE(engUk < eng);
    EXPECT_TRUE(LanguageId() < eng);
    EXPECT_FALSE(eng < LanguageId());
    EXPECT_FALSE(LanguageId() < LanguageId());
    EXPECT_TRUE(LanguageFromCode("ARA") < LanguageFromCode("CHS"));
    EXPECT_TRUE(LanguageFromCode("SVE") < LanguageFromCode("THA"));

    std::set<LanguageId> keys;
    for (int row = 0; row < kLanguageCount; ++row)
        keys.insert(LanguageId::FromIndex(row));
    keys.insert(LanguageId());
    // The 31 codes and none. Of the rows with one code, the set keeps the one inserted first.
    EXPECT_EQ(keys.size(), 32u);
    EXPECT_EQ(*keys.begin(), LanguageId());
    // Finds the entry of row 0, since the set compares by order and not with ==.
    EXPECT_EQ(keys.count(engUk), 1u);
}

TEST(LanguageArchive, WritesThreeBytesAndReadsBackTheCodesFirstRow)
{
    // Starts at -1 so that none is written and read back as well; it is stored as three zero
    // bytes.
    for (int row = -1; row < kLanguageCount; ++row)
    {
        const LanguageId language = LanguageId::FromIndex(row);
        VectorArchive archive;
        WriteLanguage(archive, language);
        ASSERT_EQ(archive.m_bytes.size(), 3u) << "row " << row;
        if (row < 0)
        {
            EXPECT_EQ(archive.m_bytes, (std::vector<unsigned char>{0, 0, 0}));
        }
        // Starts from an unrelated row, so a read that changed nothing would be noticed.
        LanguageId read = LanguageId::FromIndex(5);
        ReadLanguage(archive, read);
        // Only the code is stored, so the exact row is lost: row 41 comes back as row 30, the
        // first with ESL.
        EXPECT_EQ(read, LanguageFromCode(language.GetCode())) << "row " << row;
    }
    VectorArchive archive;
    WriteLanguage(archive, LanguageId::FromIndex(1));
    LanguageId read;
    ReadLanguage(archive, read);
    EXPECT_EQ(read.GetIndex(), 0);
}

TEST(LanguageArchive, ReadsOddBytesAsNoneAndFailsWhenShort)
{
    const struct {
        std::vector<unsigned char> bytes;
        int expected;
    } cases[] = {
        {{'x', 'y', 'z'}, -1}, {{'e', 'n', 'u'}, 2}, {{'E', 'N', 0}, -1}, {{0, 'N', 'G'}, -1}, {{0xC4, 'E', 'U'}, -1},
    };
    for (const auto& c : cases)
    {
        VectorArchive archive;
        archive.m_bytes = c.bytes;
        LanguageId read = LanguageId::FromIndex(5);
        ReadLanguage(archive, read);
        EXPECT_EQ(read.GetIndex(), c.expected) << "bytes " << std::string(c.bytes.begin(), c.bytes.end());
        // All three bytes are consumed even when they name no language, so whatever follows in the
        // archive is still read from the right place.
        EXPECT_EQ(archive.m_readPos, 3u);
    }

    VectorArchive shortArchive;
    shortArchive.m_bytes = {'E', 'N'};
    LanguageId kept = LanguageId::FromIndex(7);
    // Only two of the three bytes are there. The read throws and must leave the target as it was,
    // unlike unknown bytes, which set it to none.
    EXPECT_THROW(ReadLanguage(shortArchive, kept), IArchive::EXCEPTION);
    EXPECT_EQ(kept.GetIndex(), 7);
}

TEST(ModuleVersion, CompareIsGreaterThanFieldByField)
{
    const struct {
        ModuleVersion a;
        ModuleVersion b;
        bool greater;
    } cases[] = {
        {{1, 2, 3, 4}, {1, 2, 3, 5}, false},
        {{1, 2, 3, 5}, {1, 2, 3, 4}, true},
        {{1, 2, 3, 4}, {1, 2, 3, 4}, false},
        {{2, 0, 0, 0}, {1, 9, 9, 9}, true},
        {{1, 9, 9, 9}, {2, 0, 0, 0}, false},
        {{0, 0, 0, 1}, {}, true},
        {{}, {}, false},
        {{1, 0, 65535, 0}, {1, 1, 0, 0}, false},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(CompareModuleVersion(c.a, c.b), c.greater)
            << c.a.major << "." << c.a.minor << "." << c.a.build << "." << c.a.revision << " vs " << c.b.major << "."
            << c.b.minor << "." << c.b.build << "." << c.b.revision;
        // The exact opposite of the comparison, so equal versions count as "at most".
        EXPECT_EQ(IsModuleVersionAtMost(c.a, c.b), !c.greater);
    }

    ModuleVersion fifth(1, 2, 3, 4);
    // The four-argument constructor leaves extra at 0. It is compared as well, so 1 in it makes a
    // version newer when the other four fields are equal.
    fifth.extra = 1;
    EXPECT_TRUE(CompareModuleVersion(fifth, ModuleVersion(1, 2, 3, 4)));
    EXPECT_EQ(ModuleVersion(1, 2, 3, 4).extra, 0);
}

TEST(ModuleVersion, ParsesFieldsFromText)
{
    // Between numbers a run of other characters is one separator, so "1..2" gives 1 and 2.
    // Characters before the first digit end an empty first field: ".5" gives 0 and 5, and "v2.1"
    // gives 0, 2 and 1. Numbers above 65535 stay at 65535, and fields after the fifth are ignored.
    const struct {
        const char* text;
        std::uint16_t fields[5];
    } cases[] = {
        {"1.2.3.4", {1, 2, 3, 4, 0}},    {"10.20", {10, 20, 0, 0, 0}},
        {".5", {0, 5, 0, 0, 0}},         {"1..2", {1, 2, 0, 0, 0}},
        {"1, 2, 3, 4", {1, 2, 3, 4, 0}}, {"1.2.3.4.5.6", {1, 2, 3, 4, 5}},
        {"v2.1", {0, 2, 1, 0, 0}},       {"", {0, 0, 0, 0, 0}},
        {"7.", {7, 0, 0, 0, 0}},         {"65535.65536.999999", {65535, 65535, 65535, 0, 0}},
    };
    for (const auto& c : cases)
    {
        const ModuleVersion v = ParseModuleVersion(std::string_view(c.text));
        const std::uint16_t got[5] = {v.major, v.minor, v.build, v.revision, v.extra};
        EXPECT_TRUE(std::equal(got, got + 5, c.fields)) << "text \"" << c.text << "\"";
        // Widening each char is enough because the texts are plain ASCII. The wide overload must
        // give the same version.
        const std::wstring wide(c.text, c.text + std::strlen(c.text));
        EXPECT_EQ(ParseModuleVersion(std::wstring_view(wide)), v) << "text \"" << c.text << "\"";
    }
}

TEST(NarrowText, TruncationKeepsLowBytesUpToTheLimit)
{
    // A negative limit means the whole text, and one beyond the end changes nothing. Each
    // character keeps its low byte: 0x0141 and 0xFF41 both become 0x41, an "A".
    const struct {
        const wchar_t* text;
        int limit;
        std::string expected;
    } cases[] = {
        {L"abc", -1, "abc"}, {L"abc", 0, ""},     {L"abc", 2, "ab"}, {L"abc", 3, "abc"},
        {L"abc", 5, "abc"},  {L"abc", -7, "abc"}, {L"", -1, ""},     {L"\x0141\x00E9\xFF41z", -1, "\x41\xE9\x41z"},
    };
    for (const auto& c : cases)
    {
        const std::optional<std::string> narrow = NarrowByTruncation(c.text, c.limit);
        ASSERT_TRUE(narrow.has_value());
        EXPECT_EQ(*narrow, c.expected) << "limit " << c.limit;
        EXPECT_EQ(NarrowByTruncation(std::wstring_view(c.text), c.limit), c.expected) << "limit " << c.limit;
    }
    // A null pointer gives no value, which keeps it apart from an empty text.
    EXPECT_FALSE(NarrowByTruncation(static_cast<const wchar_t*>(nullptr)).has_value());
}

TEST(NarrowText, TruncationIntoABufferNeverWritesPastItsSize)
{
    // The size includes the terminator, so size 4 holds "abc". The smaller of the two bounds wins:
    // limit 5 with size 3 gives "ab". Size 1 has room for the terminator alone, and size 0 for
    // nothing, so null is returned.
    const struct {
        const wchar_t* text;
        int limit;
        std::size_t size;
        const char* expected; // null: nothing written, null returned
    } cases[] = {
        {L"abcdef", -1, 4, "abc"}, {L"abc", -1, 4, "abc"},   {L"abc", -1, 8, "abc"},
        {L"abcdef", 2, 8, "ab"},   {L"abcdef", 5, 3, "ab"},  {L"abc", 0, 8, ""},
        {L"abc", -1, 1, ""},       {L"abc", -1, 0, nullptr}, {nullptr, -1, 8, nullptr},
    };
    for (const auto& c : cases)
    {
        char buffer[16];
        // The filler makes a write past the size visible; the buffer is larger than the biggest
        // size used, so there are always bytes behind it to check.
        std::memset(buffer, 'X', sizeof buffer);
        const char* result = NarrowByTruncation(c.text, buffer, c.size, c.limit);
        if (c.expected == nullptr)
        {
            EXPECT_EQ(result, nullptr) << "size " << c.size;
        }
        else
        {
            EXPECT_EQ(result, buffer) << "size " << c.size;
            EXPECT_STREQ(buffer, c.expected) << "size " << c.size;
        }
        EXPECT_TRUE(std::all_of(buffer + c.size, buffer + sizeof buffer, [](char b) { return b == 'X'; }))
            << "size " << c.size << " limit " << c.limit;
    }
}

TEST(LanguageLibraryVersion, ReportsAMismatch)
{
    EXPECT_EQ(kLanguageLibraryVersion, 2007);
    // An empty result means that the requested version matches; otherwise the result is the
    // message, with the requested version before the present one.
    EXPECT_FALSE(CheckLanguageLibraryVersion(2007).has_value());
    EXPECT_EQ(CheckLanguageLibraryVersion(2005), "Wrong VexoNLS version !\nRequested:2005\nPresent:2007");
}
