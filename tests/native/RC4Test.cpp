#include "advertising/RC4.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {
std::vector<std::uint16_t> Units(const std::string& text, std::uint16_t highByte)
{
    std::vector<std::uint16_t> units;
    for (const unsigned char ch : text)
        units.push_back(static_cast<std::uint16_t>(highByte << 8 | ch));
    return units;
}
} // namespace

TEST(RC4Crypt16, KnownKeystreamsOnTheLowBytesOnly)
{
    // Published RC4 vectors; the key's and the data's high bytes must not matter or change.
    const struct {
        std::string key;
        std::string plain;
        std::vector<std::uint8_t> cipher;
    } cases[] = {
        {"Key", "Plaintext", {0xBB, 0xF3, 0x16, 0xE8, 0xD9, 0x40, 0xAF, 0x0A, 0xD3}},
        {"Wiki", "pedia", {0x10, 0x21, 0xBF, 0x04, 0x20}},
        {"Secret",
         "Attack at dawn",
         {0x45, 0xA0, 0x1F, 0x64, 0x5F, 0xC3, 0x5B, 0x38, 0x35, 0x52, 0x54, 0x4B, 0x9B, 0xF5}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.key);
        for (const std::uint16_t high : {0x00, 0x12, 0xFF})
        {
            const std::vector<std::uint16_t> key = Units(c.key, static_cast<std::uint16_t>(high ^ 0x5A));
            std::vector<std::uint16_t> data = Units(c.plain, high);
            RC4Crypt16Units(data.data(), data.size(), key.data(), key.size());
            ASSERT_EQ(data.size(), c.cipher.size());
            for (std::size_t n = 0; n < data.size(); ++n)
                EXPECT_EQ(data[n], static_cast<std::uint16_t>(high << 8 | c.cipher[n])) << "unit " << n;
        }
    }
}

TEST(RC4Crypt16, TwiceWithTheSameKeyGivesBackTheInput)
{
    const std::vector<std::uint16_t> key = Units("a key of some length", 0x30);
    std::vector<std::uint16_t> data;
    for (unsigned n = 0; n < 1000; ++n)
        data.push_back(static_cast<std::uint16_t>(n * 977));
    const std::vector<std::uint16_t> original = data;
    RC4Crypt16Units(data.data(), data.size(), key.data(), key.size());
    EXPECT_NE(data, original);
    RC4Crypt16Units(data.data(), data.size(), key.data(), key.size());
    EXPECT_EQ(data, original);
}

TEST(RC4Crypt16, NoUnitsOrNoKeyChangesNothing)
{
    const std::vector<std::uint16_t> key = Units("Key", 0);
    std::vector<std::uint16_t> data = Units("Plaintext", 0);
    const std::vector<std::uint16_t> original = data;
    RC4Crypt16Units(data.data(), 0, key.data(), key.size());
    RC4Crypt16Units(data.data(), data.size(), key.data(), 0);
    RC4Crypt16Units(data.data(), data.size(), static_cast<const std::uint16_t*>(nullptr), 3);
    RC4Crypt16Units(static_cast<std::uint16_t*>(nullptr), 5, key.data(), key.size());
    EXPECT_EQ(data, original);
}
