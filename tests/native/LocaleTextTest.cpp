#include "language/LocaleText.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

TEST(LocaleText, MaskKeepsTheWholeSeparatorAndWhiteSpace)
{
    const struct {
        const wchar_t* text;
        const wchar_t* separator;
        const wchar_t* mask;
    } cases[] = {
        {L"10:36:59 AM", L":", L"??:??:?? ??"},
        {L"2/29/1996", L"/",
         L"?/?"
         L"?/????"},
        {L"29.2.1996", L".", L"??.?.????"},
        // A separator of two characters, and its first character alone at the end.
        {L"1996. 2. 29.", L". ", L"????. ?. ???"},
        {L"AM\t10h36", L"h", L"??\t??h??"},
        {L"10\u00A036", L":", L"??\u00A0??"},
        // An empty separator never occurs (it must not stop the scan either).
        {L"10:36", L"", L"?????"},
        {L"", L":", L""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MakeLocaleMask(c.text, c.separator), c.mask) << testing::PrintToString(std::wstring(c.text));
}

TEST(LocaleText, FieldsAndDurationsJoinTwoDigitNumbers)
{
    const struct {
        int first, second, third;
        const wchar_t* separator;
        bool hourLeadingZero;
        const wchar_t* fields;
        const wchar_t* duration;
    } cases[] = {
        {9, 5, 7, L":", false, L"9:05:07", L"9:05.07"},
        {9, 5, 7, L":", true, L"09:05:07", L"09:05.07"},
        {123, 45, 6, L".", true, L"123.45.06", L"123.45.06"},
        {0, 0, 0, L"%s", false, L"0%s00%s00", L"0%s00.00"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.first << " " << c.second << " " << c.third << " " << c.hourLeadingZero);
        EXPECT_EQ(FormatTimeFieldsText(c.first, c.second, c.third, c.separator, c.hourLeadingZero), c.fields);
        EXPECT_EQ(FormatDurationFieldsText(c.first, c.second, c.third, c.separator, c.hourLeadingZero), c.duration);
    }
}

TEST(LocaleText, LeadingNumberStopsAtTheFirstOtherCharacterAndNeverWraps)
{
    const struct {
        const wchar_t* text;
        unsigned value;
    } cases[] = {
        {L"3;0", 3},
        {L"1996/2/29", 1996},
        {L"", 0},
        {L"-5", 0},
        {L" 5", 0},
        {L"4294967295", UINT_MAX},
        // 2^32 + 29 would wrap to 29.
        {L"4294967325", UINT_MAX},
        {L"99999999999999999999", UINT_MAX},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ParseLeadingNumber(c.text), c.value) << testing::PrintToString(std::wstring(c.text));
}

TEST(LocaleText, TokensMatchWholeAndExactly)
{
    const struct {
        const wchar_t* text;
        std::size_t position;
        const wchar_t* token;
        std::size_t length; // 0: no match
    } cases[] = {
        {L"1:30PM", 4, L"PM", 2}, {L"1:30PM", 4, L"pm", 0},
        {L"1:30P", 4, L"PM", 0},  {L"1:30PM", 3, L"PM", 0},
        {L"1:30PM", 6, L"PM", 0}, {L"1:30PM", 7, L"PM", 0},
        {L"1:30PM", 4, L"", 0},   {L"\uC624\uD6C4 1:30", 0, L"\uC624\uD6C4", 2},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << testing::PrintToString(std::wstring(c.text)) << " at " << c.position);
        std::size_t length = 99;
        EXPECT_EQ(MatchToken(c.text, c.position, c.token, length), c.length != 0);
        EXPECT_EQ(length, c.length);
        EXPECT_EQ(SeparatorAt(c.text, c.position, c.token), c.length != 0);
    }
}

TEST(LocaleText, RemoveWhiteSpaceRemovesEveryKind)
{
    std::wstring text = L" 1\t234\u00A0567\u202F,\r\n89 \u3000";
    RemoveWhiteSpace(text);
    EXPECT_EQ(text, L"1234567,89");
}
