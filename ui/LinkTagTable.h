#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

// The rich-edit link control's tags. The values are the rich edit's character-format bits, kept
// here as numbers so that the mark-up parse stays free of Windows headers.

/// One tag kind: the format bits it sets and its opening and closing tags.
struct LinkTagInfo
{
    std::uint32_t mask;    ///< ORed into a character format's mask
    std::uint32_t effects; ///< ORed into its effects
    std::wstring_view openingTag;
    std::wstring_view closingTag;
};

/// The tag kinds, by their row in LinkTagTable.
enum class LinkTagKind : std::size_t
{
    Bold = 0,
    Italic = 1,
    Underline = 2,
    StrikeOut = 3,
    Link = 4,
};

/// The tags, in the order in which the control applies their effects. The link's opening tag is
/// only its start: a quoted target and ">" follow it.
inline constexpr LinkTagInfo LinkTagTable[] = {
    {0x1, 0x1, L"<B>", L"</B>"},
    {0x2, 0x2, L"<I>", L"</I>"},
    {0x4, 0x4, L"<U>", L"</U>"},
    {0x8, 0x8, L"<SO>", L"</SO>"},
    {0x20, 0x20, L"<A HREF=", L"</A>"},
};

inline constexpr std::size_t LinkTagKindCount = std::size(LinkTagTable);

/// Returns the table row of a kind.
constexpr const LinkTagInfo& GetLinkTagInfo(LinkTagKind kind)
{
    return LinkTagTable[static_cast<std::size_t>(kind)];
}
