#include "advertising/AdvertisingPolicy.h"

#include <gtest/gtest.h>

#include <string>

TEST(PolicyText, ProviderTextsAreBoundedAndEndAtTheirFirstNull)
{
    const std::wstring longest(kMaxPolicyTextLength, L'x');
    const std::wstring tooLong(kMaxPolicyTextLength + 1, L'x');
    std::wstring paddedAfterNull = L"Vexo";
    paddedAfterNull += L'\0';
    paddedAfterNull += tooLong;
    const struct
    {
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
