#pragma once

#include "ui/LinkTagTable.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

/// Characters of the plain text that carry one tag kind's effect.
struct LinkMarkupEffect
{
    LinkTagKind kind;
    std::size_t start;
    std::size_t length;
};

/// A link's characters in the plain text and its target as written in its opening tag.
struct LinkMarkupLink
{
    std::size_t start;
    std::size_t length;
    std::wstring target;
};

/// The result of reading mark-up: what the control shows and where each effect goes.
struct LinkMarkup
{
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
