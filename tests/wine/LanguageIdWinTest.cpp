/*
 * Checks the language functions that depend on Windows: default languages, code pages, country
 * names and conversions between wide and narrow text. Most tests run a table of cases through one
 * function and name the failing row or code page in the message. The conversions come in two
 * forms, one returning an optional string and one filling a caller's buffer, and both are held to
 * byte-exact results. Text no code page can convert is followed into the fallback that keeps the
 * low byte of each character.
 */
#include "language/LanguageIdWin.h"

#include "language/LanguageId.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

namespace {
// Makes bytes readable in failure messages. The loop variable is unsigned because a negative char
// would print as FFFFFFE9 instead of E9; two digits, a blank and the terminator fill the four
// characters of part.
std::string Hex(const std::string& bytes)
{
    std::string text;
    char part[4];
    for (unsigned char b : bytes)
    {
        std::snprintf(part, sizeof part, "%02X ", b);
        text += part;
    }
    return text;
}
} // namespace

TEST(LanguageWin, DefaultLanguagesFollowTheProcessLocale)
{
    // The runner starts Wine with LANG=en_US.UTF-8, which Wine maps to LANGID 0x0409.
    EXPECT_EQ(::GetSystemDefaultLangID(), 0x0409);
    // Depends on the locale checked in the line before, so a wrongly started run shows up there
    // first.
    EXPECT_EQ(GetSystemDefaultLanguage(), DefaultLanguage);
    EXPECT_EQ(GetUserDefaultLanguage(), DefaultLanguage);
    EXPECT_EQ(GetUserDefaultVideoStandard(), static_cast<std::uint32_t>(VideoStandardNtsc));
}

TEST(LanguageWin, AnsiCodePageOfEachScript)
{
    const struct {
        const char* code;
        UINT codePage;
    } cases[] = {
        {"ENG", 1252}, {"DEU", 1252}, {"JPN", 932},  {"CHS", 936},  {"CHT", 950},  {"KOR", 949},
        {"THA", 874},  {"CSY", 1250}, {"PLK", 1250}, {"RUS", 1251}, {"UKR", 1251}, {"ELL", 1253},
        {"TRK", 1254}, {"HEB", 1255}, {"ARA", 1256}, {"", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GetAnsiCodePage(LanguageFromCode(c.code)), c.codePage) << "code \"" << c.code << "\"";
    // A language built without a code gives 0, like the empty code in the table.
    EXPECT_EQ(GetAnsiCodePage(LanguageId()), 0u);
}

TEST(LanguageWin, CountryColumnMatchesTheLocaleData)
{
    // These four rows carry another country than their LANGID's on purpose.
    const int exceptions[] = {1, 3, 10, 24};
    for (int row = 0; row < kLanguageCount; ++row)
    {
        // Skips the rows whose country differs by design; all others must agree with the system.
        if (std::find(std::begin(exceptions), std::end(exceptions), row) != std::end(exceptions))
            continue;
        const LanguageId language = LanguageId::FromIndex(row);
        wchar_t country[9] = {};
        ASSERT_GT(::GetLocaleInfoW(MAKELCID(language.GetLangId(), SORT_DEFAULT), LOCALE_SISO3166CTRYNAME, country, 9),
                  0)
            << "row " << row;
        // Country codes are plain ASCII, so keeping the low byte of each character loses nothing.
        EXPECT_EQ(NarrowByTruncation(country).value_or(""), language.GetCountry()) << "row " << row;
    }
}

TEST(LanguageWin, WideToCodePageGivesTheCodePagesBytes)
{
    // The second byte of the double-byte character U+30A2 is 0x41, the same as the letter A, so
    // the bytes have to be compared as a whole.
    const struct {
        UINT codePage;
        const wchar_t* text;
        const char* expected;
    } cases[] = {
        {1252, L"caf\u00E9 \u20AC", "caf\xE9 \x80"},
        {1252, L"", ""},
        {932, L"\u65E5\u672C", "\x93\xFA\x96\x7B"},
        {932, L"a\u30A2", "a\x83\x41"},
        {1251, L"\u0416", "\xC6"},
        {CP_UTF8, L"\u00E9", "\xC3\xA9"},
    };
    for (const auto& c : cases)
    {
        const std::optional<std::string> narrow = WideToCodePage(c.codePage, c.text);
        ASSERT_TRUE(narrow.has_value()) << "code page " << c.codePage;
        EXPECT_EQ(*narrow, c.expected) << "code page " << c.codePage << ": " << Hex(*narrow);

        char buffer[32] = {};
        // Compares addresses: on success the buffer form returns the buffer it was given. The
        // contents are checked in the next line.
        EXPECT_EQ(WideToCodePage(c.codePage, c.text, buffer, sizeof buffer), buffer);
        EXPECT_STREQ(buffer, c.expected) << "code page " << c.codePage;
    }
}

TEST(LanguageWin, WideToCodePageFallsBackToTruncation)
{
    EXPECT_FALSE(WideToCodePage(1252, nullptr).has_value());
    // No such code page: the low bytes, and there the limit applies.
    EXPECT_EQ(WideToCodePage(12345, L"ab\u0141").value_or("?"), "abA");
    // The limit of 2 drops the third character, U+0141, whose low byte 0x41 gives the A in the
    // result above.
    EXPECT_EQ(WideToCodePage(12345, L"ab\u0141", 2).value_or("?"), "ab");
    // With a code page that exists, the same limit has no effect.
    EXPECT_EQ(WideToCodePage(1252, L"abc", 2).value_or("?"), "abc");

    char buffer[8];
    // The buffer could hold all six letters, so the cut after three comes from the limit.
    EXPECT_EQ(WideToCodePage(12345, L"abcdef", buffer, sizeof buffer, 3), buffer);
    EXPECT_STREQ(buffer, "abc");
    EXPECT_EQ(WideToCodePage(1252, nullptr, buffer, sizeof buffer), nullptr);
}

TEST(LanguageWin, WideToCodePageCutsABufferAtAWholeCharacter)
{
    // The size counts bytes including the terminator. Size 4 leaves three bytes for text, which
    // hold one double-byte character of two bytes; the spare byte must not receive half of the
    // next one. Size 0 has no room even for the terminator, so null is returned.
    const struct {
        UINT codePage;
        const wchar_t* text;
        std::size_t size;
        const char* expected; // null: nothing written
    } cases[] = {
        {932, L"\u65E5\u672C", 5, "\x93\xFA\x96\x7B"},
        {932, L"\u65E5\u672C", 4, "\x93\xFA"},
        {932, L"\u65E5\u672C", 3, "\x93\xFA"},
        {932, L"\u65E5\u672C", 2, ""},
        {932, L"a\u65E5", 3, "a"},
        {1252, L"abcdef", 4, "abc"},
        {CP_UTF8, L"a\u00E9", 3, "a"},
        {CP_UTF8, L"a\u00E9", 4, "a\xC3\xA9"},
        {1252, L"abc", 1, ""},
        {1252, L"abc", 0, nullptr},
    };
    for (const auto& c : cases)
    {
        char buffer[16];
        // No byte of the fill is a terminator, so a missing one would show in the comparison.
        std::memset(buffer, 'X', sizeof buffer);
        const char* result = WideToCodePage(c.codePage, c.text, buffer, c.size);
        if (c.expected == nullptr)
        {
            EXPECT_EQ(result, nullptr) << "size " << c.size;
        }
        else
        {
            EXPECT_EQ(result, buffer);
            EXPECT_STREQ(buffer, c.expected) << "code page " << c.codePage << " size " << c.size;
        }
        // Everything from the given size onwards must still hold the fill; for size 0 that is the
        // whole buffer.
        EXPECT_TRUE(std::all_of(buffer + c.size, buffer + sizeof buffer, [](char b) { return b == 'X'; }))
            << "code page " << c.codePage << " size " << c.size;
    }
}

TEST(LanguageWin, WideToOemUsesTheOemCodePage)
{
    const wchar_t* text = L"\u00C7a\u00E7a \u2500";
    // The OEM code page depends on the system, so the result is compared with the general function
    // and not with fixed bytes.
    EXPECT_EQ(WideToOem(text), WideToCodePage(::GetOEMCP(), text));
    char buffer[4];
    EXPECT_EQ(WideToOem(L"abcdef", buffer, sizeof buffer), buffer);
    EXPECT_STREQ(buffer, "abc");
}

TEST(LanguageWin, NarrowThroughWideKeepsLowBytesOfTheCharacters)
{
    // The text is widened by the code page and then cut to low bytes: 0x80 in 1252 becomes U+20AC
    // and leaves 0xAC, and the pair 0x93 0xFA in 932 becomes U+65E5 and leaves 0xE5. A limit of -1
    // means no limit.
    const struct {
        UINT codePage;
        const char* text;
        int limit;
        const char* expected;
    } cases[] = {
        {1252, "caf\xE9", -1, "caf\xE9"}, {1252, "\x80", -1, "\xAC"}, // U+20AC
        {932, "\x93\xFA", -1, "\xE5"},                                // U+65E5
        {932, "ab\x93\xFA", 2, "ab"},     {1252, "", -1, ""},
    };
    for (const auto& c : cases)
    {
        const std::optional<std::string> narrow = NarrowThroughWide(c.codePage, c.text, c.limit);
        ASSERT_TRUE(narrow.has_value()) << "code page " << c.codePage;
        EXPECT_EQ(*narrow, c.expected) << "code page " << c.codePage << ": " << Hex(*narrow);
    }
    EXPECT_FALSE(NarrowThroughWide(1252, nullptr).has_value());
    // An unknown code page gives no result here, whereas WideToCodePage falls back to the low
    // bytes.
    EXPECT_FALSE(NarrowThroughWide(12345, "abc").has_value());

    char buffer[3];
    // Three bytes hold two characters and the terminator.
    EXPECT_EQ(NarrowThroughWide(1252, "abcdef", buffer, sizeof buffer), buffer);
    EXPECT_STREQ(buffer, "ab");
    EXPECT_EQ(NarrowThroughWide(12345, "abc", buffer, sizeof buffer), nullptr);
}
