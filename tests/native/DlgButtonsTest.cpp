#include "presentation/OfferText.h"
#include "ui/DlgButtonLayout.h"
#include "ui/DlgButtonTable.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

static std::ostream& operator<<(std::ostream& out, const LayoutRect& r)
{
    return out << "{" << r.left << "," << r.top << "," << r.right << "," << r.bottom << "}";
}

namespace {

std::vector<DlgButtonInfo> ButtonTable()
{
    const DlgButtonInfo* table = nullptr;
    int count = 0;
    GetDlgButtonTable(&table, &count);
    return {table, table + count};
}

} // namespace

TEST(DlgButtonTable, EachFlagIsOneBitAndNamesOneControlWithItsGlyphs)
{
    const std::vector<DlgButtonInfo> table = ButtonTable();
    ASSERT_EQ(table.size(), 9u);
    std::set<std::uint32_t> controls;
    std::uint32_t previous = 0;
    for (const DlgButtonInfo& row : table)
    {
        SCOPED_TRACE("flag " + std::to_string(row.flag));
        EXPECT_EQ(row.flag & (row.flag - 1), 0u) << "one bit";
        EXPECT_GT(row.flag, previous) << "ascending";
        previous = row.flag;
        EXPECT_TRUE(controls.insert(row.controlId).second) << "control " << row.controlId << " twice";
        EXPECT_NE(row.bitmapId, 0u);
        EXPECT_NE(row.disabledBitmapId, row.bitmapId);
        const DlgButtonInfo& found = FindDlgButtonRow(row.flag);
        EXPECT_EQ(found.controlId, row.controlId);
        EXPECT_EQ(found.bitmapId, row.bitmapId);
    }
}

TEST(DlgButtonTable, LookUpByFlag)
{
    const struct {
        std::uint32_t flag;
        std::uint32_t control, bitmap, disabled;
    } cases[] = {
        {DlgButtonInstall, 1023, 121, 0},
        {DlgButtonCancel, 1056, 106, 107},
        {DlgButtonClose, 1057, 106, 107}, // Close wears Cancel's glyphs
        {DlgButtonOK, 1, 113, 114},
        {DlgButtonBuyNow, 1006, 104, 0},
        {0, 1008, 111, 112},     // no flag: the first row (Next)
        {32, 1008, 111, 112},    // a bit no button has
        {0x104, 1008, 111, 112}, // a mask of two is not a flag
    };
    for (const auto& c : cases)
    {
        const DlgButtonInfo& row = FindDlgButtonRow(c.flag);
        EXPECT_EQ(row.controlId, c.control) << "flag " << c.flag;
        EXPECT_EQ(row.bitmapId, c.bitmap) << "flag " << c.flag;
        EXPECT_EQ(row.disabledBitmapId, c.disabled) << "flag " << c.flag;
    }
}

TEST(GenericAdverMessageTable, RowsAndTheDefaultForEveryOtherId)
{
    std::uint32_t known = 0;
    for (const DlgButtonInfo& row : ButtonTable())
        known |= row.flag;
    for (const GenericAdverMessageInfo& row : GenericAdverMessageTable)
    {
        SCOPED_TRACE("message " + std::to_string(row.id));
        EXPECT_EQ(&GetGenericAdverMessageInfo(row.id), &row);
        EXPECT_EQ(row.buttons & ~known, 0u) << "only buttons of the table";
        EXPECT_NE(row.banner, 0u);
        if (row.neverShowAgainValue != nullptr)
        {
            EXPECT_NE(std::wstring(row.neverShowAgainValue), L"");
        }
    }
    const GenericAdverMessageInfo& fallback = GenericAdverMessageTable[0];
    EXPECT_EQ(fallback.id, -1);
    EXPECT_EQ(fallback.buttons, 0u);
    EXPECT_EQ(fallback.neverShowAgainValue, nullptr);
    for (const std::int32_t id : {0, 1, 3, -2, 0x7FFFFFFF})
    {
        EXPECT_EQ(&GetGenericAdverMessageInfo(id), &fallback) << "id " << id;
    }
    const GenericAdverMessageInfo& mobile = GetGenericAdverMessageInfo(2);
    EXPECT_EQ(mobile.buttons, static_cast<std::uint32_t>(DlgButtonInstall | DlgButtonCancel));
    ASSERT_NE(mobile.neverShowAgainValue, nullptr);
    EXPECT_EQ(std::wstring(mobile.neverShowAgainValue), L"AdverDlg2");
}

TEST(ButtonsOverlap, SharingAPixelOrBeingEqual)
{
    const struct {
        const char* what;
        LayoutRect a, b;
        bool overlap;
    } cases[] = {
        {"identical", {10, 10, 50, 30}, {10, 10, 50, 30}, true},
        {"identical and empty", {10, 10, 10, 10}, {10, 10, 10, 10}, true},
        {"touching at the right edge", {10, 10, 50, 30}, {50, 10, 90, 30}, false},
        {"touching at the bottom edge", {10, 10, 50, 30}, {10, 30, 50, 60}, false},
        {"touching at a corner", {10, 10, 50, 30}, {50, 30, 90, 60}, false},
        {"one column shared", {10, 10, 50, 30}, {49, 10, 90, 30}, true},
        {"b inside a", {0, 0, 100, 100}, {10, 10, 20, 20}, true},
        {"a inside b", {10, 10, 20, 20}, {0, 0, 100, 100}, true},
        {"crossing like a plus sign", {40, 0, 60, 100}, {0, 40, 100, 60}, true},
        {"crossing the other way", {0, 40, 100, 60}, {40, 0, 60, 100}, true},
        {"apart", {0, 0, 10, 10}, {20, 20, 30, 30}, false},
        {"reversed edges are normalised", {50, 30, 10, 10}, {40, 25, 45, 20}, true},
        {"reversed and touching", {50, 30, 10, 10}, {90, 10, 50, 30}, false},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(ButtonsOverlap(c.a, c.b), c.overlap) << c.what << ": " << c.a << " " << c.b;
    }
}

TEST(ButtonRowNeedsLayout, ForcedOrTwoButtonsOfDifferentFlagsOverlap)
{
    const LayoutRect left = {10, 10, 50, 30}, right = {60, 10, 100, 30}, onLeft = {20, 10, 60, 30};
    const struct {
        const char* what;
        std::vector<RowButton> buttons;
        bool force;
        bool needed;
    } cases[] = {
        {"apart", {{1, left}, {2, right}}, false, false},
        {"apart but forced", {{1, left}, {2, right}}, true, true},
        {"nothing but forced", {}, true, true},
        {"overlapping", {{1, left}, {2, onLeft}}, false, true},
        {"overlapping, later pair", {{1, right}, {2, left}, {4, onLeft}}, false, true},
        {"one flag twice", {{1, left}, {1, left}}, false, false},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(ButtonRowNeedsLayout(c.buttons, c.force), c.needed) << c.what;
    }
}

TEST(PlaceButtonRow, FromTheRightBottomAlignedElevenApart)
{
    // The outer window rectangle in client coordinates: the frame reaches past the client area.
    const LayoutRect dialog = {-3, -22, 403, 303};
    using Placed = std::vector<std::optional<LayoutRect>>;
    const struct {
        const char* what;
        std::vector<LayoutRect> buttons;
        Placed expected;
    } cases[] = {
        {"one", {{0, 0, 80, 25}}, {LayoutRect{302, 265, 382, 290}}},
        {"three of different sizes",
         {{5, 5, 85, 30}, {0, 0, 60, 20}, {100, 100, 200, 130}},
         {LayoutRect{302, 265, 382, 290}, LayoutRect{231, 270, 291, 290}, LayoutRect{120, 260, 220, 290}}},
        // 302 - 11 - 300 = -9 is not right of -3: it stays, and the next goes beside the last that moved.
        {"one past the left edge",
         {{0, 0, 80, 25}, {0, 0, 300, 25}, {0, 0, 50, 25}},
         {LayoutRect{302, 265, 382, 290}, std::nullopt, LayoutRect{241, 265, 291, 290}}},
        {"exactly on the left edge stays", {{0, 0, 386, 25}}, {std::nullopt}},
        {"one pixel right of it moves", {{0, 0, 384, 25}}, {LayoutRect{-2, 265, 382, 290}}},
        {"too high for the dialog", {{0, 0, 80, 400}}, {std::nullopt}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        const Placed placed = PlaceButtonRow(c.buttons, dialog);
        ASSERT_EQ(placed.size(), c.expected.size());
        for (std::size_t i = 0; i < placed.size(); ++i)
        {
            ASSERT_EQ(placed[i].has_value(), c.expected[i].has_value()) << "button " << i;
            if (placed[i])
            {
                EXPECT_EQ(*placed[i], *c.expected[i]) << "button " << i << ": " << *placed[i];
            }
        }
    }
}
