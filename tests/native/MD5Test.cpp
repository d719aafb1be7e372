#include "advertising/MD5.h"

#include "TextCases.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace {
// The test suite of RFC 1321, appendix A.5.
const struct {
    const char* message;
    const char* digest;
} kRfc1321Suite[] = {
    {"", "d41d8cd98f00b204e9800998ecf8427e"},
    {"a", "0cc175b9c0f1b6a831c399e269772661"},
    {"abc", "900150983cd24fb0d6963f7d28e17f72"},
    {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
    {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
    {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "d174ab98d277d9f5a5611c2c9f419d9f"},
    {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
     "57edf4a22be3c955ac49da2e2107b67a"},
};

std::string HexOf(const void* bytes, std::size_t length)
{
    char text[kMD5HexSize];
    std::memset(text, '#', sizeof text);
    MD5Hex(bytes, length, text);
    return std::string(text, strnlen(text, sizeof text));
}

std::string HexOfDigest(const std::uint8_t (&digest)[kMD5DigestSize])
{
    std::string hex;
    for (const std::uint8_t byte : digest)
    {
        char two[3];
        std::snprintf(two, sizeof two, "%02x", byte);
        hex += two;
    }
    return hex;
}

std::vector<std::uint8_t> Pattern(std::size_t size)
{
    std::vector<std::uint8_t> bytes(size);
    for (std::size_t i = 0; i < size; ++i)
        bytes[i] = static_cast<std::uint8_t>((i * 131 + 7) ^ (i >> 8));
    return bytes;
}
} // namespace

TEST(MD5, HexOfTheRfc1321SuiteInLowerCase)
{
    for (const auto& c : kRfc1321Suite)
    {
        SCOPED_TRACE(c.message);
        EXPECT_EQ(HexOf(c.message, std::strlen(c.message)), c.digest);
    }
}

TEST(MD5, InputInPiecesOfAnySizeGivesTheSameDigest)
{
    const auto& longest = kRfc1321Suite[6];
    const std::size_t length = std::strlen(longest.message);
    for (std::size_t piece = 1; piece <= length; ++piece)
    {
        SCOPED_TRACE("piece " + std::to_string(piece));
        MD5Context context;
        MD5Init(&context);
        for (std::size_t at = 0; at < length; at += piece)
            MD5Update(&context, longest.message + at, std::min(piece, length - at));
        std::uint8_t digest[kMD5DigestSize];
        MD5Final(digest, &context);
        EXPECT_EQ(HexOfDigest(digest), longest.digest);
    }
}

TEST(MD5, HexWithNullPointersWritesNothing)
{
    char text[kMD5HexSize] = "untouched";
    MD5Hex(nullptr, 3, text);
    EXPECT_STREQ(text, "untouched");
    MD5Hex("abc", 3, nullptr); // must not fail
    MD5FileHex(nullptr, text);
    EXPECT_STREQ(text, "untouched");
}

class MD5File : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_dir = std::filesystem::temp_directory_path() /
                ("md5file-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                 std::to_string(reinterpret_cast<std::uintptr_t>(this)));
        std::filesystem::create_directories(m_dir);
    }
    void TearDown() override { std::filesystem::remove_all(m_dir); }

    std::string Write(const std::vector<std::uint8_t>& bytes)
    {
        const std::string path = (m_dir / ("f" + std::to_string(bytes.size()))).string();
        std::FILE* file = std::fopen(path.c_str(), "wb");
        EXPECT_NE(file, nullptr);
        if (file != nullptr)
        {
            if (!bytes.empty())
            {
                EXPECT_EQ(std::fwrite(bytes.data(), 1, bytes.size(), file), bytes.size());
            }
            std::fclose(file);
        }
        return path;
    }

    std::filesystem::path m_dir;
};

TEST_F(MD5File, DigestEqualsTheDigestOfTheSameBytesAcrossReadBlocks)
{
    // Around the 64-byte block of the digest and the 16,384-byte read block of the file.
    for (const std::size_t size : {0u, 1u, 56u, 64u, 16383u, 16384u, 16385u, 32768u, 40000u})
    {
        SCOPED_TRACE("size " + std::to_string(size));
        const std::vector<std::uint8_t> bytes = Pattern(size);
        const std::string path = Write(bytes);
        char text[kMD5HexSize] = {};
        MD5FileHex(path.c_str(), text);
        // An empty vector may have no storage: its digest is that of the empty message.
        EXPECT_EQ(std::string(text), bytes.empty() ? HexOf("", 0) : HexOf(bytes.data(), bytes.size()));
    }
}

TEST_F(MD5File, MissingFileWritesNothing)
{
    char text[kMD5HexSize] = "untouched";
    MD5FileHex((m_dir / "missing").string().c_str(), text);
    EXPECT_STREQ(text, "untouched");
}

TEST_F(MD5File, UnreadablePathWritesNothing)
{
    // A directory opens on some systems but every read fails.
    char text[kMD5HexSize] = "untouched";
    MD5FileHex(m_dir.string().c_str(), text);
    EXPECT_STREQ(text, "untouched");
}

TEST(BytesToHexString, EachCharacterGivesItsLowByteInUpperCase)
{
    const TextCase cases[] = {
        {L"", L""},
        {L"abc", L"616263"},
        {L"\x00ff\x0100\x1234", L"FF0034"},    // above 255 only the low byte counts
        {std::wstring(L"a\0z", 3), L"61007A"}, // an embedded null is a character like any other
        {L"\n\xfffe", L"0AFE"},
    };
    ExpectEachConverts(cases, BytesToHexString);
}
