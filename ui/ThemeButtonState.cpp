/*
 * Folds the paint flags into one draw state, later tests overwriting earlier ones: default,
 * selected and disabled together go 4, 1, 3.
 */
#include "ui/ThemeButtonState.h"

#include "ui/ThemeStateMap.h"

int ComputeThemeButtonDrawState(const ThemeButtonPaintFlags& flags) noexcept
{
    int state = flags.isDefault ? kDrawStateDefault : kDrawStateNormal;
    if (flags.selected || flags.toggleChecked)
        state = kDrawStatePressed;
    if (flags.hot && state != kDrawStatePressed)
        state = kDrawStateHot;
    if (flags.disabled)
        state = kDrawStateDisabled;
    return state;
}
