/*
 * Checks ParseLinkMarkup and ParseLinkTarget, first against fixed tables and then on generated
 * input. Parsed effects and links are copied into the local Range and Link structs, which can be
 * compared as whole vectors against the expected rows. For random input there is no expected
 * answer, so ExpectSound tests rules that hold for any result: bounds, order, and the match
 * between link effects and links. The last test feeds very long input and limits the time taken.
 * Positions and lengths count characters of the plain text, after the tags are gone.
 */
#include "ui/LinkMarkup.h"
#include "ui/LinkTarget.h"

#include "RandomMarkup.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

namespace {
using K = LinkTagKind;

// Makes wide text printable in failure messages, with line breaks shown as escapes. The cast to
// char keeps one byte, so comparisons through this function are exact for ASCII, which the tables
// here keep to.
std::string Narrow(std::wstring_view text)
{
    std::string narrow;
    for (const wchar_t c : text)
    {
        if (c == L'\r')
            narrow += "\\r";
        else if (c == L'\n')
            narrow += "\\n";
        else
            narrow += static_cast<char>(c);
    }
    return narrow;
}

// Holds the fields of a parsed effect that the tables state. The defaulted comparison lets
// EXPECT_EQ compare whole vectors, so a missing, extra or reordered effect fails as well as a
// wrong offset.
struct Range {
    K kind;
    std::size_t start;
    std::size_t length;
    bool operator==(const Range&) const = default;
};

struct Link {
    std::size_t start;
    std::size_t length;
    std::wstring target;
    bool operator==(const Link&) const = default;
};

// Keeps the parser's order, which makes that order part of what the tables check.
std::vector<Range> RangesOf(const LinkMarkup& parsed)
{
    std::vector<Range> ranges;
    for (const auto& e : parsed.effects)
        ranges.push_back({e.kind, e.start, e.length});
    return ranges;
}

std::vector<Link> LinksOf(const LinkMarkup& parsed)
{
    std::vector<Link> links;
    for (const auto& l : parsed.links)
        links.push_back({l.start, l.length, l.target});
    return links;
}
} // namespace

// In the first row the tags vanish and "now" starts at 4 in "Buy now!", so the effect is {4, 3}. A
// closing tag pairs with the nearest open tag of its kind: in "<B>a<B>b</B>" the first tag stays
// as four characters with its "a", and bold starts at 4. Pairs of different kinds may overlap, and
// an empty pair disappears without leaving an effect. Effects starting at the same place come in
// the order of their opening tags, as with the link before the bold.
TEST(LinkMarkup, TagsBecomeEffectsOnThePlainText)
{
    const struct {
        const wchar_t* markup;
        const wchar_t* text;
        std::vector<Range> effects;
        std::vector<Link> links;
    } cases[] = {
        {L"Buy <B>now</B>!", L"Buy now!", {{K::Bold, 4, 3}}, {}},
        {L"<I>a</I><U>b</U><SO>c</SO>", L"abc", {{K::Italic, 0, 1}, {K::Underline, 1, 1}, {K::StrikeOut, 2, 1}}, {}},
        // Only the exact upper-case forms are tags.
        {L"<b>x</b> <B >y</B > <So>z</So>", L"<b>x</b> <B >y</B > <So>z</So>", {}, {}},
        {L"<B>x</b>", L"<B>x</b>", {}, {}},
        // Nesting: each effect on exactly its own characters.
        {L"<B>a<I>b</I>c</B>", L"abc", {{K::Bold, 0, 3}, {K::Italic, 1, 1}}, {}},
        {L"<I>one</I> <B>two</B>", L"one two", {{K::Italic, 0, 3}, {K::Bold, 4, 3}}, {}},
        {L"<B>a<I>b</B>c</I>", L"abc", {{K::Bold, 0, 2}, {K::Italic, 1, 2}}, {}},
        {L"<B>a<B>b</B>c</B>", L"abc", {{K::Bold, 0, 3}, {K::Bold, 1, 1}}, {}},
        // Unclosed and stray tags stay as text; later pairs still count.
        {L"<B>a", L"<B>a", {}, {}},
        {L"</B>x<B>y</B>", L"</B>xy", {{K::Bold, 5, 1}}, {}},
        {L"<B>a<B>b</B>", L"<B>ab", {{K::Bold, 4, 1}}, {}},
        {L"<B>a</B></B>", L"a</B>", {{K::Bold, 0, 1}}, {}},
        {L"<<B>x</B>>", L"<x>", {{K::Bold, 1, 1}}, {}},
        {L"<B></B>x", L"x", {}, {}},
        // Line breaks count one character each, as the rich edit counts them.
        {L"a\r\n<B>b</B>\nc\rd<I>e</I>", L"a\rb\rc\rde", {{K::Bold, 2, 1}, {K::Italic, 7, 1}}, {}},
        // Links: the target comes from inside the opening tag, with its case kept.
        {L"See <A HREF=\"http://Example.com/X\">here</A>.",
         L"See here.",
         {{K::Link, 4, 4}},
         {{4, 4, L"http://Example.com/X"}}},
        {L"<A HREF=\"weblinkid:5\"><B>x</B>y</A>", L"xy", {{K::Link, 0, 2}, {K::Bold, 0, 1}}, {{0, 2, L"weblinkid:5"}}},
        {L"<A HREF=\"1\">go</A> or <A HREF=\"2\">go</A>",
         L"go or go",
         {{K::Link, 0, 2}, {K::Link, 6, 2}},
         {{0, 2, L"1"}, {6, 2, L"2"}}},
        // Malformed opening link tags are text, and so their closing tags are stray.
        {L"<A HREF=http://x>y</A>", L"<A HREF=http://x>y</A>", {}, {}},
        {L"<A HREF=\"http://x>y</A>", L"<A HREF=\"http://x>y</A>", {}, {}},
        {L"<A HREF=\"\">y</A>", L"<A HREF=\"\">y</A>", {}, {}},
        {L"<A HREF=\"x\" >y</A>", L"<A HREF=\"x\" >y</A>", {}, {}},
        {L"<A HREF=>\"x\"</A> \"y\"", L"<A HREF=>\"x\"</A> \"y\"", {}, {}},
        {L"<A HREF=\"a\r\nb\">y</A>", L"<A HREF=\"a\rb\">y</A>", {}, {}},
        {L"<A HREF=\"x\">y", L"<A HREF=\"x\">y", {}, {}},
    };
    for (const auto& c : cases)
    {
        const LinkMarkup parsed = ParseLinkMarkup(c.markup);
        EXPECT_EQ(Narrow(parsed.text), Narrow(c.text)) << Narrow(c.markup);
        EXPECT_EQ(RangesOf(parsed), c.effects) << Narrow(c.markup);
        EXPECT_EQ(LinksOf(parsed), c.links) << Narrow(c.markup);
    }
}

// The result is the length of the opening tag from the given position through its ">", or -1. For
// the second row that is 9 characters up to the first quote, 10 of target and 2 to close, so 21;
// the text before and after the tag does not count.
TEST(LinkMarkup, TheLinkTargetIsCutFromItsOpeningTagOnly)
{
    const struct {
        const wchar_t* text;
        std::size_t opening;
        int length;
        const wchar_t* target;
    } cases[] = {
        {L"<A HREF=\"x\">", 0, 12, L"x"}, {L"ab<A HREF=\"Mailto:A@B\">c</A>", 2, 21, L"Mailto:A@B"},
        {L"<A HREF=\"x\">", 1, -1, L""},  {L"<A HREF=\"x\">", 13, -1, L""}, // past the end
        {L"<A HREF=\"x\"", 0, -1, L""},   {L"<A HREF=\"x", 0, -1, L""},
        {L"<A HREF=\"", 0, -1, L""},      {L"<a href=\"x\">", 0, -1, L""},
        {L"<A HREF=\"\">", 0, -1, L""},
    };
    for (const auto& c : cases)
    {
        // Starts empty, so the rows with -1 also check that a refused tag leaves no partial target
        // behind.
        std::wstring target;
        EXPECT_EQ(ParseLinkTarget(c.text, c.opening, target), c.length) << Narrow(c.text) << " at " << c.opening;
        EXPECT_EQ(Narrow(target), Narrow(c.target)) << Narrow(c.text) << " at " << c.opening;
    }
}

namespace {
/// Checks what every parse must give, whatever its input.
void ExpectSound(std::wstring_view markup, const LinkMarkup& parsed)
{
    const std::string input = Narrow(markup);
    // Removing tags and folding "\r\n" into one character can shorten the text but not lengthen
    // it.
    ASSERT_LE(parsed.text.size(), markup.size()) << input;
    EXPECT_EQ(parsed.text.find(L'\n'), std::wstring::npos) << input;
    std::size_t previous = 0;
    for (const auto& e : parsed.effects)
    {
        EXPECT_GT(e.length, 0u) << input;
        EXPECT_LE(e.start, parsed.text.size()) << input;
        // Compares against the room left after the start, since adding start and length could
        // overflow and hide a bad range.
        EXPECT_LE(e.length, parsed.text.size() - e.start) << input;
        // Starts may repeat, as nested tags do, but must not go backwards.
        EXPECT_GE(e.start, previous) << input;
        previous = e.start;
    }
    std::size_t linkEffects = 0;
    for (const auto& e : parsed.effects)
        linkEffects += e.kind == LinkTagKind::Link ? 1 : 0;
    // A link is reported twice, as an effect and as an entry with its target, and the two lists
    // must agree in number.
    EXPECT_EQ(linkEffects, parsed.links.size()) << input;
    for (const auto& l : parsed.links)
    {
        // The min stops the unsigned subtraction from wrapping to a huge limit when the start lies
        // past the end.
        EXPECT_LE(l.length, parsed.text.size() - std::min(l.start, parsed.text.size())) << input;
        EXPECT_FALSE(l.target.empty()) << input;
        // The result is ignored; the call puts whatever target the random markup produced through
        // the classifier too.
        ClassifyLinkTarget(l.target);
    }
}
} // namespace

TEST(LinkMarkup, RandomAndTruncatedMarkupStaysInBounds)
{
    // Mixes whole tags with fragments such as an opening tag cut before its target, so that joined
    // pieces can form links with odd targets as well as broken ones.
    const std::wstring_view pieces[] = {
        L"<B>",
        L"</B>",
        L"<I>",
        L"</I>",
        L"<U>",
        L"</U>",
        L"<SO>",
        L"</SO>",
        L"<A HREF=\"",
        L"\">",
        L"</A>",
        L"\"",
        L"<",
        L">",
        L"a",
        L"Z",
        L" ",
        L"\r",
        L"\n",
        L"\r\n",
        L"http:",
        L"wndmsg:",
        L"@",
        L"<A HREF=\"http://x\">",
        L"<A HREF=\"wndmsg:1030\">",
        L"<b>",
        L"</",
    };
    const auto started = std::chrono::steady_clock::now();
    ForEachRandomMarkup(pieces, 2000, [](std::wstring_view part) { ExpectSound(part, ParseLinkMarkup(part)); });
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(20));
}

TEST(LinkMarkup, DeepAndBrokenMarkupTakesLinearTime)
{
    // At this depth the inputs have 460001 and 340000 characters, so work that grows with the
    // square of the length would overrun the time limit.
    constexpr std::size_t depth = 20000;
    std::wstring nested;
    for (std::size_t i = 0; i < depth; ++i)
        nested += L"<B><A HREF=\"1\">";
    nested += L"x";
    for (std::size_t i = 0; i < depth; ++i)
        nested += L"</A></B>";
    std::wstring unclosed;
    // The quote after "<B>" is followed by "<" and not ">", so the link tag is malformed. That
    // leaves a growing pile of unclosed "<B>" tags, and "</I>" finds no partner among them.
    for (std::size_t i = 0; i < depth; ++i)
        unclosed += L"<A HREF=\"<B>\"</I>";

    const auto started = std::chrono::steady_clock::now();
    const LinkMarkup deep = ParseLinkMarkup(nested);
    const LinkMarkup broken = ParseLinkMarkup(unclosed);
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(5));

    EXPECT_EQ(Narrow(deep.text), "x");
    // Both tags of each level cover the same single "x", and none of these equal ranges may be
    // merged.
    EXPECT_EQ(deep.effects.size(), 2 * depth);
    EXPECT_EQ(deep.links.size(), depth);
    // Compared inside EXPECT_TRUE so that a failure does not print both long strings.
    EXPECT_TRUE(broken.text == unclosed); // nothing in it pairs
    EXPECT_TRUE(broken.effects.empty());
}
