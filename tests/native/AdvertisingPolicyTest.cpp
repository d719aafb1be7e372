/*
 * Sets the limits of two text checks: the shape of a braced GUID and the bound on policy strings.
 * The main tests run tables of input and expected answer, so a new edge case is one more row. The
 * embedded null in a GUID and the null pointer stand apart, as a table of literals cannot express
 * them.
 */
#include "advertising/AdvertisingPolicy.h"

#include <gtest/gtest.h>

#include <string>

namespace {
// Cuts each wide character down to a char. This loses nothing for the ASCII rows here, and it only
// feeds the failure message.
std::string Narrow(const std::wstring& text)
{
    return std::string(text.begin(), text.end());
}
} // namespace

TEST(GuidText, OnlyTheBracedFormIsAClassId)
{
    const struct {
        const wchar_t* text;
        bool expected;
    } cases[] = {
        {L"{6C1B0A4E-3D2F-4B5A-9C8D-7E6F5A4B3C2D}", true},
        {L"{6c1b0a4e-3d2f-4b5a-9c8d-7e6f5a4b3c2d}", true},
        {L"{00000000-0000-0000-0000-000000000000}", true},
        {L"6C1B0A4E-3D2F-4B5A-9C8D-7E6F5A4B3C2D", false},    // no braces
        {L"{6C1B0A4E-3D2F-4B5A-9C8D-7E6F5A4B3C2D", false},   // unclosed
        {L"{6C1B0A4E-3D2F-4B5A-9C8D-7E6F5A4B3C2D}x", false}, // trailing text
        {L"{6C1B0A4E-3D2F-4B5A-9C8D-7E6F5A4B3C2G}", false},  // not a hex digit
        {L"{6C1B0A4E+3D2F-4B5A-9C8D-7E6F5A4B3C2D}", false},  // wrong separator
        {L"{6C1B0A4E3-D2F-4B5A-9C8D-7E6F5A4B3C2D}", false},  // separator moved
        {L"{ 6C1B0A4-3D2F-4B5A-9C8D-7E6F5A4B3C2D}", false},
        {L"Quorl.Policy.1", false}, // a ProgID is not taken
        {L"", false},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(IsBracedGuidText(c.text), c.expected) << Narrow(c.text);
    }
}

TEST(GuidText, AnEmbeddedNullIsNotADigit)
{
    std::wstring text = L"{6C1B0A4E-3D2F-4B5A-9C8D-7E6F5A4B3C2D}";
    // Index 5 falls among the first eight digits, as the brace is index 0. The text keeps its 38
    // characters, so only the digit check can refuse it.
    text[5] = L'\0';
    EXPECT_FALSE(IsBracedGuidText(text));
}

TEST(PolicyText, ProviderTextsAreBoundedAndEndAtTheirFirstNull)
{
    const std::wstring longest(kMaxPolicyTextLength, L'x');
    const std::wstring tooLong(kMaxPolicyTextLength + 1, L'x');
    std::wstring paddedAfterNull = L"Vexo";
    paddedAfterNull += L'\0';
    // The whole is now 4 + 1 + (limit + 1) characters, yet "Vexo" is expected: the null must be
    // found before the length is judged.
    paddedAfterNull += tooLong;
    const struct {
        const char* name;
        std::wstring text;
        bool present;
        std::wstring expected;
    } cases[] = {
        {"plain", L"Vexo Pro", true, L"Vexo Pro"},
        {"empty", L"", true, L""},
        {"longest", longest, true, longest},
        {"too long", tooLong, false, L""},
        {"null inside", std::wstring(L"ab\0cd", 5), true, L"ab"},
        {"long tail after a null", paddedAfterNull, true, L"Vexo"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        const auto result = BoundedPolicyText(c.text.data(), c.text.size());
        // Stops the test before an empty result could be dereferenced below.
        ASSERT_EQ(result.has_value(), c.present);
        if (c.present)
        {
            EXPECT_EQ(*result, c.expected);
        }
    }
}

TEST(PolicyText, NullTextIsNoAnswer)
{
    EXPECT_FALSE(BoundedPolicyText(nullptr, 0).has_value());
    EXPECT_FALSE(BoundedPolicyText(nullptr, 10).has_value());
}
