#pragma once

// The theme button's draw state from what the owner-draw record and the button know.

/// What one paint of the button starts from.
struct ThemeButtonPaintFlags
{
    bool isDefault = false;      // the dialog made the button its default
    bool selected = false;       // the owner-draw record says selected (pressed)
    bool toggleChecked = false;  // a toggle button in its checked state
    bool hot = false;            // the mouse is over a themed button
    bool disabled = false;       // the owner-draw record says disabled
};

/// Returns the draw state (ThemeDrawState): disabled wins over pressed, pressed over hot, hot over
/// default.
int ComputeThemeButtonDrawState(const ThemeButtonPaintFlags& flags) noexcept;
