#include "ui/MarkupLayout.h"

#include "ui/DecimalText.h"

#include <array>
#include <cstddef>

namespace {
constexpr std::size_t kFaceLength = 31;

/// A tag in its two accepted forms.
struct TagForms {
    std::wstring_view lower;
    std::wstring_view upper;
};

/// The length of the tag's form that text begins with, 0 for neither.
std::size_t Match(std::wstring_view text, const TagForms& tag)
{
    if (text.starts_with(tag.lower))
        return tag.lower.size();
    if (text.starts_with(tag.upper))
        return tag.upper.size();
    return 0;
}

bool StartsWithEither(std::wstring_view text, std::wstring_view lower, std::wstring_view upper)
{
    return text.starts_with(lower) || text.starts_with(upper);
}

enum class Style { Bold, Italic, Underline, StrikeOut };

struct StyleTag {
    TagForms forms;
    Style style;
    int change;
};

constexpr std::array<StyleTag, 8> kStyleTags = {{
    {{L"<b>", L"<B>"}, Style::Bold, 1},
    {{L"</b>", L"</B>"}, Style::Bold, -1},
    {{L"<i>", L"<I>"}, Style::Italic, 1},
    {{L"</i>", L"</I>"}, Style::Italic, -1},
    {{L"<u>", L"<U>"}, Style::Underline, 1},
    {{L"</u>", L"</U>"}, Style::Underline, -1},
    {{L"<strike>", L"<STRIKE>"}, Style::StrikeOut, 1},
    {{L"</strike>", L"</STRIKE>"}, Style::StrikeOut, -1},
}};

constexpr TagForms kFontOpen = {L"<font", L"<FONT"};
constexpr TagForms kFontClose = {L"</font>", L"</FONT>"};
constexpr TagForms kLinkOpen = {L"<a href=", L"<A HREF="};
constexpr TagForms kLinkClose = {L"</a>", L"</A>"};
constexpr TagForms kBreak = {L"<br>", L"<BR>"};
constexpr std::wstring_view kBreakRun = L"\r\n ";

// The first ">" at or after a position that only grows, found without scanning any part twice.
class CloseFinder {
public:
    explicit CloseFinder(std::wstring_view text) : m_text(text) {}
    std::size_t From(std::size_t from)
    {
        if (from < m_searchedFrom || (m_found != std::wstring_view::npos && from > m_found))
        {
            m_searchedFrom = from;
            m_found = m_text.find(L'>', from);
        }
        return m_found;
    }

private:
    std::wstring_view m_text;
    std::size_t m_searchedFrom = std::wstring_view::npos;
    std::size_t m_found = std::wstring_view::npos;
};

// Everything one paint changes as it goes.
struct PaintState {
    ColorRef textColor = 0;
    ColorRef backColor = 0;
    MarkupFont font;
    int depth[4] = {};
    bool inLink = false;
    std::wstring target;
};

// The value of a quoted attribute: a has lost its name; false ends the attribute parse.
// On return a has lost the value and its closing quote, or only up to the opening quote when
// there is no closing one (value then empty).
bool TakeQuoted(std::wstring_view& a, std::optional<std::wstring_view>& value)
{
    const std::size_t open = a.find(L'"');
    if (open == std::wstring_view::npos)
        return false;
    a.remove_prefix(open + 1);
    const std::size_t close = a.find(L'"');
    if (close == std::wstring_view::npos)
    {
        value.reset();
        return true;
    }
    value = a.substr(0, close);
    a.remove_prefix(close + 1);
    return true;
}

void ApplyFontAttributes(std::wstring_view a, PaintState& state)
{
    while (!a.empty())
    {
        while (!a.empty() && a.front() == L' ')
            a.remove_prefix(1);
        if (a.empty())
            break;
        enum { None, Color, BackColor, Face, Size } kind = None;
        if (StartsWithEither(a, L"color", L"COLOR"))
            kind = Color;
        else if (StartsWithEither(a, L"bgcolor", L"BGCOLOR"))
            kind = BackColor;
        else if (StartsWithEither(a, L"face", L"FACE"))
            kind = Face;
        else if (StartsWithEither(a, L"size", L"SIZE"))
            kind = Size;
        if (kind == None)
        {
            const std::size_t blank = a.find(L' ');
            a.remove_prefix(blank == std::wstring_view::npos ? a.size() : blank);
            continue;
        }
        std::optional<std::wstring_view> value;
        if (!TakeQuoted(a, value))
            return;
        if (!value)
            continue;
        switch (kind)
        {
        case Color:
            state.textColor = CColorValue(*value).GetColor();
            break;
        case BackColor:
            state.backColor = CColorValue(*value).GetColor();
            break;
        case Face:
            state.font.face = std::wstring(value->substr(0, kFaceLength));
            break;
        case Size:
            state.font.height = SaturatingSubtract(state.font.height, ReadSignedDecimal(*value));
            break;
        case None:
            break;
        }
    }
}

void DrawRun(std::wstring_view run, const PaintState& state, MarkupRect& rect, int& x, const MarkupMeasure& measure,
             MarkupPicture& picture)
{
    MarkupFont font = state.font;
    font.bold = state.depth[static_cast<int>(Style::Bold)] > 0;
    font.italic = state.depth[static_cast<int>(Style::Italic)] > 0;
    font.underline = state.depth[static_cast<int>(Style::Underline)] > 0 || state.inLink;
    font.strikeOut = state.depth[static_cast<int>(Style::StrikeOut)] > 0;
    const ColorRef textColor = state.inLink ? kMarkupLinkColor : state.textColor;

    std::vector<WrappedLine> lines;
    x = DrawWrappedRun(
        run, rect, x, [&](std::wstring_view text) { return measure(text, font); }, lines);
    for (WrappedLine& line : lines)
    {
        // One area per drawn line: a wrapped link is clickable where each of its lines stands.
        if (state.inLink)
            picture.links.push_back({{line.x, line.y, line.x + line.width, line.y + line.height}, state.target});
        picture.lines.push_back({std::move(line.text), line.x, line.y, font, textColor, state.backColor});
    }
}
} // namespace

bool IsAllBlank(std::wstring_view text) noexcept
{
    return text.find_first_not_of(L" \t") == std::wstring_view::npos;
}

int DrawWrappedRun(std::wstring_view run, MarkupRect& rect, int x,
                   const std::function<MarkupSize(std::wstring_view)>& measure, std::vector<WrappedLine>& lines)
{
    int y = rect.top;
    if (y >= rect.bottom - 1)
        return 0;
    const int width = rect.right - rect.left;
    const std::size_t n = run.size();
    std::size_t pos = 0;
    int result = rect.left + x;
    int height = 0;
    for (;;)
    {
        std::wstring line;
        // A line that continues another keeps its leading blanks; one at the left edge drops them.
        for (; pos < n && run[pos] == L' '; ++pos)
        {
            if (x != 0)
                line += L' ';
        }
        for (;;)
        {
            const std::size_t wordStart = pos;
            const std::size_t held = line.size();
            bool lineFeed = false;
            if (pos < n && run[pos] == L' ')
            {
                for (; pos < n && run[pos] == L' '; ++pos)
                    line += L' ';
            }
            else if (pos < n && run[pos] == L'\r')
            {
                ++pos;
            }
            else if (pos < n && run[pos] == L'\n')
            {
                line += L' ';
                ++pos;
                lineFeed = true;
            }
            else
            {
                for (; pos < n && run[pos] != L' '; ++pos)
                    line += run[pos];
            }
            if (measure(line).cx >= width - x)
            {
                if (held > 0)
                {
                    // The line ends before the word, which starts the next line.
                    line.resize(held);
                    pos = wordStart;
                }
                else if (x != 0)
                {
                    // Nothing of this run fits after the text before it: the word moves down.
                    line.clear();
                    pos = wordStart;
                }
                // A word wider than the control at the left edge stands whole on its own line.
                break;
            }
            if (pos >= n || lineFeed)
                break;
        }
        const MarkupSize size = measure(line.empty() ? std::wstring_view(L" ") : std::wstring_view(line));
        const int lineWidth = line.empty() ? 0 : size.cx;
        height = size.cy;
        const int startX = rect.left + x;
        result = startX + lineWidth;
        x = 0;
        if (y <= rect.bottom - height && !IsAllBlank(line))
            lines.push_back({std::move(line), startX, y, lineWidth, height});
        if (pos >= n)
            break;
        y += height;
        if (y >= rect.bottom)
            break;
    }
    rect.top = y <= rect.bottom - height ? y : rect.bottom;
    return result;
}

MarkupPicture LayOutMarkup(std::wstring_view text, const MarkupStyle& start, const MarkupRect& client,
                           const MarkupMeasure& measure)
{
    MarkupPicture picture;
    PaintState state;
    state.textColor = start.textColor;
    state.backColor = start.backColor;
    state.font = start.font;
    MarkupRect rect = client;
    CloseFinder close(text);
    int x = 0;
    std::size_t i = 0;
    while (i < text.size())
    {
        const std::wstring_view rest = text.substr(i);
        if (rest.front() != L'<')
        {
            const std::size_t next = rest.find(L'<');
            const std::size_t length = next == std::wstring_view::npos ? rest.size() : next;
            DrawRun(rest.substr(0, length), state, rect, x, measure, picture);
            i += length;
            continue;
        }
        bool isTag = false;
        for (const StyleTag& tag : kStyleTags)
        {
            if (const std::size_t length = Match(rest, tag.forms))
            {
                int& depth = state.depth[static_cast<int>(tag.style)];
                if (tag.change > 0 || depth > 0)
                    depth += tag.change;
                i += length;
                isTag = true;
                break;
            }
        }
        if (isTag)
            continue;
        // "<font" and "<a href=" end at the first ">"; without one they are ordinary text.
        if (const std::size_t length = Match(rest, kFontOpen))
        {
            const std::size_t end = close.From(i + length);
            if (end != std::wstring_view::npos)
            {
                ApplyFontAttributes(text.substr(i + length, end - i - length), state);
                i = end + 1;
                continue;
            }
        }
        else if (const std::size_t closeLength = Match(rest, kFontClose))
        {
            state.textColor = start.textColor;
            state.backColor = start.backColor;
            state.font = start.font;
            i += closeLength;
            continue;
        }
        else if (const std::size_t hrefLength = Match(rest, kLinkOpen))
        {
            const std::size_t end = close.From(i + hrefLength);
            if (end != std::wstring_view::npos)
            {
                state.target = std::wstring(text.substr(i + hrefLength, end - i - hrefLength));
                state.inLink = true;
                i = end + 1;
                continue;
            }
        }
        else if (const std::size_t endLength = Match(rest, kLinkClose))
        {
            state.inLink = false;
            i += endLength;
            continue;
        }
        else if (const std::size_t breakLength = Match(rest, kBreak))
        {
            DrawRun(kBreakRun, state, rect, x, measure, picture);
            i += breakLength;
            continue;
        }
        DrawRun(rest.substr(0, 1), state, rect, x, measure, picture);
        ++i;
    }
    return picture;
}

std::wstring RewriteWebLinkTopics(std::wstring_view text,
                                  const std::function<std::optional<std::wstring>(std::int32_t topic)>& resolve)
{
    constexpr TagForms kTopicTag = {L"<a weblinkid=", L"<A WEBLINKID="};
    std::wstring result;
    result.reserve(text.size());
    std::size_t copied = 0;
    CloseFinder close(text);
    for (std::size_t p = text.find(L'<'); p != std::wstring_view::npos; p = text.find(L'<', p + 1))
    {
        const std::size_t tagLength = Match(text.substr(p), kTopicTag);
        if (tagLength == 0)
            continue;
        const std::size_t end = close.From(p);
        if (end == std::wstring_view::npos)
            break; // no later tag can end either
        const std::int32_t topic = ReadSignedDecimal(text.substr(p + tagLength, end - p - tagLength));
        if (topic == 0)
            continue;
        const std::optional<std::wstring> url = resolve(topic);
        if (!url)
            continue;
        result.append(text, copied, p - copied);
        result += L"<a href=";
        result += *url;
        copied = end;
        p = end - 1;
    }
    result.append(text, copied, std::wstring_view::npos);
    return result;
}
