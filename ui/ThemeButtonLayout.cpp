#include "ui/ThemeButtonLayout.h"

#include <algorithm>

namespace {

// Start of a span of size centred in [begin, end). An arithmetic shift, not a division: odd room,
// negative room included, rounds towards minus infinity.
int Centre(int begin, int end, int size) noexcept
{
    return begin + ((end - begin - size) >> 1);
}

LayoutRect At(int x, int y, LayoutSize size) noexcept
{
    return {x, y, x + size.cx, y + size.cy};
}

} // namespace

ThemeButtonLayout LayOutThemeButton(const ThemeButtonLayoutInput& in) noexcept
{
    ThemeButtonLayout out;
    const LayoutRect& client = in.client;
    out.showText = in.hasText;
    // The room beside the image: what the inset, the image and the gap leave of the width.
    if (out.showText && in.hideCrampedText && in.hasImage)
        out.showText = client.Width() - in.inset - in.image.cx - in.gap - in.text.cx >= 0;

    if (in.hasImage)
    {
        int x = in.imageOnRight ? client.right - in.inset - in.image.cx : client.left + in.inset;
        if (!out.showText)
            x = Centre(client.left, client.right, in.image.cx);
        out.image = At(x, Centre(client.top, client.bottom, in.image.cy), in.image);
    }
    if (out.showText)
    {
        int x = Centre(client.left, client.right, in.text.cx);
        if (in.hasImage)
            x = in.imageOnRight ? out.image.left - in.gap - in.text.cx : out.image.right + in.gap;
        out.text = At(x, Centre(client.top, client.bottom, in.text.cy), in.text);
    }
    return out;
}

int FocusRectInset(int width, int height) noexcept
{
    return std::min(3, std::min(width, height) / 4);
}
