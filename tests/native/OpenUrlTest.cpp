#include "advertising/OpenUrl.h"
#include "advertising/PercentEncode.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

TEST(LinkText, OnlyHttpAndHttpsAreWebUrls)
{
    const struct {
        std::wstring text;
        bool web;
    } cases[] = {
        {L"http://x.example/", true},
        {L"https://x.example/", true},
        {L"HTTP://X.EXAMPLE/", true},
        {L"hTtPs:", true},
        {L"http:", true},
        {L"", false},
        {L"http", false},
        {L" http://x.example/", false},
        {L"httpx://x.example/", false},
        {L"ftp://x.example/", false},
        {L"file:///c:/windows/notepad.exe", false},
        {L"javascript:alert(1)//http://x", false},
        {L"c:\\windows\\notepad.exe", false},
        {L"mailto:a@x.example", false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::PrintToString(c.text));
        EXPECT_EQ(IsWebUrl(c.text), c.web);
    }
}

TEST(LinkText, MailAddressGetsTheSchemeOnceAndNeedsAnAtSign)
{
    const struct {
        std::wstring address;
        std::optional<std::wstring> uri;
    } cases[] = {
        {L"user@x.example", L"mailto:user@x.example"},
        {L"mailto:user@x.example", L"mailto:user@x.example"},
        {L"MAILTO:user@x.example", L"MAILTO:user@x.example"},
        {L"Mailto:user@x.example?subject=Hi", L"Mailto:user@x.example?subject=Hi"},
        {L"mailto user@x.example", L"mailto:mailto user@x.example"},
        {L"@", L"mailto:@"},
        {L"user", std::nullopt},
        {L"mailto:user", std::nullopt},
        {L"c:\\windows\\notepad.exe", std::nullopt},
        {L"", std::nullopt},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::PrintToString(c.address));
        EXPECT_EQ(MailtoUri(c.address), c.uri);
    }
}

TEST(LinkText, CommandLineSafeUriEncodesWhatCouldEndOrChangeAnArgument)
{
    const struct {
        const char* name;
        std::wstring uri;
        std::wstring safe;
    } cases[] = {
        {"plain", L"http://x.example/a?b=1&c=%41", L"http://x.example/a?b=1&c=%41"},
        {"placeholder text stays", L"http://x/%1", L"http://x/%1"},
        {"quote", L"http://x/\"a\" -b", L"http://x/%22a%22%20-b"},
        {"space and tab", L"a b\tc", L"a%20b%09c"},
        {"line breaks", L"a\r\nb", L"a%0D%0Ab"},
        {"delete", L"a\x7F", L"a%7F"},
        {"backslash before the closing quote", L"http://x/\\", L"http://x/%5C"},
        {"latin", L"http://x/\u00e4", L"http://x/%C3%A4"},
        {"euro sign", L"\u20ac", L"%E2%82%AC"},
        {"full-width quote", L"\uff02", L"%EF%BC%82"},
        {"japanese", L"\u30bd", L"%E3%82%BD"},
        {"surrogate pair", std::wstring{wchar_t(0xD83D), wchar_t(0xDE00)}, L"%F0%9F%98%80"},
        {"lone high surrogate", std::wstring{wchar_t(0xD83D), L'a'}, L"%EF%BF%BDa"},
        {"lone low surrogate", std::wstring{wchar_t(0xDE00)}, L"%EF%BF%BD"},
        {"high surrogate at the end", std::wstring{L'a', wchar_t(0xD83D)}, L"a%EF%BF%BD"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CommandLineSafeUri(c.uri), c.safe);
    }
}

TEST(BrowserCommand, UrlFollowsTheKeptCommandAsOneQuotedArgument)
{
    const std::wstring url = L"http://x.example/a b\"c";
    const std::wstring quoted = L"\"http://x.example/a%20b%22c\"";
    const struct {
        const char* name;
        std::wstring openCommand;
        std::wstring line;
    } cases[] = {
        {"quoted placeholder", L"\"C:\\b.exe\" -nohome \"%1\" -extra", L"\"C:\\b.exe\" -nohome  " + quoted},
        {"no placeholder", L"C:\\b.exe -new", L"C:\\b.exe -new " + quoted},
        {"bare placeholder", L"C:\\b.exe %1 -extra", L"C:\\b.exe  " + quoted},
        {"quoted wins over an earlier bare one", L"b.exe %1 -x \"%1\"", L"b.exe %1 -x  " + quoted},
        {"placeholder glued to an option", L"b.exe -url=%1", L"b.exe -url= " + quoted},
        {"placeholder inside a quoted option", L"b.exe -a \"-url=%1\" -z", L"b.exe -a  " + quoted},
        {"placeholder first", L"\"%1\"", L" " + quoted},
        {"second placeholder", L"b.exe %2 %1", L"b.exe %2  " + quoted},
        {"empty command", L"", L" " + quoted},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(BuildBrowserCommandLine(c.openCommand, url), c.line);
    }
}

TEST(PercentEncode, EveryCharacterBecomesItsLowByteInHex)
{
    EXPECT_EQ(PercentEncodeText(L"Az 0"), L"%41%7A%20%30");
    EXPECT_EQ(PercentEncodeText(std::wstring(L"\0\n", 2)), L"%00%0A");
    EXPECT_EQ(PercentEncodeText(L"\u00ff\u0141\u20ac"), L"%FF%41%AC");
    EXPECT_EQ(PercentEncodeText(L""), L"");
    EXPECT_EQ(PercentEncode(L"\"%"), L"%22%25");
    EXPECT_EQ(PercentEncode(nullptr), L"");
}
