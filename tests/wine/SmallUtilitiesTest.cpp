#include "advertising/MD5.h"
#include "advertising/RC4.h"
#include "advertising/SharedSettings.h"
#include "advertising/SharedSettingsWin.h"

#include "support/TestRegistry.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <cwchar>
#include <optional>
#include <string>
#include <vector>

namespace {
const wchar_t kProbeKey[] = L"System\\CurrentControlSet";

std::optional<std::wstring> ReadString(HKEY root, const wchar_t* path, const wchar_t* name)
{
    wchar_t buffer[64] = {};
    DWORD size = sizeof buffer;
    if (::RegGetValueW(root, path, name, RRF_RT_REG_SZ, nullptr, buffer, &size) != ERROR_SUCCESS)
        return std::nullopt;
    return std::wstring(buffer);
}

class SmallUtilities : public ::testing::Test {
protected:
    void SetUp() override { Clean(); }
    void TearDown() override { Clean(); }
    static void Clean()
    {
        testreg::DeleteValue(HKEY_LOCAL_MACHINE, kProbeKey, L"Test");
        testreg::DeleteValue(HKEY_LOCAL_MACHINE, kSharedSettingsKeyPath, kDefaultCipherKeySetting.valueName);
    }
};

std::vector<WCHAR> Sample()
{
    const std::wstring text = L"Some text \x00e4\x4e2d\x20ac to encipher";
    return std::vector<WCHAR>(text.begin(), text.end());
}

std::vector<WCHAR> EncipheredWith(std::vector<WCHAR> data, const std::wstring& key)
{
    RC4Crypt16Units(data.data(), data.size(), key.data(), key.size());
    return data;
}
} // namespace

TEST_F(SmallUtilities, WineIsOfTheNtFamily)
{
    EXPECT_TRUE(IsWindowsNT());
}

TEST_F(SmallUtilities, MachineSettingsProbeLeavesNoValueBehind)
{
    EXPECT_TRUE(CanWriteMachineSettings());
    EXPECT_FALSE(testreg::TypeAndSize(HKEY_LOCAL_MACHINE, kProbeKey, L"Test").has_value());
}

TEST_F(SmallUtilities, MachineSettingsProbeKeepsAValueThatWasThere)
{
    ASSERT_TRUE(testreg::SetString(HKEY_LOCAL_MACHINE, kProbeKey, L"Test", L"someone's data"));
    EXPECT_TRUE(CanWriteMachineSettings());
    EXPECT_EQ(ReadString(HKEY_LOCAL_MACHINE, kProbeKey, L"Test"), L"someone's data");
}

TEST_F(SmallUtilities, CipherWithoutKeyTakesTheDefaultKeySetting)
{
    const std::vector<WCHAR> original = Sample();
    const auto run = [&](const WCHAR* key, std::size_t keyLength) {
        std::vector<WCHAR> data = original;
        RC4Crypt16(data.data(), data.size(), key, keyLength);
        return data;
    };

    const std::vector<WCHAR> builtIn = EncipheredWith(original, kDefaultCipherKeySetting.defaultValue);
    EXPECT_NE(builtIn, original);
    EXPECT_EQ(run(L"ignored", 0), builtIn);
    EXPECT_EQ(run(nullptr, 5), builtIn);

    const std::wstring deployed = L"a deployment's own key";
    ASSERT_TRUE(
        testreg::SetString(HKEY_LOCAL_MACHINE, kSharedSettingsKeyPath, kDefaultCipherKeySetting.valueName, deployed));
    EXPECT_EQ(run(L"ignored", 0), EncipheredWith(original, deployed));

    const std::wstring longest(kDefaultCipherKeySetting.maxLength, L'k');
    ASSERT_TRUE(
        testreg::SetString(HKEY_LOCAL_MACHINE, kSharedSettingsKeyPath, kDefaultCipherKeySetting.valueName, longest));
    EXPECT_EQ(run(L"ignored", 0), EncipheredWith(original, longest));

    // A value that is too long, empty or of another type is no key: the built-in one counts.
    for (const std::wstring& unusable : {longest + L"k", std::wstring(5000, L'k'), std::wstring()})
    {
        ASSERT_TRUE(testreg::SetString(HKEY_LOCAL_MACHINE, kSharedSettingsKeyPath, kDefaultCipherKeySetting.valueName,
                                       unusable));
        EXPECT_EQ(run(L"ignored", 0), builtIn) << "length " << unusable.size();
    }
    testreg::DeleteValue(HKEY_LOCAL_MACHINE, kSharedSettingsKeyPath, kDefaultCipherKeySetting.valueName);
    ASSERT_TRUE(testreg::SetDword(HKEY_LOCAL_MACHINE, kSharedSettingsKeyPath, kDefaultCipherKeySetting.valueName, 42));
    EXPECT_EQ(run(L"ignored", 0), builtIn);
}

TEST_F(SmallUtilities, CipherWithAKeyIsItsOwnInverse)
{
    const std::vector<WCHAR> original = Sample();
    std::vector<WCHAR> data = original;
    const std::wstring key = L"K\x4e2d";
    RC4Crypt16(data.data(), data.size(), key.data(), key.size());
    EXPECT_EQ(data, EncipheredWith(original, key));
    RC4Crypt16(data.data(), data.size(), key.data(), key.size());
    EXPECT_EQ(data, original);
    RC4Crypt16(data.data(), 0, nullptr, 0);
    EXPECT_EQ(data, original);
}

TEST_F(SmallUtilities, FileDigestReadsTheBytesAsTheyAreStored)
{
    // One read block exactly, full of what a text-mode read would change: CR LF pairs and ^Z.
    std::vector<char> bytes(16384);
    for (std::size_t n = 0; n < bytes.size(); ++n)
        bytes[n] = "a\r\n\x1a"[n % 4];
    char directory[MAX_PATH] = {};
    ASSERT_NE(::GetTempPathA(MAX_PATH, directory), 0u);
    const std::string path = std::string(directory) + "md5-one-block.bin";
    std::FILE* file = std::fopen(path.c_str(), "wb");
    ASSERT_NE(file, nullptr);
    ASSERT_EQ(std::fwrite(bytes.data(), 1, bytes.size(), file), bytes.size());
    std::fclose(file);

    char fromFile[kMD5HexSize] = {};
    char fromBytes[kMD5HexSize] = {};
    MD5FileHex(path.c_str(), fromFile);
    MD5Hex(bytes.data(), bytes.size(), fromBytes);
    ::DeleteFileA(path.c_str());
    EXPECT_EQ(std::strlen(fromFile), 32u);
    EXPECT_STREQ(fromFile, fromBytes);
}
