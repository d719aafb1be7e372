#pragma once

// Sizes of the upgrade-offer dialog's look that do not need a window.

/// Character height of the 7-point footer font at the given pixels per inch (negative: a character
/// height rather than a cell height).
constexpr int FooterFontHeight(int pixelsPerInch) noexcept { return -(7 * pixelsPerInch) / 72; }

/// Width and height in pixels.
struct OfferPictureSize
{
    int width;
    int height;
};

/// The background picture's size for a client area: 1:1 at the templates' 564 x 353 pixels (their
/// 376 x 217 dialog units at 96 pixels per inch), in proportion otherwise.
constexpr OfferPictureSize OfferPictureFor(int clientWidth, int clientHeight, int bitmapWidth,
                                           int bitmapHeight) noexcept
{
    return {clientWidth * bitmapWidth / 564, clientHeight * bitmapHeight / 353};
}
