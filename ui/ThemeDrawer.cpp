/*
 * Draws a button image from an image list by way of an icon, because DrawState can grey an icon
 * itself.
 */
#include "ui/ThemeDrawer.h"

#include "framework/ImageList.h"
#include "ui/ThemeStateMap.h"

int CThemeDrawer::PaintIcon(HDC dc, int drawState, const RECT* rect, HIMAGELIST images)
{
    if (dc == nullptr || rect == nullptr || images == nullptr)
        return 1;
    const bool disabled = drawState == kDrawStateDisabled;
    int index = 0;
    UINT effect = 0;
    // With two images a disabled button shows image 1 unaltered; with a single one, image 0 is
    // drawn under DSS_DISABLED.
    if (ImageList_GetImageCount(images) >= 2)
        index = disabled ? 1 : 0;
    else if (disabled)
        effect = DSS_DISABLED;
    const CIconHandle icon(ImageList_GetIcon(images, index, ILD_NORMAL));
    if (!icon)
        return 1;
    ::DrawStateW(dc, nullptr, nullptr, reinterpret_cast<LPARAM>(icon.get()), 0, rect->left, rect->top,
                 rect->right - rect->left, rect->bottom - rect->top, DST_ICON | effect);
    return 0;
}
