/*
 * Turns a theme class id into a class list and a part, and a button's paint flags into a draw
 * state and then a state number. A disabled button, for example, gives draw state 3, which maps to
 * state number 4.
 */
#include "ui/ThemeTables.h"

// For the push button the library tries "OkButton" first, then the plain "Button" class.
const ThemeClassInfo ThemeClassTable[4] = {
    {kThemeClassPushButton, L"OkButton;Button"},
    {kThemeClassToolbarButton, L"TOOLBAR"},
    {kThemeClassCaptionClose, L"WINDOW"},
    {0, nullptr},
};

const wchar_t* FindThemeClassList(int classId) noexcept
{
    for (const ThemeClassInfo& row : ThemeClassTable)
    {
        // The row of zeros ends the search, so id 0 gives null and a row added after it would not
        // be found.
        if (row.id == 0 || row.classList == nullptr)
            break;
        if (row.id == classId)
            return row.classList;
    }
    return nullptr;
}

int ThemePartIdForClass(int classId) noexcept
{
    switch (classId)
    {
    case kThemeClassPushButton:
    case kThemeClassToolbarButton:
        return 1; // BP_PUSHBUTTON, TP_BUTTON
    case kThemeClassCaptionClose:
        return 20; // WP_MDICLOSEBUTTON
    default:
        return 0;
    }
}

namespace {

// Index: draw state 1-12. 1 normal, 2 hot, 3 pressed, 4 disabled, 5 defaulted in the push-button part.
constexpr int kThemeStates[13] = {0, 3, 2, 4, 5, 1, 3, 2, 4, 1, 3, 2, 4};

} // namespace

int ThemeStateForDrawState(int drawState) noexcept
{
    // Keeps the index inside the 13 entries.
    if (drawState < 1 || drawState > 12)
        return 0;
    return kThemeStates[drawState];
}

bool IsVisualStylesVersion(unsigned major, unsigned minor) noexcept
{
    // The minor number counts for major 5 only.
    return major > 5 || (major == 5 && minor >= 1);
}

int ComputeThemeButtonDrawState(const ThemeButtonPaintFlags& flags) noexcept
{
    int state = flags.isDefault ? kDrawStateDefault : kDrawStateNormal;
    if (flags.selected || flags.toggleChecked)
        state = kDrawStatePressed;
    // Hot replaces default but not pressed: hot with default gives 2, hot with selected stays 1.
    if (flags.hot && state != kDrawStatePressed)
        state = kDrawStateHot;
    if (flags.disabled)
        state = kDrawStateDisabled;
    return state;
}
