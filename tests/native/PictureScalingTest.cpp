#include "presentation/PictureScaling.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace {
constexpr std::uint32_t kBlue = 0x00204080;
constexpr std::uint32_t kWhite = 0x00FFFFFF;
constexpr std::uint32_t kBlack = 0x00000000;

// The bilinear blend written out channel by channel, with every row and column blended: what the
// scaling must give whatever short cuts it takes.
std::uint32_t PlainBilinear(const std::vector<std::uint32_t>& source, int width, int height, int targetWidth,
                            int targetHeight, int x, int y)
{
    constexpr std::int64_t one = 1 << 16;
    const auto sample = [&](int i, int length, int targetLength, int& first, int& second) {
        const std::int64_t centre = std::clamp<std::int64_t>(
            (static_cast<std::int64_t>(2 * i + 1) * length * one) / (2 * targetLength) - one / 2, 0,
            (length - 1) * one);
        first = static_cast<int>(centre / one);
        second = std::min(first + 1, length - 1);
        return centre % one;
    };
    int x0 = 0, x1 = 0, y0 = 0, y1 = 0;
    const std::int64_t wx = sample(x, width, targetWidth, x0, x1);
    const std::int64_t wy = sample(y, height, targetHeight, y0, y1);
    const auto blend = [&](std::int64_t a, std::int64_t b, std::int64_t w) {
        return (a * (one - w) + b * w + one / 2) / one;
    };
    std::uint32_t out = 0;
    for (int shift = 0; shift < 32; shift += 8)
    {
        const auto at = [&](int px, int py) {
            return static_cast<std::int64_t>((source[static_cast<std::size_t>(py * width + px)] >> shift) & 0xFF);
        };
        const std::int64_t top = blend(at(x0, y0), at(x1, y0), wx);
        const std::int64_t bottom = blend(at(x0, y1), at(x1, y1), wx);
        out |= static_cast<std::uint32_t>(blend(top, bottom, wy)) << shift;
    }
    return out;
}
} // namespace

TEST(PictureScaling, KeepsAUniformPictureUniformAtEverySize)
{
    const struct {
        int width, height, targetWidth, targetHeight;
    } cases[] = {{1, 1, 5, 3}, {388, 301, 388, 301}, {388, 301, 582, 451}, {388, 301, 291, 226}, {3, 2, 1, 1}};
    for (const auto& c : cases)
    {
        const std::vector<std::uint32_t> source(static_cast<std::size_t>(c.width * c.height), kBlue);
        const std::vector<std::uint32_t> scaled =
            ScalePicture(source, c.width, c.height, c.targetWidth, c.targetHeight);
        ASSERT_EQ(scaled.size(), static_cast<std::size_t>(c.targetWidth * c.targetHeight)) << c.targetWidth;
        EXPECT_EQ(scaled, std::vector<std::uint32_t>(scaled.size(), kBlue)) << c.targetWidth << "x" << c.targetHeight;
    }
}

TEST(PictureScaling, KeepsThePictureAtItsOwnSizeAndItsCornersWhenEnlarged)
{
    const std::vector<std::uint32_t> source = {kBlack, kWhite, kBlue, kWhite, kBlack, kBlue};
    EXPECT_EQ(ScalePicture(source, 3, 2, 3, 2), source);
    const std::vector<std::uint32_t> enlarged = ScalePicture(source, 3, 2, 9, 6);
    EXPECT_EQ(enlarged.front(), kBlack);
    EXPECT_EQ(enlarged[8], kBlue);
    EXPECT_EQ(enlarged[45], kWhite);
    EXPECT_EQ(enlarged.back(), kBlue);
}

TEST(PictureScaling, BlendsNeighboursChannelByChannel)
{
    // Halfway between black and white every channel is mid grey; no channel spills into the next.
    const std::vector<std::uint32_t> scaled = ScalePicture({kBlack, kWhite}, 2, 1, 4, 1);
    ASSERT_EQ(scaled.size(), 4u);
    EXPECT_EQ(scaled[0], kBlack);
    EXPECT_EQ(scaled[1], 0x00404040u);
    EXPECT_EQ(scaled[2], 0x00BFBFBFu);
    EXPECT_EQ(scaled[3], kWhite);
}

TEST(PictureScaling, RefusesSizesThatDoNotFit)
{
    const std::vector<std::uint32_t> four(4, kBlue);
    EXPECT_TRUE(ScalePicture(four, 2, 2, 0, 3).empty());
    EXPECT_TRUE(ScalePicture(four, 3, 2, 4, 4).empty());
    EXPECT_TRUE(ScalePicture(four, -2, -2, 4, 4).empty());
    EXPECT_TRUE(ScalePicture({}, 0, 0, 4, 4).empty());
}

TEST(PictureScaling, GivesThePlainBilinearBlendPixelForPixelInEveryDirection)
{
    // Every channel busy, the alpha byte included, so that a blend leaking between channels shows.
    constexpr int width = 7, height = 5;
    std::vector<std::uint32_t> source;
    std::uint32_t seed = 0x9E3779B9u;
    for (int i = 0; i < width * height; ++i)
    {
        seed = seed * 1664525u + 1013904223u;
        source.push_back(i % 6 == 0 ? 0xFFFFFFFFu : seed);
    }
    const struct {
        int targetWidth, targetHeight;
    } cases[] = {{11, 5}, {4, 5}, {7, 9}, {7, 3}, {13, 8}, {3, 2}, {7, 5}, {8, 5}};
    for (const auto& c : cases)
    {
        const std::vector<std::uint32_t> scaled = ScalePicture(source, width, height, c.targetWidth, c.targetHeight);
        ASSERT_EQ(scaled.size(), static_cast<std::size_t>(c.targetWidth * c.targetHeight));
        for (int y = 0; y < c.targetHeight; ++y)
        {
            for (int x = 0; x < c.targetWidth; ++x)
                ASSERT_EQ(scaled[static_cast<std::size_t>(y * c.targetWidth + x)],
                          PlainBilinear(source, width, height, c.targetWidth, c.targetHeight, x, y))
                    << c.targetWidth << "x" << c.targetHeight << " at " << x << "," << y;
        }
    }
}

TEST(PictureScaling, ReadsEachSourceRowOnceWhenReadARowAtATime)
{
    // Enlarging blends two rows into each target row, reducing skips some, equal heights take one each.
    const struct {
        int height, targetHeight;
    } cases[] = {{5, 13}, {9, 4}, {6, 6}, {1, 3}};
    for (const auto& c : cases)
    {
        std::vector<int> reads(static_cast<std::size_t>(c.height), 0);
        const std::vector<std::uint32_t> scaled = ScalePictureRows(
            [&](int y, std::uint32_t* row) {
                ++reads[static_cast<std::size_t>(y)];
                std::fill(row, row + 3, static_cast<std::uint32_t>(y) * 0x010101u);
            },
            3, c.height, 5, c.targetHeight);
        ASSERT_EQ(scaled.size(), static_cast<std::size_t>(5 * c.targetHeight)) << c.height;
        EXPECT_EQ(*std::max_element(reads.begin(), reads.end()), 1) << c.height << " to " << c.targetHeight;
        // The first and last rows always show.
        EXPECT_EQ(reads.front(), 1);
        EXPECT_EQ(reads.back(), 1);
    }
    EXPECT_TRUE(ScalePictureRows(nullptr, 3, 3, 5, 5).empty());
}
