// The registry's text readers, against values of every length and shape in the test prefix.

#include "advertising/RegistryValues.h"
#include "advertising/SharedSettingsWin.h"
#include "advertising/WebLinkUrlWin.h"
#include "language/WishedLanguagesWin.h"

#include "support/TestRegistry.h"
#include "support/UserKeyFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {
const wchar_t kKey[] = L"Software\\BrenthaxTests\\Strings";

class RegistryStringsTest : public testreg::UserKeyFixture {
protected:
    RegistryStringsTest() : UserKeyFixture(kKey) {}

    // Stores the characters as they are: no terminator unless the text carries one.
    static void StoreRaw(const wchar_t* name, const std::wstring& text, DWORD extraBytes = 0)
    {
        std::vector<BYTE> bytes(reinterpret_cast<const BYTE*>(text.data()),
                                reinterpret_cast<const BYTE*>(text.data() + text.size()));
        bytes.resize(bytes.size() + extraBytes, 'z');
        ASSERT_TRUE(
            testreg::SetRaw(HKEY_CURRENT_USER, kKey, name, REG_SZ, bytes.data(), static_cast<DWORD>(bytes.size())));
    }
};
} // namespace

TEST_F(RegistryStringsTest, DefaultValueIsTerminatedAndNeverOverrunsTheBuffer)
{
    constexpr DWORD kCapacity = 8;
    constexpr std::size_t kGuard = 4;
    const struct {
        const char* name;
        std::wstring stored; // stored raw; L'\0' at the end when it carries its terminator
        DWORD extraBytes;
        LONG error;
        std::wstring read;
    } cases[] = {
        {"short", std::wstring(L"abc\0", 4), 0, ERROR_SUCCESS, L"abc"},
        {"fills the buffer with its terminator", std::wstring(L"abcdefg\0", 8), 0, ERROR_SUCCESS, L"abcdefg"},
        {"one character too long", std::wstring(L"abcdefgh\0", 9), 0, ERROR_MORE_DATA, L""},
        {"far too long", std::wstring(5000, L'x'), 0, ERROR_MORE_DATA, L""},
        {"no terminator", L"abc", 0, ERROR_SUCCESS, L"abc"},
        {"no terminator, fills the buffer", L"abcdefgh", 0, ERROR_MORE_DATA, L""},
        {"odd byte count", L"abc", 1, ERROR_SUCCESS, L"abc"},
        {"null inside", std::wstring(L"ab\0cd\0", 6), 0, ERROR_SUCCESS, L"ab"},
        {"empty", std::wstring(L"\0", 1), 0, ERROR_SUCCESS, L""},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        StoreRaw(nullptr, c.stored, c.extraBytes);
        std::vector<wchar_t> buffer(kCapacity + kGuard, L'#');
        EXPECT_EQ(ReadRegistryDefaultValue(HKEY_CURRENT_USER, kKey, buffer.data(), kCapacity), c.error);
        EXPECT_EQ(std::wstring(buffer.data()), c.read);
        EXPECT_EQ(std::wstring(buffer.begin() + kCapacity, buffer.end()), std::wstring(kGuard, L'#'));
    }
}

TEST_F(RegistryStringsTest, DefaultValueReportsWhatIsMissing)
{
    wchar_t buffer[8] = {L'#', L'#'};
    EXPECT_EQ(ReadRegistryDefaultValue(HKEY_CURRENT_USER, kKey, buffer, 8), ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(buffer[0], L'\0');

    ASSERT_TRUE(testreg::SetString(HKEY_CURRENT_USER, kKey, L"Named", L"x"));
    buffer[0] = L'#';
    EXPECT_EQ(ReadRegistryDefaultValue(HKEY_CURRENT_USER, kKey, buffer, 8), ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(buffer[0], L'\0');

    EXPECT_EQ(ReadRegistryDefaultValue(HKEY_CURRENT_USER, kKey, nullptr, 8), ERROR_INVALID_PARAMETER);
    buffer[0] = L'#';
    EXPECT_EQ(ReadRegistryDefaultValue(HKEY_CURRENT_USER, kKey, buffer, 0), ERROR_INVALID_PARAMETER);
    EXPECT_EQ(buffer[0], L'#');
}

TEST_F(RegistryStringsTest, StringValueOfAnyLengthEndsAtItsFirstNull)
{
    const std::wstring longText(100000, L'q');
    const struct {
        const char* name;
        std::wstring stored;
        DWORD extraBytes;
        std::wstring read;
    } cases[] = {
        {"terminated", std::wstring(L"Hello\0", 6), 0, L"Hello"},
        {"no terminator", L"Hello", 0, L"Hello"},
        {"odd byte count", L"Hello", 1, L"Hello"},
        {"null inside", std::wstring(L"#Vexo__\0#Other__\0", 17), 0, L"#Vexo__"},
        {"empty is not missing", std::wstring(L"\0", 1), 0, L""},
        {"long", longText, 0, longText},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        StoreRaw(L"Value", c.stored, c.extraBytes);
        EXPECT_EQ(ReadRegistryString(HKEY_CURRENT_USER, kKey, L"Value", L"fallback").GetStdString(), c.read);
    }
}

TEST_F(RegistryStringsTest, StringValueFallsBackWhenMissing)
{
    EXPECT_EQ(ReadRegistryString(HKEY_CURRENT_USER, kKey, L"Value", L"fallback"), L"fallback");
    ASSERT_TRUE(testreg::SetString(HKEY_CURRENT_USER, kKey, L"Other", L"x"));
    EXPECT_EQ(ReadRegistryString(HKEY_CURRENT_USER, kKey, L"Value", L"fallback"), L"fallback");
    EXPECT_EQ(ReadRegistryString(HKEY_CURRENT_USER, kKey, L"Value", CString()), L"");
}

TEST(RegistryStringSettings, EachTextSettingIsReadOnlyFromARegSz)
{
    const auto textSetting = [](const TextSetting& setting) { return [&setting] { return ReadTextSetting(setting); }; };
    const struct {
        HKEY root;
        const wchar_t* path;
        const wchar_t* name;
        const wchar_t* stored; // a text the setting takes from a REG_SZ
        std::function<std::wstring()> read;
    } settings[] = {
        {HKEY_LOCAL_MACHINE, kWebLinkServerKeyPath, kWebLinkServerValueName, L"links.example.test",
         [] { return GetWebLinkBaseAddress().GetStdString(); }},
        {HKEY_LOCAL_MACHINE, kSharedSettingsKeyPath, kOfferSignaturePrefixSetting.valueName, L"PREFIXTEST",
         textSetting(kOfferSignaturePrefixSetting)},
        {HKEY_LOCAL_MACHINE, kSharedSettingsKeyPath, kOfferSignatureSuffixSetting.valueName, L"SUFFIXTEST",
         textSetting(kOfferSignatureSuffixSetting)},
        {HKEY_LOCAL_MACHINE, kSharedSettingsKeyPath, kDefaultCipherKeySetting.valueName, L"Test Key",
         textSetting(kDefaultCipherKeySetting)},
        {HKEY_CURRENT_USER, L"Software\\Quorl\\Shared", L"Language", L"DEU,FRA",
         [] {
             WishedLanguageList list;
             ReadLanguageValue(list, L"Software\\Quorl\\Shared");
             return std::to_wstring(list.size());
         }},
    };
    const struct {
        const char* name;
        DWORD type;
    } wrongTypes[] = {
        {"REG_DWORD", REG_DWORD},
        {"REG_BINARY", REG_BINARY},
        {"REG_EXPAND_SZ", REG_EXPAND_SZ},
        {"REG_MULTI_SZ", REG_MULTI_SZ},
    };
    for (const auto& setting : settings)
    {
        SCOPED_TRACE(testing::PrintToString(std::wstring(setting.name)));
        testreg::DeleteValue(setting.root, setting.path, setting.name);
        const std::wstring fallback = setting.read();
        ASSERT_TRUE(testreg::SetString(setting.root, setting.path, setting.name, setting.stored));
        EXPECT_NE(setting.read(), fallback) << "a REG_SZ is read";
        for (const auto& wrong : wrongTypes)
        {
            SCOPED_TRACE(wrong.name);
            // The same characters, with the two terminators of a multi-string; a number holds the first two.
            std::wstring data = setting.stored + std::wstring(2, L'\0');
            const DWORD size =
                wrong.type == REG_DWORD ? sizeof(DWORD) : static_cast<DWORD>(data.size() * sizeof(wchar_t));
            ASSERT_TRUE(testreg::SetRaw(setting.root, setting.path, setting.name, wrong.type, data.data(), size));
            EXPECT_EQ(setting.read(), fallback);
        }
        testreg::DeleteValue(setting.root, setting.path, setting.name);
    }
}

TEST_F(RegistryStringsTest, StringValueOfAnotherTypeOrTooLongIsTheDefault)
{
    const std::wstring text(L"links.example\0", 14);
    const std::wstring tooLong(kMaxRegistryStringLength + 1, L'q');
    const struct {
        const char* name;
        DWORD type;
        const std::wstring* data;
        const wchar_t* read;
    } cases[] = {
        {"REG_SZ", REG_SZ, &text, L"links.example"},        {"REG_BINARY", REG_BINARY, &text, L"fallback"},
        {"REG_DWORD", REG_DWORD, &text, L"fallback"},       {"REG_EXPAND_SZ", REG_EXPAND_SZ, &text, L"fallback"},
        {"REG_MULTI_SZ", REG_MULTI_SZ, &text, L"fallback"}, {"REG_SZ longer than taken", REG_SZ, &tooLong, L"fallback"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(testreg::SetRaw(HKEY_CURRENT_USER, kKey, L"Value", c.type, c.data->data(),
                                    static_cast<DWORD>(c.data->size() * sizeof(wchar_t))));
        EXPECT_EQ(ReadRegistryString(HKEY_CURRENT_USER, kKey, L"Value", L"fallback"), c.read);
    }
}
