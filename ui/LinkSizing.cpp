#include "ui/LinkSizing.h"

#include <algorithm>
#include <cstdint>

namespace {
// Moves both edges towards each other by half the difference (rounded toward zero), centring a
// length of about size on the old centre.
void CentreOn(int& low, int& high, int size)
{
    const int shrink = (high - low - size) / 2;
    low += shrink;
    high -= shrink;
}
} // namespace

LinkRect SizeLinkButton(LinkRect rect, std::uint32_t alignment, int textWidth, int textHeight) noexcept
{
    bool changed = true;
    if ((alignment & kLinkAlignCenter) == kLinkAlignCenter)
        CentreOn(rect.left, rect.right, textWidth);
    else if (alignment & kLinkAlignRight)
        rect.left = rect.right - textWidth;
    else if (alignment & kLinkAlignLeft)
        rect.right = rect.left + textWidth;
    else
        changed = false;
    bool vertical = true;
    if ((alignment & kLinkAlignVCenter) == kLinkAlignVCenter)
        CentreOn(rect.top, rect.bottom, textHeight);
    else if (alignment & kLinkAlignTop)
        rect.bottom = rect.top + textHeight;
    else if (alignment & kLinkAlignBottom)
        rect.top = rect.bottom - textHeight;
    else
        vertical = false;
    if (changed || vertical)
        rect = {rect.left - 1, rect.top - 1, rect.right + 1, rect.bottom + 1};
    return rect;
}

LinkRect SizeLinkStatic(LinkRect rect, std::uint32_t style, int textWidth, int textHeight) noexcept
{
    const int oldWidth = rect.right - rect.left;
    const int oldHeight = rect.bottom - rect.top;
    const bool centreImage = (style & kLinkStaticCenterImage) != 0;
    const bool centre = (style & kLinkStaticCenter) != 0;
    if (centreImage || centre)
    {
        if (centreImage)
            CentreOn(rect.top, rect.bottom, textHeight);
        else
            rect.bottom = rect.top + textHeight;
        if (centre)
            CentreOn(rect.left, rect.right, textWidth);
        else if (style & kLinkStaticRight)
            rect.left = rect.right - textWidth;
        else
            rect.right = rect.left + textWidth;
        return rect;
    }
    const int width = std::max(oldWidth, textWidth);
    rect.bottom = rect.top + std::max(oldHeight, textHeight);
    if (style & kLinkStaticRight)
        rect.left = rect.right - width;
    else
        rect.right = rect.left + width;
    return rect;
}
