#include "ui/ThemeTables.h"

#include <gtest/gtest.h>

#include <string>

TEST(ThemeClassTable, LookupTakesTheFirstMatchingRowAndStopsAtTheEnd)
{
    const struct {
        int id;
        const wchar_t* classList; // null: no row
        int part;
    } cases[] = {
        {1, L"OkButton;Button", 1},
        {2, L"WINDOW", 20},
        {3, L"TOOLBAR", 1},
        {0, nullptr, 0}, // the terminating row is no row
        {4, nullptr, 0},
        {-1, nullptr, 0},
    };
    for (const auto& c : cases)
    {
        const wchar_t* found = FindThemeClassList(c.id);
        if (c.classList == nullptr)
            EXPECT_EQ(found, nullptr) << "id " << c.id;
        else
            EXPECT_EQ(std::wstring(found != nullptr ? found : L"(null)"), c.classList) << "id " << c.id;
        EXPECT_EQ(ThemePartIdForClass(c.id), c.part) << "id " << c.id;
    }
    EXPECT_EQ(ThemeClassTable[3].id, 0);
    EXPECT_EQ(ThemeClassTable[3].classList, nullptr);
}

TEST(ThemeStateMap, DrawStatesMapToPushButtonStates)
{
    // 1 normal, 2 hot, 3 pressed, 4 disabled, 5 defaulted.
    const struct {
        int drawState;
        int themeState;
    } cases[] = {
        {0, 0}, {1, 3}, {2, 2},  {3, 4},  {4, 5},  {5, 1},  {6, 3},  {7, 2},
        {8, 4}, {9, 1}, {10, 3}, {11, 2}, {12, 4}, {13, 0}, {-1, 0}, {1000, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ThemeStateForDrawState(c.drawState), c.themeState) << "draw state " << c.drawState;
}

TEST(ThemingVersion, VisualStylesStartWithVersion5_1)
{
    const struct {
        unsigned major, minor;
        bool styles;
    } cases[] = {
        {4, 10, false}, {5, 0, false}, {5, 1, true}, {5, 2, true}, {6, 0, true}, {6, 1, true}, {10, 0, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsVisualStylesVersion(c.major, c.minor), c.styles) << c.major << "." << c.minor;
}
