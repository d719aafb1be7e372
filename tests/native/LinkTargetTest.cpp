/*
 * Checks how ClassifyLinkTarget turns the target of a link into a kind plus the data for that
 * kind: an address for pages and mail, a topic number, or a window message with its two
 * parameters. One table covers the choice by scheme, the other the numbers and limits of window
 * messages. Targets that match no known form fall back to a topic, not to None.
 */
#include "ui/LinkTarget.h"

#include <gtest/gtest.h>

#include <string>

namespace {
// Converts character by character, which is exact for the ASCII used in these tables.
std::string Narrow(std::wstring_view text)
{
    return std::string(text.begin(), text.end());
}

using T = LinkTargetKind;
} // namespace

// Scheme names match in any case. Page addresses are kept as written, while mail addresses come
// out with a lower-case "mailto:", added where a bare address lacks it. Topic numbers are read
// from the start of the text: "12 mailto:a@b" gives 12, text without a leading number gives 0, and
// 99999999999 stops at the largest 32-bit signed value.
TEST(LinkTarget, TheSchemeDecidesTheKind)
{
    const struct {
        const wchar_t* target;
        LinkTargetKind kind;
        const wchar_t* address;
        std::int32_t topic;
    } cases[] = {
        {L"http://Example.com/Offer?A=1", T::Page, L"http://Example.com/Offer?A=1", 0},
        {L"https://example.com/", T::Page, L"https://example.com/", 0},
        {L"HTTPS://Example.com/", T::Page, L"HTTPS://Example.com/", 0},
        {L"http://user@example.com/", T::Page, L"http://user@example.com/", 0},
        {L"mailto:Sales@Example.com", T::Mail, L"mailto:Sales@Example.com", 0},
        {L"MAILTO:Sales@Example.com", T::Mail, L"mailto:Sales@Example.com", 0},
        {L"Sales@Example.com", T::Mail, L"mailto:Sales@Example.com", 0},
        {L"mailto:", T::None, L"", 0},
        {L"weblinkid:25", T::WebLinkTopic, L"", 25},
        {L"WebLinkId: -3", T::WebLinkTopic, L"", -3},
        {L"weblinkid:99999999999", T::WebLinkTopic, L"", 2147483647},
        {L"weblinkid:", T::WebLinkTopic, L"", 0},
        {L"42", T::WebLinkTopic, L"", 42},
        // A scheme name later in the target does not count.
        {L"see http://example.com", T::WebLinkTopic, L"", 0},
        {L"12 mailto:a@b", T::WebLinkTopic, L"", 12},
        {L"ftp://a@b", T::WebLinkTopic, L"", 0},
        {L"file:///c:/windows/system32/calc.exe", T::WebLinkTopic, L"", 0},
    };
    for (const auto& c : cases)
    {
        const LinkTarget target = ClassifyLinkTarget(c.target);
        EXPECT_EQ(target.kind, c.kind) << Narrow(c.target);
        EXPECT_EQ(Narrow(target.address), Narrow(c.address)) << Narrow(c.target);
        EXPECT_EQ(target.topic, c.topic) << Narrow(c.target);
    }
}

// Accepted messages run from 1024 (WM_USER) to 49151, just below the range of registered messages.
// A number that is missing, unreadable or zero gives the default 1524, so "wndmsg:- 1030" is
// accepted with 1524. A refused number is still reported in the message field, next to kind None.
// Negative values wrap to unsigned, so -1 becomes 4294967295: valid as a parameter, out of range
// as a message.
TEST(LinkTarget, WindowMessagesStayInTheApplicationRange)
{
    const struct {
        const wchar_t* target;
        LinkTargetKind kind;
        std::uint32_t message;
        std::uint32_t wParam;
        std::uint32_t lParam;
    } cases[] = {
        {L"wndmsg", T::WindowMessage, 1524, 0, 0},
        {L"wndmsgwparam:3lparam:4", T::WindowMessage, 1524, 3, 4},
        {L"wndmsg:1030", T::WindowMessage, 1030, 0, 0},
        {L"WNDMSG:1030 WPARAM:7 LPARAM:9", T::WindowMessage, 1030, 7, 9},
        {L"wndmsg: 1030 lparam:4294967295", T::WindowMessage, 1030, 0, 4294967295u},
        {L"wndmsg:abc wparam:x", T::WindowMessage, 1524, 0, 0},
        {L"wndmsg:0", T::WindowMessage, 1524, 0, 0},
        {L"wndmsg:1024", T::WindowMessage, 1024, 0, 0},
        {L"wndmsg:49151", T::WindowMessage, 49151, 0, 0},
        {L"wndmsg:1023", T::None, 1023, 0, 0},
        {L"wndmsg:16", T::None, 16, 0, 0}, // WM_CLOSE
        {L"wndmsg:18", T::None, 18, 0, 0}, // WM_QUIT
        {L"wndmsg:49152", T::None, 49152, 0, 0},
        {L"wndmsg:99999999999", T::None, 4294967295u, 0, 0},
        {L"wndmsg:+1030 wparam:-1", T::WindowMessage, 1030, 4294967295u, 0},
        {L"wndmsg:-1", T::None, 4294967295u, 0, 0},
        {L"wndmsg:- 1030", T::WindowMessage, 1524, 0, 0},
        {L"xwndmsg:1030", T::WebLinkTopic, 0, 0, 0},
    };
    for (const auto& c : cases)
    {
        const LinkTarget target = ClassifyLinkTarget(c.target);
        EXPECT_EQ(target.kind, c.kind) << Narrow(c.target);
        // For topic rows the message columns are placeholders, so they are not compared.
        if (c.kind == T::WebLinkTopic)
            continue;
        EXPECT_EQ(target.message, c.message) << Narrow(c.target);
        EXPECT_EQ(target.wParam, c.wParam) << Narrow(c.target);
        EXPECT_EQ(target.lParam, c.lParam) << Narrow(c.target);
    }
}
