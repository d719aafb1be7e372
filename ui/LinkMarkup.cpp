#include "ui/LinkMarkup.h"

#include <algorithm>
#include <array>
#include <climits>
#include <optional>

namespace {
constexpr std::size_t NoPartner = static_cast<std::size_t>(-1);

struct TagToken {
    LinkTagKind kind;
    bool opening;
    std::size_t sourceStart;
    std::size_t sourceLength;
    std::wstring target;
    std::size_t partner = NoPartner; ///< index of the matching tag, NoPartner when unmatched
    std::size_t effect = 0;          ///< index in the result's effects (matched opening tags)
    std::size_t link = 0;            ///< index in the result's links (matched link openings)
};

bool StartsWith(std::wstring_view text, std::size_t at, std::wstring_view prefix)
{
    return text.size() - at >= prefix.size() && text.compare(at, prefix.size(), prefix) == 0;
}

/// Reads the tag that starts at the "<" at position at, if it is one of the dialect's.
std::optional<TagToken> ReadTag(std::wstring_view text, std::size_t at)
{
    for (std::size_t row = 0; row < LinkTagKindCount; ++row)
    {
        const LinkTagInfo& info = LinkTagTable[row];
        const auto kind = static_cast<LinkTagKind>(row);
        if (StartsWith(text, at, info.closingTag))
            return TagToken{kind, false, at, info.closingTag.size(), {}};
        if (kind == LinkTagKind::Link)
        {
            std::wstring target;
            const int length = ParseLinkTarget(text, at, target);
            if (length > 0)
                return TagToken{kind, true, at, static_cast<std::size_t>(length), std::move(target)};
        }
        else if (StartsWith(text, at, info.openingTag))
        {
            return TagToken{kind, true, at, info.openingTag.size(), {}};
        }
    }
    return std::nullopt;
}

/// Appends source text with each line break (CR LF, CR or LF) written as one CR and NULs
/// dropped: the rich edit shows no NUL and counts every break as one character.
void AppendPlain(std::wstring& out, std::wstring_view source)
{
    for (std::size_t i = 0; i < source.size(); ++i)
    {
        const wchar_t c = source[i];
        if (c == L'\r')
        {
            out.push_back(L'\r');
            if (i + 1 < source.size() && source[i + 1] == L'\n')
                ++i;
        }
        else if (c == L'\n')
        {
            out.push_back(L'\r');
        }
        else if (c != L'\0')
        {
            out.push_back(c);
        }
    }
}
} // namespace

int ParseLinkTarget(std::wstring_view text, std::size_t opening, std::wstring& target)
{
    constexpr std::wstring_view start = L"<A HREF=\"";
    if (opening > text.size() || !StartsWith(text, opening, start))
        return -1;
    const std::size_t first = opening + start.size();
    std::size_t end = first;
    while (end < text.size() && text[end] != L'"')
    {
        const wchar_t c = text[end];
        if (c == L'<' || c == L'>' || c == L'\r' || c == L'\n')
            return -1;
        ++end;
    }
    // The target must be closed by a quote and the tag by ">" straight after it.
    if (end == first || end + 1 >= text.size() || text[end + 1] != L'>')
        return -1;
    const std::size_t length = end + 2 - opening;
    if (length > static_cast<std::size_t>(INT_MAX))
        return -1;
    target.assign(text.substr(first, end - first));
    return static_cast<int>(length);
}

LinkMarkup ParseLinkMarkup(std::wstring_view markup)
{
    // Find the tags and pair them innermost first, one stack per kind.
    std::vector<TagToken> tags;
    std::array<std::vector<std::size_t>, LinkTagKindCount> open;
    for (std::size_t at = markup.find(L'<'); at != std::wstring_view::npos;)
    {
        std::optional<TagToken> tag = ReadTag(markup, at);
        if (!tag)
        {
            at = markup.find(L'<', at + 1);
            continue;
        }
        const std::size_t index = tags.size();
        auto& stack = open[static_cast<std::size_t>(tag->kind)];
        if (tag->opening)
        {
            stack.push_back(index);
        }
        else if (!stack.empty())
        {
            tag->partner = stack.back();
            tags[stack.back()].partner = index;
            stack.pop_back();
        }
        at = markup.find(L'<', at + tag->sourceLength);
        tags.push_back(std::move(*tag));
    }

    // Write the plain text; matched tags leave effects behind, unmatched ones stay as text.
    LinkMarkup result;
    result.text.reserve(markup.size());
    std::size_t copied = 0;
    for (TagToken& tag : tags)
    {
        AppendPlain(result.text, markup.substr(copied, tag.sourceStart - copied));
        copied = tag.sourceStart + tag.sourceLength;
        if (tag.partner == NoPartner)
        {
            AppendPlain(result.text, markup.substr(tag.sourceStart, tag.sourceLength));
        }
        else if (tag.opening)
        {
            tag.effect = result.effects.size();
            result.effects.push_back({tag.kind, result.text.size(), 0});
            if (tag.kind == LinkTagKind::Link)
            {
                tag.link = result.links.size();
                result.links.push_back({result.text.size(), 0, std::move(tag.target)});
            }
        }
        else
        {
            const TagToken& opening = tags[tag.partner];
            LinkMarkupEffect& effect = result.effects[opening.effect];
            effect.length = result.text.size() - effect.start;
            if (tag.kind == LinkTagKind::Link)
                result.links[opening.link].length = effect.length;
        }
    }
    AppendPlain(result.text, markup.substr(copied));

    std::erase_if(result.effects, [](const LinkMarkupEffect& e) { return e.length == 0; });
    std::erase_if(result.links, [](const LinkMarkupLink& l) { return l.length == 0; });
    return result;
}
