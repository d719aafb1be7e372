/*
 * Fixes which colour texts are understood and what the rest become. CColorValue's constructor
 * picks among comma-separated numbers, hex and names, while ParseHex and ParseName each read one
 * notation; FormatHex and GetColorName lead back to text. Unreadable text gives 0, the same value
 * as real black, so the colour alone does not tell a caller that parsing failed. The last test
 * walks the name table in both directions.
 */
#include "ui/ColorValue.h"

#include <gtest/gtest.h>

#include <string>

namespace {
struct ColorCase {
    std::wstring text;
    ColorRef expected;
};

template <std::size_t N, class Read>
void ExpectEachReads(const ColorCase (&cases)[N], Read read)
{
    for (const ColorCase& c : cases)
    {
        SCOPED_TRACE(::testing::PrintToString(c.text));
        EXPECT_EQ(read(c.text), c.expected);
    }
}

// Folds A to Z only, so the result does not depend on the locale.
std::wstring Lower(std::wstring text)
{
    for (wchar_t& c : text)
        c = (c >= L'A' && c <= L'Z') ? static_cast<wchar_t>(c - L'A' + L'a') : c;
    return text;
}
} // namespace

// A comma is looked for first, then a hash, and a name is tried last. So "#FF0000,1" is read as
// numbers: the first part gives 0, the second 1. The hex rows that give a colour are all seven
// characters long; "#F80" and those with an extra blank are not, and turn black. In "#-10000" the
// first pair is "-1", whose low byte is 255.
TEST(ColorValue, ParseReadsEachNotationAndGivesBlackForTheRest)
{
    const ColorCase cases[] = {
        {L"255,0,0", Rgb(255, 0, 0)},
        {L"0,128,255", Rgb(0, 128, 255)},
        {L"256,0,0", 0}, // only the low 8 bits count
        {L"-1,0,0", Rgb(255, 0, 0)},
        {L"10,20", Rgb(10, 20, 0)}, // no second comma: blue 0
        {L"1,2,3,4,5", Rgb(1, 2, 3)},
        {L" 7, 8 ,9", Rgb(7, 8, 9)},
        {L"\n7,\r\n8,\v\f9", Rgb(7, 8, 9)},   // any white space before a number
        {L"99999999999,0,0", Rgb(255, 0, 0)}, // saturates, then the low byte
        {L"#FF0000,1", Rgb(0, 1, 0)},         // any comma decides
        {L"Red,", 0},
        {L"#FF8000", Rgb(255, 128, 0)},
        {L"#ff8000", Rgb(255, 128, 0)},
        {L"x#12345", Rgb(0x12, 0x34, 0x5)}, // the last pair is cut at the end
        {L"123456#", 0},                    // no pair after the hash
        {L"#-10000", Rgb(0xFF, 0, 0)},
        {L"#F80", 0},
        {L" #FF8000", 0},
        {L"#FF8000 ", 0},
        {L"LightGrey", Rgb(211, 211, 211)},
        {L"lIGHTgREY", Rgb(211, 211, 211)},
        {L"LightGray", 0},
        {L"Grey", 0},
        {L"Gray", Rgb(127, 127, 127)},
        {L"BlanchedAlmond", Rgb(255, 255, 205)},
        {L"YellowGreen", Rgb(139, 205, 50)},
        {L"red", Rgb(255, 0, 0)},
        {L" Red", 0},
        {L"Re", 0},
        {L"Redd", 0},
        {L"", 0},
    };
    ExpectEachReads(cases, [](const std::wstring& text) { return CColorValue(text).GetColor(); });
}

TEST(ColorValue, SingleNotationParsersReadOnlyTheirOwn)
{
    const ColorCase hex[] = {
        {L"#FF8000", Rgb(255, 128, 0)}, {L"x#12345", 0}, {L"#12", 0}, {L"Red", 0}, {L"255,0,0", 0}, {L"", 0},
    };
    // Starting from a colour other than black shows that failed parsing overwrites the old value
    // with 0 instead of keeping it. "x#12345" fails here although the constructor reads it.
    ExpectEachReads(hex, [](const std::wstring& text) { return CColorValue(Rgb(1, 2, 3)).ParseHex(text).GetColor(); });
    const ColorCase names[] = {
        {L"aqua", Rgb(0, 255, 255)},
        {L"#FF0000", 0},
        {L"255,0,0", 0},
        {L"", 0},
    };
    ExpectEachReads(names, [](const std::wstring& text) {
        CColorValue value(Rgb(1, 2, 3));
        value.ParseName(text);
        return value.GetColor();
    });
}

TEST(ColorValue, TextBackFromTheColour)
{
    EXPECT_EQ(CColorValue(Rgb(255, 128, 0)).FormatHex(), L"#FF8000");
    EXPECT_EQ(CColorValue(Rgb(0, 0, 10)).FormatHex(), L"#00000A");
    EXPECT_EQ(CColorValue().FormatHex(), L"#000000");
    EXPECT_EQ(CColorValue(Rgb(0, 255, 255)).GetColorName(), L"Aqua");
    EXPECT_EQ(CColorValue(Rgb(255, 0, 255)).GetColorName(), L"Fuchsia");
    // A colour without a name also answers "Black", so the name cannot always be turned back into
    // the same colour.
    EXPECT_EQ(CColorValue(Rgb(1, 2, 3)).GetColorName(), L"Black");
    CColorValue value;
    value.SetColor(Rgb(255, 255, 205));
    EXPECT_EQ(value.GetColorName(), L"BlanchedAlmond");
}

TEST(ColorNameTable, AlphabeticalOneRowPerNameAndEachNameReadsBack)
{
    ASSERT_EQ(std::size(ColorNameTable), 140u);
    for (int i = 0; i < kColorNameCount; ++i)
    {
        const ColorNameInfo& row = ColorNameTable[i];
        SCOPED_TRACE(::testing::PrintToString(std::wstring(row.name)));
        if (i > 0)
        {
            // Strictly less, on lowered names, so two spellings that differ only in case count as
            // a repeat.
            EXPECT_LT(Lower(ColorNameTable[i - 1].name), Lower(row.name)) << "out of order or twice";
        }
        EXPECT_EQ(CColorValue(std::wstring(row.name)).GetColor(), row.color);
        EXPECT_EQ(CColorValue(Lower(row.name)).GetColor(), row.color);
        EXPECT_EQ(row.color >> 24, 0u);
        // Of two names for one colour, the first in the table is the colour's name.
        int first = 0;
        // Ends at row i at the latest, as that row has the colour itself.
        while (ColorNameTable[first].color != row.color)
            ++first;
        EXPECT_EQ(CColorValue(row.color).GetColorName(), ColorNameTable[first].name);
        // Both sides are false for LightGrey and true for the other names, so no second "grey"
        // spelling can slip in.
        EXPECT_EQ(Lower(row.name).find(L"grey") == std::wstring::npos, std::wstring(row.name) != L"LightGrey");
    }
    EXPECT_EQ(CColorValue(L"Cyan").GetColorName(), L"Aqua");
    EXPECT_EQ(CColorValue(L"Magenta").GetColorName(), L"Fuchsia");
}
