/*
 * Compares major before minor: 5.0 fails, 5.1 and 6.0 pass.
 */
#include "ui/ThemingVersion.h"

bool IsVisualStylesVersion(unsigned major, unsigned minor) noexcept
{
    return major > 5 || (major == 5 && minor >= 1);
}
