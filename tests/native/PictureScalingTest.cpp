#include "presentation/PictureScaling.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {
constexpr std::uint32_t kBlue = 0x00204080;
constexpr std::uint32_t kWhite = 0x00FFFFFF;
constexpr std::uint32_t kBlack = 0x00000000;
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
