#include "ui/ThemeButtonLayout.h"
#include "ui/ThemeTables.h"

#include <gtest/gtest.h>

#include <ostream>

static std::ostream& operator<<(std::ostream& out, const LayoutRect& r)
{
    return out << "{" << r.left << "," << r.top << "," << r.right << "," << r.bottom << "}";
}

TEST(ThemeButtonState, DisabledWinsThenPressedThenHotThenDefault)
{
    const struct {
        bool isDefault, selected, checked, hot, disabled;
        int state;
    } cases[] = {
        {false, false, false, false, false, kDrawStateNormal},
        {true, false, false, false, false, kDrawStateDefault},
        {false, true, false, false, false, kDrawStatePressed},
        {false, false, true, false, false, kDrawStatePressed}, // checked toggle, not selected
        {false, false, false, true, false, kDrawStateHot},
        {true, false, false, true, false, kDrawStateHot},
        {false, true, false, true, false, kDrawStatePressed}, // pressed and hot
        {true, true, false, false, false, kDrawStatePressed},
        {true, false, false, false, true, kDrawStateDisabled}, // disabled default
        {false, true, true, true, true, kDrawStateDisabled},
    };
    for (const auto& c : cases)
    {
        const ThemeButtonPaintFlags flags{c.isDefault, c.selected, c.checked, c.hot, c.disabled};
        EXPECT_EQ(ComputeThemeButtonDrawState(flags), c.state)
            << "default " << c.isDefault << " selected " << c.selected << " checked " << c.checked << " hot " << c.hot
            << " disabled " << c.disabled;
    }
}

TEST(ThemeButtonLayout, FocusInsetIsAQuarterOfTheShortSideUpToThree)
{
    const struct {
        int width, height, inset;
    } cases[] = {{100, 10, 2}, {100, 40, 3}, {100, 12, 3}, {100, 11, 2}, {3, 40, 0}, {0, 0, 0}, {7, 7, 1}};
    for (const auto& c : cases)
        EXPECT_EQ(FocusRectInset(c.width, c.height), c.inset) << c.width << " x " << c.height;
}

TEST(ThemeButtonLayout, ImageAndTextPlacement)
{
    const LayoutRect client{0, 0, 100, 30};
    const LayoutSize image{24, 24};
    const LayoutSize text{40, 13};
    const struct {
        const char* name;
        bool hasImage, hasText, onRight, hideCramped;
        LayoutSize textSize;
        LayoutRect image, text;
    } cases[] = {
        {"image left of text", true, true, false, false, text, {4, 3, 28, 27}, {36, 8, 76, 21}},
        {"image right of text", true, true, true, false, text, {72, 3, 96, 27}, {24, 8, 64, 21}},
        {"text alone is centred", false, true, false, false, text, {}, {30, 8, 70, 21}},
        {"image alone is centred", true, false, false, false, text, {38, 3, 62, 27}, {}},
        {"cramped text is hidden", true, true, false, true, {65, 13}, {38, 3, 62, 27}, {}},
        {"cramped text on the right is hidden", true, true, true, true, {65, 13}, {38, 3, 62, 27}, {}},
        {"text that just fits stays", true, true, false, true, {64, 13}, {4, 3, 28, 27}, {36, 8, 100, 21}},
        {"text that just fits on the left stays", true, true, true, true, {64, 13}, {72, 3, 96, 27}, {0, 8, 64, 21}},
        {"cramped text kept without the flag", true, true, false, false, {65, 13}, {4, 3, 28, 27}, {36, 8, 101, 21}},
        {"hiding needs an image", false, true, false, true, {120, 13}, {}, {-10, 8, 110, 21}},
    };
    for (const auto& c : cases)
    {
        ThemeButtonLayoutInput in;
        in.client = client;
        in.hasImage = c.hasImage;
        in.image = image;
        in.hasText = c.hasText;
        in.text = c.textSize;
        in.imageOnRight = c.onRight;
        in.hideCrampedText = c.hideCramped;
        const ThemeButtonLayout out = LayOutThemeButton(in);
        EXPECT_EQ(out.image, c.image) << c.name;
        EXPECT_EQ(out.text, c.text) << c.name;
        EXPECT_EQ(out.showText, !c.text.IsEmpty()) << c.name;
    }
}

TEST(ThemeButtonLayout, CentringRoundsTowardsMinusInfinity)
{
    ThemeButtonLayoutInput in;
    in.client = {10, 20, 31, 31}; // 21 x 11
    in.hasImage = true;
    in.image = {24, 24}; // wider and higher than the client
    const ThemeButtonLayout out = LayOutThemeButton(in);
    EXPECT_EQ(out.image, (LayoutRect{8, 13, 32, 37}));
}
