// Which help files go to WinHelp, and when the English-help notice comes first.

#include "application/HelpOpening.h"

#include <gtest/gtest.h>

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
