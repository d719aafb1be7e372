#include "ui/LinkSizing.h"

#include <gtest/gtest.h>

#include <string>

namespace {
struct SizingCase {
    const char* name;
    std::uint32_t bits;
    LinkRect expected;
};

// A text 40 x 13 in a first rectangle 100 x 30 at (10, 20).
constexpr LinkRect kFirst = {10, 20, 110, 50};
constexpr int kWidth = 40;
constexpr int kHeight = 13;
} // namespace

TEST(SizeLinkButton, TheAlignmentPlacesTheTextWithAPixelAround)
{
    const SizingCase cases[] = {
        // Vertical centring moves top and bottom by (30 - 13) / 2 = 8, then the margin.
        {"left, vcenter", kLinkAlignLeft | kLinkAlignVCenter, {9, 27, 51, 43}},
        {"center, vcenter", kLinkAlignCenter | kLinkAlignVCenter, {39, 27, 81, 43}},
        {"right, top", kLinkAlignRight | kLinkAlignTop, {69, 19, 111, 34}},
        {"left, bottom", kLinkAlignLeft | kLinkAlignBottom, {9, 36, 51, 51}},
        {"vertical only", kLinkAlignVCenter, {9, 27, 111, 43}},
        {"horizontal only", kLinkAlignLeft, {9, 19, 51, 51}},
        {"nothing", 0, kFirst},
    };
    for (const SizingCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(SizeLinkButton(kFirst, c.bits, kWidth, kHeight), c.expected);
    }
    // A text wider than the rectangle grows it about the centre.
    EXPECT_EQ(SizeLinkButton(kFirst, kLinkAlignCenter, 120, kHeight), (LinkRect{-1, 19, 121, 51}));
}

TEST(SizeLinkStatic, CentredStylesTakeTheTextSizeOthersOnlyGrow)
{
    const SizingCase cases[] = {
        {"left", 0, {10, 20, 110, 50}},
        {"right keeps its right edge", kLinkStaticRight, {10, 20, 110, 50}},
        {"center", kLinkStaticCenter, {40, 20, 80, 33}},
        {"center image", kLinkStaticCenterImage, {10, 28, 50, 42}},
        {"both", kLinkStaticCenter | kLinkStaticCenterImage, {40, 28, 80, 42}},
        {"right, center image", kLinkStaticRight | kLinkStaticCenterImage, {70, 28, 110, 42}},
    };
    for (const SizingCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(SizeLinkStatic(kFirst, c.bits, kWidth, kHeight), c.expected);
    }
    // A longer, taller text grows the window: left-aligned to the right, right-aligned to the left.
    EXPECT_EQ(SizeLinkStatic(kFirst, 0, 150, 40), (LinkRect{10, 20, 160, 60}));
    EXPECT_EQ(SizeLinkStatic(kFirst, kLinkStaticRight, 150, 40), (LinkRect{-40, 20, 110, 60}));
}
