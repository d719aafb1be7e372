#include "advertising/SharedSettings.h"

#include <gtest/gtest.h>

#include <cwchar>

TEST(SharedSettings, BuiltInDefaultsHaveTheirFixedShape)
{
    EXPECT_EQ(std::wcslen(kOfferSignaturePrefixSetting.defaultValue), 5u);
    EXPECT_EQ(std::wcslen(kOfferSignatureSuffixSetting.defaultValue), 4u);
    EXPECT_EQ(std::wcslen(kDefaultCipherKeySetting.defaultValue), 27u);
    for (const TextSetting* setting : {&kOfferSignaturePrefixSetting, &kOfferSignatureSuffixSetting})
        for (const wchar_t* ch = setting->defaultValue; *ch != L'\0'; ++ch)
            EXPECT_TRUE(*ch >= L'A' && *ch <= L'Z') << "in " << setting->valueName;
}

TEST(SharedSettings, StoredTextCountsOnlyWhenItIsUsable)
{
    const std::wstring longest(64, L'Q');
    const struct {
        const TextSetting* setting;
        std::optional<std::wstring> stored;
        std::wstring expected;
    } cases[] = {
        {&kOfferSignaturePrefixSetting, std::nullopt, kOfferSignaturePrefixSetting.defaultValue},
        {&kOfferSignaturePrefixSetting, L"ABCDE", L"ABCDE"},
        {&kOfferSignaturePrefixSetting, L"x1-~!", L"x1-~!"},
        {&kOfferSignaturePrefixSetting, longest, longest},
        {&kOfferSignaturePrefixSetting, longest + L"Q", kOfferSignaturePrefixSetting.defaultValue},
        {&kOfferSignaturePrefixSetting, L"", kOfferSignaturePrefixSetting.defaultValue},
        {&kOfferSignatureSuffixSetting, L"AB CD", kOfferSignatureSuffixSetting.defaultValue},
        {&kOfferSignatureSuffixSetting, L"AB\tC", kOfferSignatureSuffixSetting.defaultValue},
        {&kOfferSignatureSuffixSetting, L"\x00c4\x00d6", kOfferSignatureSuffixSetting.defaultValue},
        {&kDefaultCipherKeySetting, L"", kDefaultCipherKeySetting.defaultValue},
        {&kDefaultCipherKeySetting, L"any key \x00e4\x4e2d", L"any key \x00e4\x4e2d"},
        {&kDefaultCipherKeySetting, std::wstring(257, L'k'), kDefaultCipherKeySetting.defaultValue},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(::testing::PrintToString(c.stored.value_or(L"(none)")));
        EXPECT_EQ(TextSettingOrDefault(*c.setting, c.stored), c.expected);
    }
}
