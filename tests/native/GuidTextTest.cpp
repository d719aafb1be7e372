#include "advertising/AdvertisingPolicy.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
std::string Narrow(const std::wstring& text)
{
    return std::string(text.begin(), text.end());
}
} // namespace

TEST(GuidText, OnlyTheBracedFormIsAClassId)
{
    const struct
    {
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
        {L"Quorl.Policy.1", false},                          // a ProgID is not taken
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
    text[5] = L'\0';
    EXPECT_FALSE(IsBracedGuidText(text));
}
