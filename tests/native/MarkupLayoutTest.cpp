#include "ui/MarkupLayout.h"

#include "RandomMarkup.h"

#include <gtest/gtest.h>

#include <climits>
#include <map>
#include <string>
#include <vector>

namespace {
// Every character is 10 wide and 20 high, whatever the font.
constexpr int kCharWidth = 10;
constexpr int kLineHeight = 20;

const MarkupStyle kStart = {Rgb(1, 1, 1), Rgb(2, 2, 2), {L"Start", -13}};

struct Measured {
    std::size_t characters = 0;
};

MarkupPicture Lay(std::wstring_view text, int width = 200, int height = 200, Measured* measured = nullptr)
{
    return LayOutMarkup(text, kStart, {0, 0, width, height}, [measured](std::wstring_view run, const MarkupFont&) {
        if (measured != nullptr)
            measured->characters += run.size();
        return MarkupSize{static_cast<int>(run.size()) * kCharWidth, kLineHeight};
    });
}

// "x,y:flags|text" for each line, flags b i u s.
std::vector<std::string> Describe(const MarkupPicture& picture)
{
    std::vector<std::string> lines;
    for (const MarkupLine& line : picture.lines)
    {
        std::string text = std::to_string(line.x) + "," + std::to_string(line.y) + ":";
        text += line.font.bold ? "b" : "";
        text += line.font.italic ? "i" : "";
        text += line.font.underline ? "u" : "";
        text += line.font.strikeOut ? "s" : "";
        text += "|";
        for (const wchar_t c : line.text)
            text += c == L'\n' ? '~' : static_cast<char>(c);
        lines.push_back(text);
    }
    return lines;
}

struct LayoutCase {
    std::wstring markup;
    std::vector<std::string> lines;
    int width = 200;
    int height = 200;
};

void ExpectEachLaysOut(const std::vector<LayoutCase>& cases)
{
    for (const LayoutCase& c : cases)
    {
        SCOPED_TRACE(::testing::PrintToString(c.markup));
        EXPECT_EQ(Describe(Lay(c.markup, c.width, c.height)), c.lines);
    }
}
} // namespace

TEST(MarkupLayout, TagsInEitherCaseNestByDepth)
{
    ExpectEachLaysOut({
        {L"<b>a</b>b", {"0,0:b|a", "10,0:|b"}},
        {L"<B>a</b>b", {"0,0:b|a", "10,0:|b"}},
        {L"<b><b>a</b>b</b>c</b>d", {"0,0:b|a", "10,0:b|b", "20,0:|c", "30,0:|d"}},
        {L"</b>a<b>b", {"0,0:|a", "10,0:b|b"}},
        {L"<i>a</I><u>b</U><strike>c</STRIKE><STRIKE>d</strike>", {"0,0:i|a", "10,0:u|b", "20,0:s|c", "30,0:s|d"}},
        {L"<Strike>x", {"0,0:|<", "10,0:|Strike>x"}},
        {L"<bb>", {"0,0:|<", "10,0:|bb>"}},
        {L"x</a>y</font>z", {"0,0:|x", "10,0:|y", "20,0:|z"}},
        {L"a<font b", {"0,0:|a", "10,0:|<", "20,0:|font b"}},
        {L"<a href=x", {"0,0:|<", "10,0:|a href=x"}},
        {L"<a href=t>l</a>n", {"0,0:u|l", "10,0:|n"}},
        {L"<A HREF=t>l</A>n", {"0,0:u|l", "10,0:|n"}},
    });
}

TEST(MarkupLayout, EveryLayoutStartsWithNoTagOpen)
{
    // A tag left open does not reach the next paint.
    EXPECT_EQ(Describe(Lay(L"<b><a href=t>x")), (std::vector<std::string>{"0,0:bu|x"}));
    const MarkupPicture again = Lay(L"y");
    EXPECT_EQ(Describe(again), (std::vector<std::string>{"0,0:|y"}));
    EXPECT_TRUE(again.links.empty());
}

TEST(MarkupLayout, FontAttributesChangeTheCurrentValuesUntilTheClosingTag)
{
    const struct {
        std::wstring markup;
        ColorRef text;
        ColorRef back;
        std::wstring face;
        std::int32_t height;
    } cases[] = {
        {L"<font color=\"red\">a", Rgb(255, 0, 0), kStart.backColor, L"Start", -13},
        {L"<FONT COLOR=\"blue\" BGCOLOR=\"0,255,0\">a", Rgb(0, 0, 255), Rgb(0, 255, 0), L"Start", -13},
        {L"<font bgcolor=\"#102030\">a", kStart.textColor, Rgb(0x10, 0x20, 0x30), L"Start", -13},
        {L"<font color=\"nosuch\">a", 0, kStart.backColor, L"Start", -13},
        // Without quotes, the value is the next quoted one of the tag.
        {L"<font color=red face=\"Arial\">a", 0, kStart.backColor, L"Start", -13},
        {L"<font face=\"Arial\" size=\"2\"><font size=\"2\">a", kStart.textColor, kStart.backColor, L"Arial", -17},
        {L"<font size=\"-3\">a", kStart.textColor, kStart.backColor, L"Start", -10},
        {L"<font face=\"" + std::wstring(40, L'F') + L"\">a", kStart.textColor, kStart.backColor,
         std::wstring(31, L'F'), -13},
        {L"<font color=\"red\" size=\"3>a", Rgb(255, 0, 0), kStart.backColor, L"Start", -13},
        {L"<font size=\"2147483647\"><font size=\"2147483647\">a", kStart.textColor, kStart.backColor, L"Start",
         INT32_MIN},
        {L"<font size=\"-99999999999\"><font size=\"-99999999999\">a", kStart.textColor, kStart.backColor, L"Start",
         INT32_MAX},
        {L"<font junk color=\"red\">a", Rgb(255, 0, 0), kStart.backColor, L"Start", -13},
        {L"<font color=\"red\" size=\"4\"><font color=\"blue\">x</font>a", kStart.textColor, kStart.backColor, L"Start",
         -13},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(::testing::PrintToString(c.markup));
        const MarkupPicture picture = Lay(c.markup, 2000);
        ASSERT_FALSE(picture.lines.empty());
        const MarkupLine& last = picture.lines.back();
        EXPECT_EQ(last.text, L"a");
        EXPECT_EQ(last.textColor, c.text);
        EXPECT_EQ(last.backColor, c.back);
        EXPECT_EQ(last.font.face, c.face);
        EXPECT_EQ(last.font.height, c.height);
    }
}

TEST(MarkupLayout, LinksAreBlueAndUnderlinedWithOneAreaPerDrawnLine)
{
    const MarkupPicture picture = Lay(L"<font color=\"red\">a<a href=\"q\">l</a>b", 200);
    ASSERT_EQ(picture.lines.size(), 3u);
    EXPECT_EQ(picture.lines[1].textColor, kMarkupLinkColor);
    EXPECT_TRUE(picture.lines[1].font.underline);
    EXPECT_EQ(picture.lines[2].textColor, Rgb(255, 0, 0));
    EXPECT_FALSE(picture.lines[2].font.underline);
    ASSERT_EQ(picture.links.size(), 1u);
    EXPECT_EQ(picture.links[0].target, L"\"q\"");
    EXPECT_EQ(picture.links[0].rect, (MarkupRect{10, 0, 20, 20}));

    // A link wrapped over two lines is clickable on each of them, and only there.
    const MarkupPicture wrapped = Lay(L"aaaa <a href=http://w/>bb cccccc</a> d", 100);
    EXPECT_EQ(Describe(wrapped), (std::vector<std::string>{"0,0:|aaaa ", "50,0:u|bb ", "0,20:u|cccccc", "60,20:| d"}));
    ASSERT_EQ(wrapped.links.size(), 2u);
    EXPECT_EQ(wrapped.links[0].rect, (MarkupRect{50, 0, 80, 20}));
    EXPECT_EQ(wrapped.links[1].rect, (MarkupRect{0, 20, 60, 40}));
    EXPECT_EQ(wrapped.links[1].target, L"http://w/");

    const MarkupPicture two = Lay(L"<a href=t1>x</a><a href=t2>y</a>");
    ASSERT_EQ(two.links.size(), 2u);
    EXPECT_EQ(two.links[0].target, L"t1");
    EXPECT_EQ(two.links[1].target, L"t2");
    EXPECT_EQ(two.links[1].rect, (MarkupRect{10, 0, 20, 20}));
}

TEST(MarkupLayout, WrapRules)
{
    ExpectEachLaysOut({
        // Every <br> starts a line at the left edge.
        {L"a<br><br>b<BR>c", {"0,0:|a", "0,40:|b", "0,60:|c"}},
        // A line feed after a non-blank is part of the word; after a blank or at a run's start it ends the line.
        {L"ab\ncd", {"0,0:|ab~cd"}},
        {L"ab \ncd", {"0,0:|ab  ", "0,20:|cd"}},
        {L"<b>\ncd", {"0,20:b|cd"}},
        // Blanks that start a wrapped line are dropped; blanks between runs on a line are drawn.
        {L"aaaa bbbb cccc", {"0,0:|aaaa bbbb", "0,20:|cccc"}, 100},
        {L"a<b> b</b>", {"0,0:|a", "10,0:b| b"}},
        // A word wider than the control stands whole on a line of its own.
        {L"abcdefghij kl", {"0,0:|abcdefghij", "0,20:|kl"}, 50},
        // A run that continues a line and has no room for its first word moves it down.
        {L"aaaaaaa<b>bbbbbb</b>", {"0,0:|aaaaaaa", "0,20:b|bbbbbb"}, 100},
        // A line is cut by the characters it holds, not by those dropped before them.
        {L"   aaaa bbbbbbbb", {"0,0:|aaaa ", "0,20:|bbbbbbbb"}, 100},
        {L"a\r\r\rb c", {"0,0:|a\r\r\rb c"}},
        // Text below the bottom is not drawn.
        {L"a<br>b", {"0,0:|a"}, 200, 30},
        {L"a", {}, 200, 1},
    });
}

TEST(MarkupLayout, IsAllBlank)
{
    for (const auto& [text, blank] : std::map<std::wstring, bool>{
             {L"", true}, {L" ", true}, {L"\t \t", true}, {L" a ", false}, {L"\n", false}, {L"\r", false}})
    {
        SCOPED_TRACE(::testing::PrintToString(text));
        EXPECT_EQ(IsAllBlank(text), blank);
    }
}

TEST(MarkupLayout, RandomAndTruncatedMarkupEndsInsideTheControl)
{
    const std::wstring_view pieces[] = {
        L"<b>",
        L"</b>",
        L"<B>",
        L"<i>",
        L"</I>",
        L"<u>",
        L"<strike>",
        L"</STRIKE>",
        L"<font",
        L" color=\"",
        L"red",
        L"\"",
        L" size=\"",
        L"-99999",
        L"99999",
        L" face=\"",
        L">",
        L"</font>",
        L"<a href=",
        L"</a>",
        L"<br>",
        L"<BR>",
        L"<",
        L" ",
        L"  ",
        L"\r",
        L"\n",
        L"word",
        L"averyveryverylongword",
        L"x",
    };
    ForEachRandomMarkup(pieces, 1000, [](std::wstring_view part) {
        const MarkupPicture picture = Lay(part, 60, 100);
        for (const MarkupLine& line : picture.lines)
        {
            EXPECT_GE(line.x, 0) << ::testing::PrintToString(std::wstring(part));
            EXPECT_GE(line.y, 0);
            EXPECT_LE(line.y, 100 - kLineHeight);
            EXPECT_FALSE(IsAllBlank(line.text));
        }
        for (const MarkupLink& link : picture.links)
            EXPECT_LE(link.rect.bottom, 100);
    });
}

TEST(MarkupLayout, MeasuredTextGrowsLinearly)
{
    const auto measuredFor = [](int units) {
        std::wstring text;
        for (int i = 0; i < units; ++i)
            text += L"<b>ab</b> <font size=\"1\">cd <a href=x>ef gh</a></font> <font <a href= \r\n<br>";
        Measured measured;
        Lay(text, 300, INT_MAX / 2, &measured);
        return measured.characters;
    };
    const std::size_t once = measuredFor(500);
    const std::size_t twice = measuredFor(1000);
    EXPECT_GT(once, 0u);
    EXPECT_LE(twice, once * 21 / 10);
}

TEST(RewriteWebLinkTopics, TopicTagsBecomeLinksToTheirUrls)
{
    std::vector<std::int32_t> asked;
    const auto resolve = [&asked](std::int32_t topic) -> std::optional<std::wstring> {
        asked.push_back(topic);
        if (topic == 13)
            return std::nullopt;
        return L"http://t/" + std::to_wstring(topic);
    };
    const struct {
        std::wstring text;
        std::wstring expected;
        std::vector<std::int32_t> asked;
    } cases[] = {
        {L"<a weblinkid=12>x</a>", L"<a href=http://t/12>x</a>", {12}},
        {L"<A WEBLINKID=12>x</A>", L"<a href=http://t/12>x</A>", {12}},
        {L"<a weblinkid=12abc>", L"<a href=http://t/12>", {12}},
        {L"<a weblinkid= -5>", L"<a href=http://t/-5>", {-5}},
        {L"<a weblinkid=\r\n7>", L"<a href=http://t/7>", {7}},
        {L"a<a weblinkid=1>b</a> <a weblinkid=2>c</a>", L"a<a href=http://t/1>b</a> <a href=http://t/2>c</a>", {1, 2}},
        {L"<a weblinkid=\"12\">x", L"<a weblinkid=\"12\">x", {}},
        {L"<a weblinkid=0>x", L"<a weblinkid=0>x", {}},
        {L"<a weblinkid=13>x", L"<a weblinkid=13>x", {13}},
        {L"<a weblinkid=12", L"<a weblinkid=12", {}},
        {L"<A weblinkid=12>", L"<A weblinkid=12>", {}},
        {L"<a weblinkid=", L"<a weblinkid=", {}},
        {L"", L"", {}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(::testing::PrintToString(c.text));
        asked.clear();
        EXPECT_EQ(RewriteWebLinkTopics(c.text, resolve), c.expected);
        EXPECT_EQ(asked, c.asked);
    }
}
