// Which help files go to WinHelp, when the English-help notice comes first, and the reason a
// failed open gives for its code.

#include "application/HelpOpening.h"

#include <gtest/gtest.h>

#include <map>

TEST(HelpOpening, WinHelpFilesByTheirLastFourCharacters)
{
    const struct {
        const wchar_t* path;
        bool winHelp;
    } cases[] = {
        {L"C:\\App\\App_DEU.hlp", true},
        {L"C:\\App\\App_DEU.HLP", true},
        {L"App.HlP", true},
        {L".hlp", true},
        {L"hlp", false},
        {L"C:\\App\\App_DEU.chm", false},
        {L"C:\\App\\App_DEU.hlp.chm", false},
        {L"C:\\App\\App_DEU.hlpx", false},
        {L"", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsWinHelpPath(c.path), c.winHelp) << testing::PrintToString(std::wstring(c.path));
}

TEST(HelpOpening, EnglishNoticeWhenTheFileIsEnglishAndTheLanguageIsNot)
{
    const struct {
        const wchar_t* path;
        const wchar_t* code;
        bool notice;
    } cases[] = {
        {L"C:\\App\\App_ENG.chm", L"DEU", true},
        {L"C:\\App\\App_ENG.chm", L"ENG", false},
        {L"C:\\App\\App_ENG.chm", L"eng", false},
        {L"C:\\App\\App_eng.CHM", L"ENG", false},
        // The three letters differ, though both are English.
        {L"C:\\App\\App_ENG.chm", L"ENU", true},
        {L"C:\\App\\App_ENG.chm", L"", true},
        {L"C:\\App\\App_eNg.chm", L"JPN", true},
        {L"C:\\App\\App_DEU.chm", L"ENG", false},
        {L"C:\\App\\App_DEU.chm", L"FRA", false},
        // Seven characters are enough; six never are.
        {L"ENG.chm", L"DEU", true},
        {L"NG.chm", L"DEU", false},
        {L"", L"DEU", false},
        // Any extension of four characters.
        {L"C:\\App\\App_ENG.pdf", L"DEU", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NeedsEnglishHelpNotice(c.path, c.code), c.notice)
            << testing::PrintToString(std::wstring(c.path)) << " in " << testing::PrintToString(std::wstring(c.code));
}

namespace {

// A shell table of two codes and a system that knows three numbers, one of them without text.
std::optional<std::wstring> ShellText(std::uint32_t code)
{
    if (code == 2)
        return L"The specified file was not found.";
    if (code == 31)
        return L"There is no application associated\nwith the given filename extension.";
    return std::nullopt;
}

std::optional<std::wstring> SystemText(std::uint32_t code)
{
    static const std::map<std::uint32_t, std::wstring> messages = {
        {2, L"File not found.\r\n"},
        {4, L"Too many open files.\r\n"},
        {33, L"Locked.\n\r\n"},
        {40, L"\r\n"},
    };
    const auto found = messages.find(code);
    return found != messages.end() ? std::optional<std::wstring>(found->second) : std::nullopt;
}

std::wstring UnknownText(std::uint32_t code)
{
    return L"Unknown " + std::to_wstring(code);
}

}  // namespace

TEST(HelpOpening, ReasonForEachCode)
{
    const OpenErrorTexts texts{ShellText, SystemText, UnknownText};
    const struct {
        std::uint32_t code;
        const wchar_t* reason;
    } cases[] = {
        // The shell's own codes take the module's texts, even where the system has a number alike.
        {2, L"The specified file was not found."},
        {31, L"There is no application associated\nwith the given filename extension."},
        // Other numbers: the system's message without its line break.
        {4, L"Too many open files."},
        {33, L"Locked."},
        // Nothing left of the system's text, or none at all.
        {40, L"Unknown 40"},
        {1234, L"Unknown 1234"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DescribeOpenError(c.code, texts), c.reason) << c.code;
}
