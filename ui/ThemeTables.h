#pragma once

// Which visual-styles classes and parts the owner-drawn controls of the kit draw with.

/// Theme class ids that clients pass to the back-end.
enum ThemeClassId : int {
    kThemeClassPushButton = 1,
    kThemeClassCaptionClose = 2,
    kThemeClassToolbarButton = 3,
};

/// One row of the theme class table: an id and the class list handed to the visual-styles library.
struct ThemeClassInfo {
    int id;
    const wchar_t* classList;
};

/// The rows in their fixed order, ended by a row of zeros.
extern const ThemeClassInfo ThemeClassTable[4];

/// Returns the class list of the first row with the id, or null when the table has none.
const wchar_t* FindThemeClassList(int classId) noexcept;

/// Returns the visual-styles part a themed drawer uses for the class id (0 for an unknown id).
int ThemePartIdForClass(int classId) noexcept;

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

/// Tells whether a Windows version has visual styles: 5.1 and later.
bool IsVisualStylesVersion(unsigned major, unsigned minor) noexcept;

// The theme button's draw state from what the owner-draw record and the button know.

/// What one paint of the button starts from.
struct ThemeButtonPaintFlags {
    bool isDefault = false;     // the dialog made the button its default
    bool selected = false;      // the owner-draw record says selected (pressed)
    bool toggleChecked = false; // a toggle button in its checked state
    bool hot = false;           // the mouse is over a themed button
    bool disabled = false;      // the owner-draw record says disabled
};

/// Returns the draw state (ThemeDrawState): disabled wins over pressed, pressed over hot, hot over
/// default.
int ComputeThemeButtonDrawState(const ThemeButtonPaintFlags& flags) noexcept;
