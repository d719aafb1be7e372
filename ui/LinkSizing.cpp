#include "ui/LinkSizing.h"

#include "resources/resource.h"

#include <algorithm>
#include <cstdint>

namespace
{
struct OpenErrorText
{
    std::uint32_t code;
    std::uint32_t stringId;
};

constexpr OpenErrorText kOpenErrorTexts[] = {
    {0, IDS_LINK_ERROR_OUT_OF_RESOURCES},
    {2, IDS_LINK_ERROR_FILE_NOT_FOUND},
    {3, IDS_LINK_ERROR_PATH_NOT_FOUND},
    {5, IDS_LINK_ERROR_ACCESS_DENIED},
    {8, IDS_LINK_ERROR_OUT_OF_MEMORY},
    {11, IDS_LINK_ERROR_BAD_FORMAT},
    {26, IDS_LINK_ERROR_SHARING},
    {27, IDS_LINK_ERROR_ASSOCIATION_INCOMPLETE},
    {28, IDS_LINK_ERROR_DDE_TIMEOUT},
    {29, IDS_LINK_ERROR_DDE_FAILED},
    {30, IDS_LINK_ERROR_DDE_BUSY},
    {31, IDS_LINK_ERROR_NO_ASSOCIATION},
    {32, IDS_LINK_ERROR_DLL_NOT_FOUND},
};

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
    if (centreImage || centre) {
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

std::uint32_t LinkOpenErrorTextId(std::uint32_t code) noexcept
{
    for (const OpenErrorText& row : kOpenErrorTexts) {
        if (row.code == code)
            return row.stringId;
    }
    return 0;
}

std::wstring FormatUnknownLinkError(std::wstring_view format, std::uint32_t code)
{
    static constexpr std::wstring_view kPlaceholder = L"%ld";
    std::wstring text(format);
    const std::size_t at = text.find(kPlaceholder);
    if (at != std::wstring::npos)
        text.replace(at, kPlaceholder.size(), std::to_wstring(static_cast<std::int32_t>(code)));
    return text;
}
