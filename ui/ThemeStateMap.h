#pragma once

// Draw states that clients pass to the drawers, and their visual-styles state numbers.

/// The theme button's draw states.
enum ThemeDrawState : int {
    kDrawStateNormal = 0,
    kDrawStatePressed = 1,
    kDrawStateHot = 2,
    kDrawStateDisabled = 3,
    kDrawStateDefault = 4,
};

/// Returns the visual-styles state number for a draw state; 0 for any value outside 1-12.
int ThemeStateForDrawState(int drawState) noexcept;
