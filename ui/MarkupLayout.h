#pragma once

// The mark-up static control's dialect, laid out: tags in all lower or all upper case ("<b>",
// "<i>", "<u>", "<strike>", "<font ...>", "</font>", "<a href=target>", "</a>", "<br>"), text
// wrapped at blanks into the control's rectangle. The caller measures and draws; this decides
// what goes where.

#include "ui/ColorValue.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// What a run's font differs in from the control's font.
struct MarkupFont {
    std::wstring face; // at most 31 characters
    std::int32_t height = 0;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
    bool operator==(const MarkupFont&) const = default;
};

struct MarkupRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    bool operator==(const MarkupRect&) const = default;
};

struct MarkupSize {
    int cx = 0;
    int cy = 0;
};

/// The colours and font every paint starts from.
struct MarkupStyle {
    ColorRef textColor = 0;
    ColorRef backColor = 0;
    MarkupFont font;
};

/// One line of text to draw at (x, y), on its background colour.
struct MarkupLine {
    std::wstring text;
    int x = 0;
    int y = 0;
    MarkupFont font;
    ColorRef textColor = 0;
    ColorRef backColor = 0;
};

/// The area of one drawn line of a link and the link's target, as the tag gave it.
struct MarkupLink {
    MarkupRect rect;
    std::wstring target;
};

struct MarkupPicture {
    std::vector<MarkupLine> lines;
    std::vector<MarkupLink> links;
};

/// Measures text in a font.
using MarkupMeasure = std::function<MarkupSize(std::wstring_view text, const MarkupFont& font)>;

/// The colour of link text: pure blue.
inline constexpr ColorRef kMarkupLinkColor = Rgb(0, 0, 255);

/// Lays out text from the start style: every call starts with no tag open and no link.
MarkupPicture LayOutMarkup(std::wstring_view text, const MarkupStyle& start, const MarkupRect& client,
                           const MarkupMeasure& measure);

/// One line of a wrapped run: its text, where it starts and its measured size.
struct WrappedLine {
    std::wstring text;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

/// Wraps a run of equally formatted text that starts x from rect's left on the line at rect.top;
/// appends the lines that are drawn, moves rect.top to the line where the run ends and returns the
/// x where its text ends.
int DrawWrappedRun(std::wstring_view run, MarkupRect& rect, int x,
                   const std::function<MarkupSize(std::wstring_view)>& measure, std::vector<WrappedLine>& lines);

/// Tells whether text holds only blanks and tabs (also when it is empty).
bool IsAllBlank(std::wstring_view text) noexcept;

/// Turns each "<a weblinkid=N>" (or "<A WEBLINKID=N>") with a nonzero topic N into "<a href=URL>"
/// with the URL the resolver gives; a tag it gives none for stays as it is.
std::wstring RewriteWebLinkTopics(std::wstring_view text,
                                  const std::function<std::optional<std::wstring>(std::int32_t topic)>& resolve);
