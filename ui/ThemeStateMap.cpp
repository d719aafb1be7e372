#include "ui/ThemeStateMap.h"

namespace {

// Index: draw state 1-12. 1 normal, 2 hot, 3 pressed, 4 disabled, 5 defaulted in the push-button part.
constexpr int kThemeStates[13] = {0, 3, 2, 4, 5, 1, 3, 2, 4, 1, 3, 2, 4};

}  // namespace

int ThemeStateForDrawState(int drawState) noexcept
{
    if (drawState < 1 || drawState > 12)
        return 0;
    return kThemeStates[drawState];
}
