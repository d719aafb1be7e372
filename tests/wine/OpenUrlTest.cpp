// Opening pages and mail links as the module's controls and dialogs do: the browser registered
// for ".htm" and the mail program registered for "mailto" are stubs that record how they start.

#include "advertising/OpenUrlWin.h"

#include "support/LaunchRecords.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
const wchar_t kPageClass[] = L"BrenthaxTests.Page";

// What a caller hands over and the one argument the started program receives for it.
struct Arrival {
    const char* name;
    std::wstring given;
    std::wstring arrives;
};

class OpenUrlTest : public ::testing::Test {
protected:
    launch::ScopedClassKeys classes{{L".htm", kPageClass, L"http", L"https", L"mailto"}};
    launch::Stub browser{kStubBrowserFileName};
    launch::Stub mail{kStubMailFileName};

    std::wstring Quoted(const launch::Stub& stub) const { return L"\"" + stub.Path() + L"\""; }

    // Registers the browser for ".htm" with an open command made from the template, in which
    // "<stub>" stands for the quoted path of the stub browser.
    void RegisterBrowser(std::wstring openCommand) const
    {
        const std::wstring marker = L"<stub>";
        openCommand.replace(openCommand.find(marker), marker.size(), Quoted(browser));
        ASSERT_TRUE(launch::SetClassDefault(L".htm", kPageClass));
        ASSERT_TRUE(launch::SetClassDefault(std::wstring(kPageClass) + L"\\shell\\open\\command", openCommand));
    }

    void RegisterMail() const
    {
        ASSERT_TRUE(launch::SetClassDefault(L"mailto\\shell\\open\\command", Quoted(mail) + L" \"%1\""));
    }

    // Waits once for any stub that should not have been started.
    void ExpectNothingStarted() const
    {
        EXPECT_FALSE(browser.Wait(1500).has_value());
        EXPECT_FALSE(mail.Wait(0).has_value());
    }
};
} // namespace

TEST_F(OpenUrlTest, BrowserGetsTheKeptOpenCommandAndTheUrlAsOneQuotedArgument)
{
    const std::wstring url = L"http://x.example/a";
    const struct {
        const char* name;
        std::wstring openCommand;
        std::wstring expectedTail; // after the stub's quoted path
        std::vector<std::wstring> options;
    } cases[] = {
        {"quoted placeholder", L"<stub> -nohome \"%1\" -extra", L" -nohome  \"http://x.example/a\"", {L"-nohome"}},
        {"no placeholder", L"<stub> -new", L" -new \"http://x.example/a\"", {L"-new"}},
        {"bare placeholder", L"<stub> %1 -extra", L"  \"http://x.example/a\"", {}},
        {"quoted placeholder after an option", L"<stub> -url=\"%1\"", L" -url= \"http://x.example/a\"", {L"-url="}},
        {"placeholder inside a quoted option", L"<stub> \"-url=%1\" -z", L"  \"http://x.example/a\"", {}},
        {"quoted wins over a bare one", L"<stub> %1 \"%1\"", L" %1  \"http://x.example/a\"", {L"%1"}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        RegisterBrowser(c.openCommand);
        EXPECT_GT(OpenURL(url.c_str(), SW_SHOW, FALSE), 32u);
        const auto started = browser.Wait();
        ASSERT_TRUE(started.has_value());
        EXPECT_EQ(started->show, L"show=5");
        EXPECT_EQ(started->commandLine, Quoted(browser) + c.expectedTail);
        std::vector<std::wstring> expectedArguments{browser.Path()};
        expectedArguments.insert(expectedArguments.end(), c.options.begin(), c.options.end());
        expectedArguments.push_back(url);
        EXPECT_EQ(launch::Arguments(started->commandLine), expectedArguments);
    }
}

TEST_F(OpenUrlTest, NoCharacterOfTheUrlCanEndOrSplitItsArgument)
{
    RegisterBrowser(L"<stub> \"%1\"");
    const Arrival cases[] = {
        {"space", L"http://x.example/a b", L"http://x.example/a%20b"},
        {"quotes and an option", L"http://x.example/\"a\" -evil \"", L"http://x.example/%22a%22%20-evil%20%22"},
        {"tab and line break", L"http://x.example/a\tb\r\nc", L"http://x.example/a%09b%0D%0Ac"},
        {"backslash at the end", L"https://x.example/path\\", L"https://x.example/path%5C"},
        {"text of the code page", L"http://x.example/\u00e4\u00df", L"http://x.example/%C3%A4%C3%9F"},
        {"text outside the code page", L"http://x.example/\u0416\u30bd", L"http://x.example/%D0%96%E3%82%BD"},
        {"full-width quote", L"http://x.example/\uff02 -x", L"http://x.example/%EF%BC%82%20-x"},
        {"placeholder and escapes", L"HTTP://x.example/%1?q=%22", L"HTTP://x.example/%1?q=%22"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_GT(OpenURL(c.given.c_str(), SW_SHOWMAXIMIZED, FALSE), 32u);
        const auto started = browser.Wait();
        ASSERT_TRUE(started.has_value());
        EXPECT_EQ(started->show, L"show=3");
        EXPECT_EQ(started->commandLine, Quoted(browser) + L"  \"" + c.arrives + L"\"");
        EXPECT_EQ(launch::Arguments(started->commandLine), (std::vector<std::wstring>{browser.Path(), c.arrives}));
    }
}

TEST_F(OpenUrlTest, ABrowserWhosePathIsOutsideTheCodePageStarts)
{
    // A browser installed under a user's profile can have a path that the ANSI code page lacks
    // (Hangul is in neither 1252 nor 932, u-umlaut not in 932).
    const std::wstring folderName = L"Br\u00fcgge \ud55c\uae00";
    const std::wstring relative = folderName + L"\\" + kStubBrowserFileName;
    struct Copy {
        std::wstring folder, file;
        ~Copy()
        {
            ::DeleteFileW(file.c_str());
            ::RemoveDirectoryW(folder.c_str());
        }
    } copy{launch::BesideTests(folderName), launch::BesideTests(relative)};
    ::CreateDirectoryW(copy.folder.c_str(), nullptr);
    ASSERT_TRUE(::CopyFileW(browser.Path().c_str(), copy.file.c_str(), FALSE));

    const launch::Stub away(relative.c_str());
    ASSERT_TRUE(launch::SetClassDefault(L".htm", kPageClass));
    ASSERT_TRUE(
        launch::SetClassDefault(std::wstring(kPageClass) + L"\\shell\\open\\command", Quoted(away) + L" -x \"%1\""));
    EXPECT_GT(OpenURL(L"http://x.example/\u00e4", SW_SHOW, FALSE), 32u);
    const auto started = away.Wait();
    ASSERT_TRUE(started.has_value());
    EXPECT_EQ(started->show, L"show=5");
    EXPECT_EQ(started->commandLine, Quoted(away) + L" -x  \"http://x.example/%C3%A4\"");
}

TEST_F(OpenUrlTest, WithoutAnHtmAssociationTheShellExploresTheUrl)
{
    ASSERT_TRUE(launch::SetClassDefault(L"http\\shell\\explore\\command", Quoted(browser) + L" \"%1\""));
    ASSERT_TRUE(launch::SetClassDefault(L"http\\shell\\open\\command", Quoted(mail) + L" \"%1\""));
    EXPECT_GT(OpenURL(L"http://x.example/a b\"c", SW_SHOWMINNOACTIVE, FALSE), 32u);
    const auto started = browser.Wait();
    ASSERT_TRUE(started.has_value());
    EXPECT_EQ(started->show, L"show=7");
    EXPECT_EQ(launch::Arguments(started->commandLine),
              (std::vector<std::wstring>{browser.Path(), L"http://x.example/a%20b%22c"}));
    EXPECT_FALSE(mail.Wait(0).has_value());
}

TEST_F(OpenUrlTest, AnAssociationWithoutAnOpenCommandStartsNothing)
{
    ASSERT_TRUE(launch::SetClassDefault(L".htm", kPageClass));
    ASSERT_TRUE(launch::SetClassDefault(std::wstring(kPageClass) + L"\\shell\\edit\\command", Quoted(browser)));
    EXPECT_EQ(OpenURL(L"http://x.example/", SW_SHOW, FALSE), 0u);
    ExpectNothingStarted();
}

TEST_F(OpenUrlTest, AnOpenCommandWithoutAProgramStartsNothing)
{
    // What is left before the placeholder names no program; the URL must not become one.
    const wchar_t* const commands[] = {L"", L"   ", L"\"%1\"", L"%1", L"  \"%1\" -x", L"\"<stub> %1\""};
    for (const wchar_t* command : commands)
    {
        SCOPED_TRACE(testing::PrintToString(std::wstring(command)));
        std::wstring openCommand = command;
        const std::size_t stub = openCommand.find(L"<stub>");
        if (stub != std::wstring::npos)
            openCommand.replace(stub, 6, browser.Path());
        ASSERT_TRUE(launch::SetClassDefault(L".htm", kPageClass));
        ASSERT_TRUE(launch::SetClassDefault(std::wstring(kPageClass) + L"\\shell\\open\\command", openCommand));
        EXPECT_EQ(OpenURL(L"http://x.example/a", SW_SHOW, FALSE), 0u);
    }
    ExpectNothingStarted();
}

TEST_F(OpenUrlTest, OnlyWebPagesAreOpened)
{
    RegisterBrowser(L"<stub> \"%1\"");
    ASSERT_TRUE(launch::SetClassDefault(L"http\\shell\\explore\\command", Quoted(browser) + L" \"%1\""));
    const wchar_t* const refused[] = {
        nullptr,
        L"",
        L"ftp://x.example/",
        L"file:///c:/windows/system32/notepad.exe",
        L"c:\\windows\\system32\\notepad.exe",
        L"notepad.exe",
        L"javascript:alert(1)//http://x.example/",
        L" http://x.example/",
    };
    for (const wchar_t* url : refused)
    {
        SCOPED_TRACE(testing::PrintToString(url != nullptr ? std::wstring(url) : L"(null)"));
        EXPECT_EQ(OpenURL(url, SW_SHOW, FALSE), 0u);
    }
    ExpectNothingStarted();
}

TEST_F(OpenUrlTest, MailAddressesReachTheMailProgramAsMailtoUris)
{
    RegisterMail();
    const Arrival cases[] = {
        {"plain address", L"user@x.example", L"mailto:user@x.example"},
        {"already a mailto uri", L"mailto:user@x.example", L"mailto:user@x.example"},
        {"scheme in capitals", L"MAILTO:user@x.example", L"MAILTO:user@x.example"},
        {"quote and option", L"a\"b@x.example\" -x", L"mailto:a%22b@x.example%22%20-x"},
        {"subject outside ASCII", L"anna@x.example?subject=Gr\u00fc\u00dfe",
         L"mailto:anna@x.example?subject=Gr%C3%BC%C3%9Fe"},
    };
    bool throughOpenUrl = false;
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Both doors lead to the same place: OpenMailTo and OpenURL with the mail flag.
        throughOpenUrl = !throughOpenUrl;
        const UINT result = throughOpenUrl ? OpenURL(c.given.c_str(), SW_HIDE, TRUE) : OpenMailTo(c.given.c_str());
        EXPECT_GT(result, 32u);
        const auto started = mail.Wait();
        ASSERT_TRUE(started.has_value());
        EXPECT_EQ(started->show, L"show=5");
        EXPECT_EQ(launch::Arguments(started->commandLine), (std::vector<std::wstring>{mail.Path(), c.arrives}));
    }
    EXPECT_FALSE(browser.Wait(0).has_value());
}

TEST_F(OpenUrlTest, MailTextWithoutAnAtSignStartsNothing)
{
    RegisterMail();
    RegisterBrowser(L"<stub> \"%1\"");
    const wchar_t* const refused[] = {
        nullptr, L"", L"notepad.exe", L"c:\\windows\\system32\\notepad.exe", L"mailto:user", L"http://x.example/",
    };
    for (const wchar_t* address : refused)
    {
        SCOPED_TRACE(testing::PrintToString(address != nullptr ? std::wstring(address) : L"(null)"));
        EXPECT_EQ(OpenMailTo(address), 0u);
        EXPECT_EQ(OpenURL(address, SW_SHOW, TRUE), 0u);
    }
    ExpectNothingStarted();
}

TEST_F(OpenUrlTest, CommandLinesLongerThanTheSystemTakesStartNothing)
{
    // Windows refuses a command line of 32,767 characters and more (its terminator included);
    // Wine would start it, so the module refuses it itself, by every door.
    const std::size_t limit = 32767;
    const std::size_t browserFrame = Quoted(browser).size() + 4; // two blanks and two quotes
    enum class Door { Browser, Explore, Mail };
    const struct {
        const char* name;
        Door door;
        std::size_t lineLength; // of the command line, or of the URI the shell gets
        bool starts;
    } cases[] = {
        {"browser, longest line", Door::Browser, limit - 1, true},
        {"browser, one more", Door::Browser, limit, false},
        {"browser, a megabyte", Door::Browser, 1u << 20, false},
        {"explore, too long", Door::Explore, limit, false},
        {"mail, too long", Door::Mail, limit, false},
    };
    RegisterMail();
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        if (c.door == Door::Explore)
        {
            testreg::DeleteTree(HKEY_CLASSES_ROOT, L".htm");
            ASSERT_TRUE(launch::SetClassDefault(L"http\\shell\\explore\\command", Quoted(browser) + L" \"%1\""));
        }
        else
        {
            RegisterBrowser(L"<stub> \"%1\"");
        }
        std::wstring text = c.door == Door::Mail ? L"mailto:a@x.example?body=" : L"http://x.example/";
        const std::size_t frame = c.door == Door::Browser ? browserFrame : 0;
        text.append(c.lineLength - frame - text.size(), L'a');
        const UINT result = c.door == Door::Mail ? OpenMailTo(text.c_str()) : OpenURL(text.c_str(), SW_SHOW, FALSE);
        if (c.starts)
        {
            EXPECT_GT(result, 32u);
            const auto started = browser.Wait();
            ASSERT_TRUE(started.has_value());
            EXPECT_EQ(started->commandLine.size(), c.lineLength);
        }
        else
        {
            EXPECT_EQ(result, 0u);
            EXPECT_EQ(::GetLastError(), static_cast<DWORD>(ERROR_FILENAME_EXCED_RANGE));
            ExpectNothingStarted();
        }
    }
}
