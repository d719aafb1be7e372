// Help-text tables from BINHELP images, note headings and definitions lines.

#include "ui/HelpText.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace {

using Bytes = std::vector<unsigned char>;

// Writes the lowest byte first, whatever the byte order of the machine: 5001 is 0x1389 and becomes
// 89 13 00 00.
void PutU32(Bytes& out, std::uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<unsigned char>(value >> (8 * i)));
}

// An image with the header, the count, the entries as given and then the texts.
Bytes Image(std::uint32_t count, const std::vector<std::pair<std::uint32_t, std::int32_t>>& entries,
            const std::string& texts = {}, const char* magic = "HELP1000")
{
    // Takes exactly eight characters and no terminator, so a magic passed in must be at least that
    // long. With the four-byte count the header is 12 bytes and each entry adds 8, which puts the
    // texts at 20 after one entry and at 28 after two.
    Bytes out(magic, magic + 8);
    // Written as given and not taken from the entries, so a case can claim more entries than the
    // image holds.
    PutU32(out, count);
    for (const auto& [id, offset] : entries)
    {
        PutU32(out, id);
        PutU32(out, static_cast<std::uint32_t>(offset));
    }
    out.insert(out.end(), texts.begin(), texts.end());
    return out;
}

// Two entries followed by "Open\0Save\0": the texts start at 28 and 33.
const Bytes kValid = Image(2, {{5001, 28}, {5002, 33}}, std::string("Open\0Save\0", 10));

std::string TextOf(const CHelpTextTable& table, std::uint32_t id)
{
    // The marker keeps an id that is not in the table apart from one whose text is empty.
    const std::string* text = table.Find(id);
    return text != nullptr ? *text : "<none>";
}

TEST(HelpTextTable, LoadsImagesAndStopsAtBrokenOnes)
{
    const std::string oneText("Text\0", 5);
    const struct {
        const char* name;
        Bytes image;
        bool loaded;
        // What the table holds after the load, also after a failed one. With a claimed count of
        // 0xFFFFFFFF the one real entry is read; then only the 5 bytes of the text are left, too
        // few for another 8-byte entry, so the load fails with one entry kept.
        std::size_t count;
        std::uint32_t id;
        // An offset may point anywhere in the image. Offset 0 runs through the magic and the low
        // count byte, 1, up to the next count byte, which is zero.
        std::string text;
    } cases[] = {
        {"valid", kValid, true, 2, 5002, "Save"},
        {"count 0", Image(0, {}), true, 0, 5001, "<none>"},
        {"repeated id: the later wins", Image(2, {{7, 28}, {7, 33}}, std::string("Aaaa\0Bbbb\0", 10)), true, 1, 7,
         "Bbbb"},
        {"shared text", Image(2, {{1, 28}, {2, 28}}, oneText), true, 2, 2, "Text"},
        {"offset -1 keeps the entries before", Image(2, {{1, 28}, {2, -1}}, oneText), false, 1, 1, "Text"},
        {"offset at the size", Image(1, {{1, 20}}, ""), false, 0, 1, "<none>"},
        {"offset past the size", Image(1, {{1, 0x7FFFFFFF}}, oneText), false, 0, 1, "<none>"},
        {"no zero byte before the end", Image(1, {{1, 20}}, "Text"), false, 0, 1, "<none>"},
        {"count larger than the entries", Image(0xFFFFFFFF, {{1, 20}}, oneText), false, 1, 1, "Text"},
        {"text inside the header", Image(1, {{1, 0}}, std::string("\0", 1)), true, 1, 1, "HELP1000\x01"},
        {"wrong magic", Image(0, {}, "", "HELQ1000"), false, 0, 1, "<none>"},
        {"wrong version", Image(0, {}, "", "HELP1001"), false, 0, 1, "<none>"},
        {"11 bytes", Bytes(kValid.begin(), kValid.begin() + 11), false, 0, 5001, "<none>"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        CHelpTextTable table;
        // The table starts with two entries, so the cases also show that a bad header clears what
        // was there: the 11-byte cut looks for 5001, which was just loaded, and must not find it.
        ASSERT_TRUE(table.Load(kValid.data(), kValid.size()));
        EXPECT_EQ(table.Load(c.image.data(), c.image.size()), c.loaded);
        EXPECT_EQ(table.GetCount(), c.count);
        EXPECT_EQ(TextOf(table, c.id), c.text);
    }
}

TEST(HelpTextTable, NoDataKeepsTheTable)
{
    CHelpTextTable table;
    ASSERT_TRUE(table.Load(kValid.data(), kValid.size()));
    // Null data or a size of 0 fails without dropping the old entries, unlike an image with a bad
    // header.
    EXPECT_FALSE(table.Load(nullptr, 40));
    EXPECT_FALSE(table.Load(kValid.data(), 0));
    EXPECT_EQ(TextOf(table, 5001), "Open");
}

// Every cut and every flipped byte of a valid image loads without reading past it (ASan watches the copy, which has
// exactly the cut's size).
TEST(HelpTextTable, CutAndFlippedImagesStayInside)
{
    for (std::size_t size = 1; size <= kValid.size(); ++size)
    {
        // The last round, with flip equal to size, tests the cut with no byte changed.
        for (std::size_t flip = 0; flip <= size; ++flip)
        {
            for (const unsigned char mask : {0x01, 0x80, 0xFF})
            {
                Bytes copy(kValid.begin(), kValid.begin() + static_cast<std::ptrdiff_t>(size));
                if (flip < size)
                    copy[flip] ^= mask;
                CHelpTextTable table;
                table.Load(copy.data(), copy.size());
                // Whether a damaged image loads is left open; only the count is bounded. A count
                // turned into 3 makes the texts at 28 read as a third entry, but its offset comes
                // from the bytes "\0Sav", 0x76615300, far past the 38 bytes, so it is refused.
                EXPECT_LE(table.GetCount(), 2u);
            }
        }
    }
}

TEST(HelpHeading, SplitsAHeadingOffItsFirstBlankLine)
{
    // Sixty characters are already too long for a heading and leave the text whole; the 59 of
    // substr(1) are still split off.
    const std::wstring sixty(60, L'x');
    const struct {
        std::wstring text;
        std::wstring heading;
        std::wstring body;
    } cases[] = {
        {L"Open\n\nOpens a file.", L"Open", L"\n\nOpens a file."},
        {L"\n\nNo heading", L"", L"\n\nNo heading"},
        {sixty + L"\n\nbody", L"", sixty + L"\n\nbody"},
        {sixty.substr(1) + L"\n\nbody", sixty.substr(1), L"\n\nbody"},
        {L"One line only", L"", L"One line only"},
        {L"Title\nsecond\n\nbody", L"Title\nsecond", L"\n\nbody"},
        // Leading line breaks stay out of the heading.
        {L"\nTitle\n\nbody", L"Title", L"\n\nbody"},
        {L"\r\nTitle\n\nbody", L"Title", L"\n\nbody"},
        // Only line breaks before the blank line: the body must not become the heading too.
        {L"\r\n\nbody", L"", L"\r\n\nbody"},
        {L"\n\r\n\nbody", L"", L"\n\r\n\nbody"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(::testing::PrintToString(c.text));
        // The split works in place: it returns the heading and leaves the body, still with its
        // blank line, in the argument.
        std::wstring text = c.text;
        EXPECT_EQ(SplitHelpHeading(text), c.heading);
        EXPECT_EQ(text, c.body);
    }
}

TEST(HelpHeading, TrimsWhiteSpaceAtTheEnd)
{
    const std::pair<std::wstring, std::wstring> cases[] = {
        {L"Text \t\r\n\n ", L"Text"}, {L" \n\t", L""}, {L"  Text", L"  Text"}, {L"", L""}};
    for (const auto& [text, expected] : cases)
    {
        std::wstring trimmed = text;
        TrimHelpTextEnd(trimmed);
        EXPECT_EQ(trimmed, expected) << ::testing::PrintToString(text);
    }
}

TEST(HelpSymbol, MatchesDefinitionsLines)
{
    const struct {
        const char* line;
        std::uint32_t id;
        bool found;
        // The token in front of the matching number, so 3 in "A=1;B=2,C:3" gives "C" and not the
        // first name of the line.
        const char* symbol;
    } cases[] = {
        {"IDH_SAVE 0x10005", 0x10005, true, "IDH_SAVE"},
        {"IDH_SAVE\t0X10005", 0x10005, false, "<kept>"},
        {"#define IDC_NAME 1001", 1001, true, "IDC_NAME"},
        {"#define IDC_NAME 1001\r\n", 1001, true, "IDC_NAME"},
        {"1001", 1001, true, ""},
        {"A=1;B=2,C:3", 3, true, "C"},
        {"IDC_X 1001L", 1001, true, "IDC_X"},
        {"IDC_X 1002", 1001, false, "<kept>"},
        // A "0x" token is hexadecimal only: its decimal reading 0 would match id 0.
        {"IDH_ZERO 0x10", 0, false, "<kept>"},
        {"IDH_SHORT 0x", 0, false, "<kept>"},
        {"IDH_BAD 0xZZ", 0, false, "<kept>"},
        {"IDH_ZERO 0", 0, true, "IDH_ZERO"},
        // Beyond 32 bits nothing matches, not even the value's lower bits.
        {"IDH_BIG 0x100000001", 1, false, "<kept>"},
        {"IDC_BIG 4294967297", 1, false, "<kept>"},
        {"IDC_TOP 4294967295", 0xFFFFFFFF, true, "IDC_TOP"},
        {"", 0, false, "<kept>"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.line);
        // A miss must leave the symbol as it was, while a bare number such as "1001" matches and
        // sets it to the empty string.
        std::string symbol = "<kept>";
        EXPECT_EQ(MatchHelpSymbolLine(c.line, c.id, symbol), c.found);
        EXPECT_EQ(symbol, c.symbol);
    }
}

TEST(HelpSymbol, FallbackPathsNeedABackslash)
{
    // The directory of the exe is joined first with the path as written, then with its file name
    // alone. An exe path without a directory gives no paths either.
    EXPECT_EQ(HelpSymbolFallbackPaths(L"..\\hlp\\App.hm", L"C:\\Prog\\app.exe"),
              (std::vector<std::wstring>{L"C:\\Prog\\..\\hlp\\App.hm", L"C:\\Prog\\App.hm"}));
    EXPECT_TRUE(HelpSymbolFallbackPaths(L"resource.h", L"C:\\Prog\\app.exe").empty());
    EXPECT_TRUE(HelpSymbolFallbackPaths(L"", L"C:\\Prog\\app.exe").empty());
    EXPECT_TRUE(HelpSymbolFallbackPaths(L"a\\b.h", L"app.exe").empty());
}

} // namespace
