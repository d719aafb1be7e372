#include "advertising/RegistryValues.h"

#include "support/TestRegistry.h"
#include "support/UserKeyFixture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {
const wchar_t kKey[] = L"SOFTWARE\\Quorl\\Tests\\Values";
constexpr DWORD kDefault = 0x5A5A;

class RegistryValues : public testreg::UserKeyFixture {};
} // namespace

TEST_F(RegistryValues, ReadGivesTheDefaultForAnythingButAFourByteDword)
{
    const std::uint64_t eight = 0x0000000100000007ull;
    const struct {
        const char* name;
        DWORD type;
        std::string bytes;
        DWORD expected;
    } cases[] = {
        {"dword 0", REG_DWORD, std::string("\0\0\0\0", 4), 0},
        {"dword 7", REG_DWORD, std::string("\x07\0\0\0", 4), 7},
        {"dword all ones", REG_DWORD, std::string("\xFF\xFF\xFF\xFF", 4), 0xFFFFFFFF},
        {"dword of 2 bytes", REG_DWORD, std::string("\x07\0", 2), kDefault},
        {"dword of 8 bytes", REG_DWORD, std::string(reinterpret_cast<const char*>(&eight), 8), kDefault},
        {"empty dword", REG_DWORD, std::string(), kDefault},
        {"qword", REG_QWORD, std::string(reinterpret_cast<const char*>(&eight), 8), kDefault},
        {"big-endian dword", REG_DWORD_BIG_ENDIAN, std::string("\0\0\0\x07", 4), kDefault},
        {"binary of 4 bytes", REG_BINARY, std::string("\x07\0\0\0", 4), kDefault},
        {"string", REG_SZ, std::string("1\0\0\0", 4), kDefault},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(testreg::SetRaw(HKEY_CURRENT_USER, kKey, L"Value", c.type, c.bytes.data(),
                                    static_cast<DWORD>(c.bytes.size())));
        EXPECT_EQ(ReadRegistryDWORD(HKEY_CURRENT_USER, kKey, L"Value", kDefault), c.expected);
    }
}

TEST_F(RegistryValues, ReadOfAMissingKeyOrValueGivesTheDefault)
{
    EXPECT_EQ(ReadRegistryDWORD(HKEY_CURRENT_USER, kKey, L"Value", kDefault), kDefault);
    ASSERT_TRUE(testreg::SetDword(HKEY_CURRENT_USER, kKey, L"Other", 1));
    EXPECT_EQ(ReadRegistryDWORD(HKEY_CURRENT_USER, kKey, L"Value", kDefault), kDefault);
    EXPECT_EQ(ReadRegistryDWORD(reinterpret_cast<HKEY>(std::intptr_t{0x1234}), kKey, L"Value", 9), 9u);
}

TEST_F(RegistryValues, WriteCreatesTheWholeMissingPath)
{
    const wchar_t deep[] = L"SOFTWARE\\Quorl\\Tests\\A\\B\\C";
    EXPECT_TRUE(WriteRegistryDWORD(HKEY_CURRENT_USER, deep, L"Count", 42));
    const auto stored = testreg::TypeAndSize(HKEY_CURRENT_USER, deep, L"Count");
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(stored->first, static_cast<DWORD>(REG_DWORD));
    EXPECT_EQ(stored->second, 4u);
    EXPECT_EQ(ReadRegistryDWORD(HKEY_CURRENT_USER, deep, L"Count", kDefault), 42u);
}

TEST_F(RegistryValues, WriteReplacesAValueOfAnotherType)
{
    ASSERT_TRUE(testreg::SetString(HKEY_CURRENT_USER, kKey, L"Value", L"1"));
    EXPECT_TRUE(WriteRegistryDWORD(HKEY_CURRENT_USER, kKey, L"Value", 0));
    EXPECT_EQ(ReadRegistryDWORD(HKEY_CURRENT_USER, kKey, L"Value", kDefault), 0u);
}

TEST_F(RegistryValues, WriteReportsFailureWhenNothingWasWritten)
{
    // No key to create the path under.
    EXPECT_FALSE(WriteRegistryDWORD(reinterpret_cast<HKEY>(std::intptr_t{0x1234}), kKey, L"V", 1));
    // The key opens, but the value name is beyond what the registry accepts.
    const std::wstring overlong(20000, L'n');
    EXPECT_FALSE(WriteRegistryDWORD(HKEY_CURRENT_USER, kKey, overlong.c_str(), 1));
    EXPECT_FALSE(testreg::TypeAndSize(HKEY_CURRENT_USER, kKey, overlong.c_str()).has_value());
}
