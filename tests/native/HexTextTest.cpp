#include "advertising/HexText.h"

#include <gtest/gtest.h>

TEST(BytesToHexString, EachCharacterGivesItsLowByteInUpperCase)
{
    const struct
    {
        std::wstring text;
        std::wstring hex;
    } cases[] = {
        {L"", L""},
        {L"abc", L"616263"},
        {L"\x00ff\x0100\x1234", L"FF0034"},  // above 255 only the low byte counts
        {std::wstring(L"a\0z", 3), L"61007A"},  // an embedded null is a character like any other
        {L"\n\xfffe", L"0AFE"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(::testing::PrintToString(c.hex));
        EXPECT_EQ(BytesToHexString(c.text), c.hex);
    }
}
