#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The rich-edit link control's tags. The values are the rich edit's character-format bits, kept
// here as numbers so that the mark-up parse stays free of Windows headers.

/// One tag kind: the format bits it sets and its opening and closing tags.
struct LinkTagInfo {
    std::uint32_t mask;    ///< ORed into a character format's mask
    std::uint32_t effects; ///< ORed into its effects
    std::wstring_view openingTag;
    std::wstring_view closingTag;
};

/// The tag kinds, by their row in LinkTagTable.
enum class LinkTagKind : std::size_t {
    Bold = 0,
    Italic = 1,
    Underline = 2,
    StrikeOut = 3,
    Link = 4,
};

/// The tags, in the order in which the control applies their effects. The link's opening tag is
/// only its start: a quoted target and ">" follow it.
inline constexpr LinkTagInfo LinkTagTable[] = {
    {0x1, 0x1, L"<B>", L"</B>"},   {0x2, 0x2, L"<I>", L"</I>"},        {0x4, 0x4, L"<U>", L"</U>"},
    {0x8, 0x8, L"<SO>", L"</SO>"}, {0x20, 0x20, L"<A HREF=", L"</A>"},
};

inline constexpr std::size_t LinkTagKindCount = std::size(LinkTagTable);

/// Returns the table row of a kind.
constexpr const LinkTagInfo& GetLinkTagInfo(LinkTagKind kind)
{
    return LinkTagTable[static_cast<std::size_t>(kind)];
}

/// Characters of the plain text that carry one tag kind's effect.
struct LinkMarkupEffect {
    LinkTagKind kind;
    std::size_t start;
    std::size_t length;
};

/// A link's characters in the plain text and its target as written in its opening tag.
struct LinkMarkupLink {
    std::size_t start;
    std::size_t length;
    std::wstring target;
};

/// The result of reading mark-up: what the control shows and where each effect goes.
struct LinkMarkup {
    /// The text without its tags; every line break is one carriage return, as a rich edit
    /// counts it, so that positions in it are the control's character positions.
    std::wstring text;
    /// Non-empty effect ranges, ordered by their start.
    std::vector<LinkMarkupEffect> effects;
    /// Non-empty links, ordered by their start; each also stands in effects as a Link range.
    std::vector<LinkMarkupLink> links;
};

/// Reads an opening link tag at position opening of text: "<A HREF=", a double-quoted target
/// without quotes, angle brackets or line breaks, then ">". Returns the whole tag's length and
/// sets target, or returns -1 (target untouched) when no such tag starts there or the target is
/// empty.
int ParseLinkTarget(std::wstring_view text, std::size_t opening, std::wstring& target);

/// Reads the upper-case tag dialect in one pass. Tags pair innermost first per kind; an opening
/// tag without a closing one, a stray closing tag and anything else that is not a tag stay in
/// the text as written.
LinkMarkup ParseLinkMarkup(std::wstring_view markup);
