#pragma once

// The branded dialogs' button row: whether the buttons of a template collide, and where they go
// when they are put in one row from the right, bottom-aligned.

#include "ui/ThemeButtonLayout.h"

#include <cstdint>
#include <optional>
#include <vector>

/// Gap between the first button's reference point and the dialog's outer right edge.
inline constexpr int kButtonRowRightMargin = 10;
/// Gap between the buttons' bottom edge and the dialog's outer bottom edge.
inline constexpr int kButtonRowBottomMargin = 13;
/// Gap between a button and the one placed before it (also before the reference point).
inline constexpr int kButtonRowGap = 11;

/// A candidate of the row: its flag and its rectangle in dialog client coordinates.
struct RowButton {
    std::uint32_t flag;
    LayoutRect rect;
};

/// Tells whether two rectangles (normalised first) share a pixel, or are equal. Right and bottom
/// edges lie outside, so rectangles that only touch do not overlap.
bool ButtonsOverlap(LayoutRect a, LayoutRect b) noexcept;

/// Tells whether the row needs laying out: when forced, or when two buttons of different flags overlap.
bool ButtonRowNeedsLayout(const std::vector<RowButton>& buttons, bool force);

/// The new rectangle of each button, in order from the right; empty for a button that would reach
/// past the dialog's outer left or top edge, which stays where it is (the next one is placed beside
/// the last that moved). dialog is the outer window rectangle in client coordinates.
std::vector<std::optional<LayoutRect>> PlaceButtonRow(const std::vector<LayoutRect>& buttons, LayoutRect dialog);
