#pragma once

// The rules of the link controls that need no window: how the hyperlink button and the hyperlink
// static fit their window to their text (the texts that explain a failed opening are in
// application/OpenErrorText.h).

#include <cstdint>
#include <string>
#include <string_view>

struct LinkRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    bool operator==(const LinkRect&) const = default;
};

/// Alignment bits of the hyperlink button (the button styles' values).
inline constexpr std::uint32_t kLinkAlignLeft = 0x0100;
inline constexpr std::uint32_t kLinkAlignRight = 0x0200;
inline constexpr std::uint32_t kLinkAlignCenter = 0x0300;
inline constexpr std::uint32_t kLinkAlignTop = 0x0400;
inline constexpr std::uint32_t kLinkAlignBottom = 0x0800;
inline constexpr std::uint32_t kLinkAlignVCenter = 0x0C00;
inline constexpr std::uint32_t kLinkAlignMultiLine = 0x2000;

/// Style bits of the hyperlink static (the static styles' values).
inline constexpr std::uint32_t kLinkStaticCenter = 0x0001;
inline constexpr std::uint32_t kLinkStaticRight = 0x0002;
inline constexpr std::uint32_t kLinkStaticCenterImage = 0x0200;

/// The button's one-line sizing: the text's extent placed in the first rectangle by the alignment,
/// and one pixel of margin on every side when the alignment moved an edge.
LinkRect SizeLinkButton(LinkRect rect, std::uint32_t alignment, int textWidth, int textHeight) noexcept;

/// The static's sizing from its styles: centred styles take the text's size exactly; otherwise the
/// window grows to fit the text and never shrinks, keeping its left edge (or, right-aligned, its
/// right edge) and its top.
LinkRect SizeLinkStatic(LinkRect rect, std::uint32_t style, int textWidth, int textHeight) noexcept;
