#include "ui/DlgButtonLayout.h"

#include <utility>

namespace {

LayoutRect Normalised(LayoutRect r) noexcept
{
    if (r.left > r.right)
        std::swap(r.left, r.right);
    if (r.top > r.bottom)
        std::swap(r.top, r.bottom);
    return r;
}

} // namespace

bool ButtonsOverlap(LayoutRect a, LayoutRect b) noexcept
{
    a = Normalised(a);
    b = Normalised(b);
    if (a == b)
        return true;
    // Checking only corners misses two rectangles that cross like a plus sign.
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

bool ButtonRowNeedsLayout(const std::vector<RowButton>& buttons, bool force)
{
    if (force)
        return true;
    for (std::size_t i = 0; i < buttons.size(); ++i)
    {
        for (std::size_t j = i + 1; j < buttons.size(); ++j)
        {
            if (buttons[i].flag != buttons[j].flag && ButtonsOverlap(buttons[i].rect, buttons[j].rect))
                return true;
        }
    }
    return false;
}

std::vector<std::optional<LayoutRect>> PlaceButtonRow(const std::vector<LayoutRect>& buttons, LayoutRect dialog)
{
    std::vector<std::optional<LayoutRect>> placed;
    placed.reserve(buttons.size());
    // The first reference is a point; afterwards the last button that moved.
    const int startX = dialog.right - kButtonRowRightMargin;
    LayoutRect reference = {startX, 0, startX, dialog.bottom - kButtonRowBottomMargin};
    for (const LayoutRect& button : buttons)
    {
        LayoutRect moved;
        moved.right = reference.left - kButtonRowGap;
        moved.left = moved.right - button.Width();
        moved.bottom = reference.bottom;
        moved.top = moved.bottom - button.Height();
        if (moved.left > dialog.left && moved.top > dialog.top)
        {
            placed.emplace_back(moved);
            reference = moved;
        }
        else
        {
            placed.emplace_back(std::nullopt);
        }
    }
    return placed;
}
