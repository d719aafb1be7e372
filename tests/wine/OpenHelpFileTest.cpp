// Help requests of the application as the framework makes them: the help file opened through its
// association (a stub viewer here), the English-help notice before it and its silence, the boxes
// for files that cannot be opened, and WinHelp files handed to the WinHelp window.

#include "application/HelpOpeningWin.h"

#include "framework/Wnd.h"
#include "language/AsciiCase.h"
#include "resources/resource.h"
#include "ui/CenterLinkResolver.h"
#include "ui/DlgNoHelpViewer.h"

#include "support/DictionarySource.h"
#include "support/HelpTestApp.h"
#include "support/LaunchRecords.h"
#include "support/TestRegistry.h"

#include <gtest/gtest.h>

#include <tlhelp32.h>

#include <string>
#include <vector>

namespace {
const wchar_t kHelpClass[] = L"BrenthaxTests.HelpFile";
const wchar_t kNoticeKey[] = L"SOFTWARE\\Quorl\\Vexo - Pellucor\\NeverShowMeAgain";
const wchar_t kNoticeValue[] = L"EnglishHelpFile";

/// A help file of the test in a folder of its own, removed afterwards.
class HelpFile {
public:
    explicit HelpFile(const std::wstring& name)
    {
        wchar_t temp[MAX_PATH] = {};
        ::GetTempPathW(MAX_PATH, temp);
        m_folder = std::wstring(temp) + L"BrenthaxHelpTest";
        ::CreateDirectoryW(m_folder.c_str(), nullptr);
        m_path = m_folder + L"\\" + name;
        const HANDLE file = ::CreateFileW(m_path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
        ::CloseHandle(file);
    }
    ~HelpFile()
    {
        ::DeleteFileW(m_path.c_str());
        ::RemoveDirectoryW(m_folder.c_str());
    }
    HelpFile(const HelpFile&) = delete;
    HelpFile& operator=(const HelpFile&) = delete;

    const std::wstring& Path() const { return m_path; }

private:
    std::wstring m_folder;
    std::wstring m_path;
};

/// Tells whether the stub viewer was started: its process still runs or it has left its record.
bool ViewerStarted(const launch::Stub& viewer)
{
    const std::wstring name = kStubHelpViewerFileName;
    bool running = false;
    const HANDLE snapshot = ::CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    PROCESSENTRY32W entry = {};
    entry.dwSize = sizeof entry;
    for (BOOL more = ::Process32FirstW(snapshot, &entry); more && !running; more = ::Process32NextW(snapshot, &entry))
    {
        const std::wstring exe = entry.szExeFile;
        running = exe.size() >= name.size() && ::lstrcmpiW(exe.c_str() + exe.size() - name.size(), name.c_str()) == 0;
    }
    ::CloseHandle(snapshot);
    return running || viewer.Wait(0).has_value();
}

class OpenHelp : public helptest::AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        ASSERT_TRUE(launch::AssociateWith(L".chm", kHelpClass, viewer.Path()));
    }

    /// Makes a help request for path as the framework does, while a driver answers any box.
    helptest::BoxView Request(const std::wstring& path, std::function<void(HWND)> action)
    {
        app.SetHelpFilePath(path.c_str());
        helptest::BoxDriver driver(std::move(action));
        app.WinHelpInternal(0, HELP_FINDER);
        return driver.Finish();
    }
    static void PressOk(HWND box) { offerui::Click(box, IDOK); }

    launch::ScopedClassKeys classes{{L".chm", kHelpClass}};
    launch::Stub viewer{kStubHelpViewerFileName};
};
} // namespace

TEST_F(OpenHelp, HelpFileOfTheLanguageOpensWithItsViewer)
{
    SetLanguage("DEU");
    HelpFile help(L"HelpTest_DEU.chm");
    EXPECT_FALSE(Request(help.Path(), PressOk).shown);
    EXPECT_EQ(launch::ArgumentOf(viewer), help.Path());
}

TEST_F(OpenHelp, EnglishFileOfAnotherLanguageShowsTheNoticeFirst)
{
    HelpFile help(L"HelpTest_ENG.chm");
    const auto translations = dictsource::Read(BRENTHAX_DICTIONARY_SOURCE);
    const struct {
        const char* language;
        bool notice;
    } cases[] = {{"DEU", true}, {"ENU", true}, {"ENG", false}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.language);
        SetLanguage(c.language);
        bool startedBeforeOk = false;
        const helptest::BoxView view = Request(help.Path(), [&](HWND box) {
            startedBeforeOk = ViewerStarted(viewer);
            PressOk(box);
        });
        EXPECT_EQ(view.shown, c.notice);
        EXPECT_FALSE(startedBeforeOk) << "the viewer waits for the notice";
        EXPECT_EQ(launch::ArgumentOf(viewer), help.Path()) << "the file opens after the notice";
        if (!c.notice)
            continue;
        EXPECT_TRUE(view.checkBoxVisible);
        // The mark-up static shows the notice in the language, bold text and link as mark-up.
        const std::wstring bold = c.language == std::string("DEU")
                                      ? translations
                                            .at(L"<b>The help is shown in English.</b>\nThe help for your "
                                                L"language is not installed on this computer. You can find "
                                                L"more help on <a weblinkid=%d>our support pages</a>.")
                                            .at(L"DEU")
                                      : std::wstring(L"<b>The help is shown in English.</b>");
        EXPECT_EQ(view.text.rfind(bold.substr(0, bold.find(L"</b>") + 4), 0), 0u) << view.text;
        const std::optional<std::wstring> url = CCenterLinkResolver().Resolve(25);
        ASSERT_TRUE(url.has_value());
        EXPECT_NE(view.text.find(L"<a href=" + *url + L">"), std::wstring::npos) << view.text;
    }
    EXPECT_FALSE(testreg::ReadDword(HKEY_CURRENT_USER, kNoticeKey, kNoticeValue).has_value())
        << "closed without the check box: nothing kept";
}

TEST_F(OpenHelp, CheckedNoticeStaysSilentAfterwards)
{
    SetLanguage("DEU");
    HelpFile help(L"HelpTest_ENG.chm");
    const helptest::BoxView first = Request(help.Path(), [](HWND box) {
        offerui::ClickAndWait(box, helptest::kCheckBox);
        offerui::Click(box, IDOK);
    });
    EXPECT_TRUE(first.shown);
    EXPECT_EQ(launch::ArgumentOf(viewer), help.Path());
    EXPECT_EQ(testreg::ReadDword(HKEY_CURRENT_USER, kNoticeKey, kNoticeValue), std::optional<DWORD>(IDOK));

    EXPECT_FALSE(Request(help.Path(), PressOk).shown);
    EXPECT_EQ(launch::ArgumentOf(viewer), help.Path());
}

TEST_F(OpenHelp, RequestBeforeAnyLanguageHasNoCodeAndShowsTheNotice)
{
    HelpFile help(L"HelpTest_ENG.chm");
    ASSERT_FALSE(app.GetCurrentLanguage().IsValid());
    const helptest::BoxView view = Request(help.Path(), PressOk);
    EXPECT_TRUE(view.shown) << "no code differs from ENG";
    EXPECT_EQ(view.text.rfind(L"<b>The help is shown in English.</b><br> The help", 0), 0u) << view.text;
    EXPECT_EQ(launch::ArgumentOf(viewer), help.Path());
}

TEST_F(OpenHelp, FileThatCannotBeOpenedShowsWhy)
{
    SetLanguage("DEU");
    const auto translations = dictsource::Read(BRENTHAX_DICTIONARY_SOURCE);
    std::wstring expected = translations.at(L"The help file could not be opened.\n\n%1").at(L"DEU");
    expected.replace(expected.find(L"%1"), 2, translations.at(L"The specified file was not found.").at(L"DEU"));
    const struct {
        const char* what;
        std::wstring path;
    } cases[] = {
        {"missing file", L"C:\\nowhere\\HelpTest_DEU.chm"},
        // Nothing is opened for no path at all: the same box about no file.
        {"no path", L""},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        const helptest::BoxView view = Request(c.path, PressOk);
        ASSERT_TRUE(view.shown);
        EXPECT_FALSE(view.hasCheckBox);
        EXPECT_EQ(view.text, expected);
    }
    EXPECT_EQ(viewer.Wait(0), std::nullopt);
}

TEST_F(OpenHelp, FileTypeWithoutViewerShowsTheNoHelpViewerDialog)
{
    SetLanguage("DEU");
    const auto translations = dictsource::Read(BRENTHAX_DICTIONARY_SOURCE);
    testreg::DeleteTree(HKEY_CLASSES_ROOT, L".chm");
    HelpFile help(L"HelpTest_DEU.chm");
    std::wstring link;
    std::wstring caption;
    const helptest::BoxView view = Request(help.Path(), [&](HWND dialog) {
        caption = offerui::TextOf(dialog);
        link = offerui::TextOf(::GetDlgItem(dialog, IDC_NO_HELP_VIEWER_LINK));
        offerui::Click(dialog, IDOK);
    });
    ASSERT_TRUE(view.shown);
    EXPECT_EQ(caption, translations.at(L"No Help Viewer").at(L"DEU"));
    EXPECT_EQ(link, translations.at(L"Read the help online").at(L"DEU"));
    EXPECT_FALSE(view.hasCheckBox);
    EXPECT_EQ(viewer.Wait(0), std::nullopt);
}

TEST_F(OpenHelp, NoHelpViewerLinkGoesToTheHelpTopicInTheLanguage)
{
    const struct {
        const char* language;
    } cases[] = {{nullptr}, {"DEU"}, {"JPN"}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.language != nullptr ? c.language : "no language");
        if (c.language != nullptr)
            SetLanguage(c.language);
        CDlgNoHelpViewer dialog;
        helptest::BoxDriver driver([](HWND window) { offerui::Click(window, IDOK); });
        EXPECT_EQ(dialog.DoModal(), IDOK);
        EXPECT_TRUE(driver.Finish().shown);
        // The web-link URL of the help topic in the current language ("" before any).
        const std::optional<std::wstring> url = CCenterLinkResolver().Resolve(52);
        ASSERT_TRUE(url.has_value());
        EXPECT_EQ(dialog.m_link.GetURL().GetStdString(), *url);
        const std::wstring language = c.language != nullptr ? WidenAscii(c.language) : L"";
        EXPECT_NE(url->find(L"language=" + language + L"&"), std::wstring::npos) << *url;
    }
}

namespace {
/// A hidden window of the WinHelp program's class that records the requests WinHelp hands it.
class WinHelpWindow {
public:
    struct Request {
        HWND owner = nullptr;
        UINT command = 0;
        DWORD_PTR data = 0;
        std::string file;
    };

    WinHelpWindow()
    {
        WNDCLASSW windowClass = {};
        windowClass.lpfnWndProc = Proc;
        windowClass.hInstance = ::GetModuleHandleW(nullptr);
        windowClass.lpszClassName = L"MS_WINHELP";
        ::RegisterClassW(&windowClass);
        m_window = ::CreateWindowExW(0, L"MS_WINHELP", L"", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr,
                                     windowClass.hInstance, nullptr);
        ::SetWindowLongPtrW(m_window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    }
    ~WinHelpWindow()
    {
        ::DestroyWindow(m_window);
        ::UnregisterClassW(L"MS_WINHELP", ::GetModuleHandleW(nullptr));
    }
    WinHelpWindow(const WinHelpWindow&) = delete;
    WinHelpWindow& operator=(const WinHelpWindow&) = delete;

    std::vector<Request> requests;

private:
    static LRESULT CALLBACK Proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
    {
        auto* self = reinterpret_cast<WinHelpWindow*>(::GetWindowLongPtrW(window, GWLP_USERDATA));
        if (message != WM_COPYDATA || self == nullptr)
            return ::DefWindowProcW(window, message, wParam, lParam);
        // The request: its size, command, data, a reserved field, then where the file name is.
        const auto* copy = reinterpret_cast<const COPYDATASTRUCT*>(lParam);
        const auto* bytes = static_cast<const unsigned char*>(copy->lpData);
        Request request;
        request.owner = reinterpret_cast<HWND>(wParam);
        if (copy->cbData >= 16)
        {
            const WORD* words = reinterpret_cast<const WORD*>(bytes);
            request.command = words[1];
            request.data = *reinterpret_cast<const LONG*>(bytes + 4);
            const WORD fileAt = *reinterpret_cast<const WORD*>(bytes + 12);
            if (fileAt != 0 && fileAt < copy->cbData)
                request.file = reinterpret_cast<const char*>(bytes + fileAt);
        }
        self->requests.push_back(request);
        return TRUE;
    }

    HWND m_window = nullptr;
};
} // namespace

TEST_F(OpenHelp, WinHelpFileGoesToWinHelpOnlyWithAMainWindow)
{
    WinHelpWindow winHelp;
    offerui::HostWindow host;
    CWnd mainWindow;
    ASSERT_TRUE(mainWindow.Attach(host.get()));
    for (const wchar_t* path : {L"C:\\Help\\HelpTest_DEU.hlp", L"C:\\Help\\HelpTest_ENG.HLP"})
    {
        SCOPED_TRACE(testing::PrintToString(std::wstring(path)));
        winHelp.requests.clear();
        app.m_pMainWnd = nullptr;
        EXPECT_FALSE(Request(path, PressOk).shown);
        EXPECT_TRUE(winHelp.requests.empty()) << "dropped without a main window";

        app.m_pMainWnd = &mainWindow;
        SetLanguage("DEU");
        EXPECT_FALSE(Request(path, PressOk).shown) << "no notice for WinHelp files";
        app.m_pMainWnd = nullptr;
        ASSERT_EQ(winHelp.requests.size(), 1u);
        EXPECT_EQ(winHelp.requests[0].owner, host.get());
        EXPECT_EQ(winHelp.requests[0].command, static_cast<UINT>(HELP_FINDER));
        std::string narrow(path, path + std::wcslen(path));
        EXPECT_EQ(winHelp.requests[0].file, narrow);
    }
    mainWindow.Detach();
    EXPECT_EQ(viewer.Wait(0), std::nullopt);
}
