// Context help on real windows: the note of a help request or right click, the application's help through WinHelp (a
// window of class "MS_WINHELP" receives its requests), tab help on a sheet, the access keys of each showing and page
// switch, the developer diagnostic and the note's lifetime.

#include "context_help/ContextHelpWindows.h"
#include "support/DictionaryAppFixture.h"
#include "support/OfferDialogDriver.h"

#include "ui/ContextHelp.h"
#include "ui/HelpPopupWnd.h"

#include "framework/ComModule.h"
#include "framework/ComObject.h"
#include "framework/GdiObject.h"
#include "framework/ModuleState.h"

#include <gtest/gtest.h>

#include <commctrl.h>

#include <atomic>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

namespace {

using offerui::TextOf;

// What WinHelp hands to its viewer window with WM_COPYDATA.
struct WinHelpRequest {
    // The layout has to match the sent block byte for byte: two 16-bit values, two 32-bit values
    // at offsets 4 and 8, then two more 16-bit values, 16 bytes in all with no padding.
    WORD size;
    WORD command;
    LONG data;
    LONG reserved;
    WORD fileOffset;
    WORD dataOffset;
};

// Command and data of the requests in order of arrival. The viewer window belongs to the test
// thread, so its procedure runs there too and the list needs no lock. It outlives a test, so tests
// clear it before they count.
std::vector<std::pair<UINT, DWORD>> g_winHelpRequests;

// Stands in for the help viewer: it notes the request and answers TRUE, so no real viewer has to
// run.
LRESULT CALLBACK WinHelpViewerProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_COPYDATA)
    {
        const auto* copy = reinterpret_cast<const COPYDATASTRUCT*>(lParam);
        // A block shorter than 16 bytes is answered but not recorded, since reading it as a
        // request would run past its end.
        if (copy != nullptr && copy->cbData >= sizeof(WinHelpRequest))
        {
            const auto* request = static_cast<const WinHelpRequest*>(copy->lpData);
            // The block is valid only while the message is handled, so the values are copied out.
            // The cast turns the signed field back into the unsigned form the tests compare with,
            // such as 0x800003EA.
            g_winHelpRequests.emplace_back(request->command, static_cast<DWORD>(request->data));
        }
        return TRUE;
    }
    return ::DefWindowProcW(hwnd, message, wParam, lParam);
}

// Empties the thread's queue three times with 10 ms after each pass, so that messages posted while
// earlier ones are handled, or shortly afterwards, are dispatched as well. It takes at least about
// 30 ms.
void Pump()
{
    MSG msg;
    for (int round = 0; round < 3; ++round)
    {
        while (::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE))
        {
            ::TranslateMessage(&msg);
            ::DispatchMessageW(&msg);
        }
        ::Sleep(10);
    }
}

// Builds the structure that WM_HELP points to. The id is independent of the handle, which lets a
// test pair a real control with a made-up id. The mouse position is in screen coordinates.
HELPINFO HelpRequest(HWND control, int controlId, POINT mouse)
{
    HELPINFO info = {};
    info.cbSize = sizeof(info);
    info.iContextType = HELPINFO_WINDOW;
    info.iCtrlId = controlId;
    info.hItemHandle = control;
    info.MousePos = mouse;
    return info;
}

// Screen coordinates; the rectangle stays all zero if the window cannot be measured.
RECT RectOf(HWND window)
{
    RECT rect = {};
    ::GetWindowRect(window, &rect);
    return rect;
}

// Accepts a null note and one whose window does not exist, so tests can ask before the first note
// has been shown.
bool Visible(const CHelpPopupWnd* popup)
{
    return popup != nullptr && popup->m_hWnd != nullptr && ::IsWindowVisible(popup->m_hWnd);
}

// Gives each test an application with a help file, a main window and a hidden help viewer. Tests
// open a window with Show, send it requests and then look at the note or at g_winHelpRequests.
class ContextHelpTest : public DictionaryAppFixture {
protected:
    ContextHelpTest() : DictionaryAppFixture(L"Context Help Test") {}

    void SetUp() override
    {
        // The base set-up comes first because the lines below already use the application;
        // TearDown runs in the reverse order and calls the base last.
        DictionaryAppFixture::SetUp();
        SetHelpTextResourceId(IDR_CH_HELP_TEXTS);
        m_app.SetHelpFilePath(L"C:\\ContextHelpTest.hlp");
        // The class is never unregistered. When several tests share a process, registering fails
        // from the second one on, which is harmless: the window is then created from the first
        // registration.
        WNDCLASSW wc = {};
        wc.lpfnWndProc = WinHelpViewerProc;
        wc.hInstance = ::GetModuleHandleW(nullptr);
        wc.lpszClassName = L"MS_WINHELP";
        ::RegisterClassW(&wc);
        m_viewer = ::CreateWindowW(L"MS_WINHELP", L"", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr, wc.hInstance, nullptr);
        // The application hands a request to WinHelp only while it has a main window.
        m_mainWindow.Attach(
            ::CreateWindowW(L"STATIC", L"", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr, wc.hInstance, nullptr));
        // The application gets a plain pointer to a fixture member, so TearDown must clear it
        // before that window goes.
        m_app.m_pMainWnd = &m_mainWindow;
        g_winHelpRequests.clear();
    }
    void TearDown() override
    {
        // Cleared before the window is destroyed, so the application never points to a dead main
        // window. Detach then takes the handle out of the wrapper, leaving exactly one place that
        // destroys it.
        m_app.m_pMainWnd = nullptr;
        ::DestroyWindow(m_mainWindow.Detach());
        ::DestroyWindow(m_viewer);
        // The note is shared between help windows and would otherwise carry its state into the
        // next test.
        CHelpPopupWnd::DestroyInstance();
        DictionaryAppFixture::TearDown();
    }

    static void Show(CContextHelpDialog& dialog)
    {
        // A failed ASSERT leaves only this function; the calling test carries on after it. The
        // Pump at the end lets the work posted during the showing finish before a test looks at
        // the window.
        ASSERT_TRUE(dialog.Create(dialog.m_nIDTemplate));
        dialog.ShowWindow(SW_SHOW);
        Pump();
    }
    static void Show(CContextHelpSheet& sheet)
    {
        ASSERT_TRUE(sheet.Create());
        sheet.ShowWindow(SW_SHOW);
        Pump();
    }
    // A help request on the control (0: the window itself), at the control's top-left corner.
    static LRESULT AskHelp(CWnd& window, int controlId, POINT mouse = {100, 100})
    {
        // The message goes to the window itself, and the control is named only inside the
        // structure. With id 0 both the handle and the id stand for the window.
        const HWND control = controlId != 0 ? window.GetDlgItem(controlId)->GetSafeHwnd() : window.GetSafeHwnd();
        HELPINFO info = HelpRequest(control, controlId, mouse);
        // Sending is synchronous, so the local structure outlives its use, and the result is the
        // handler's own answer.
        return window.SendMessage(WM_HELP, 0, reinterpret_cast<LPARAM>(&info));
    }
    // A right click on the control, as the control's default handling passes it to its parent.
    static void RightClick(HWND control, POINT at = {100, 100})
    {
        ::SendMessageW(control, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(control), MAKELPARAM(at.x, at.y));
    }

    // Owned by the fixture from SetUp to TearDown. It is never shown.
    HWND m_viewer = nullptr;
    CWnd m_mainWindow;
};

// The question mark button is the WS_EX_CONTEXTHELP style. The second and third rows each change
// one thing from the first, the table or the template, and either change alone must remove the
// button.
TEST_F(ContextHelpTest, HelpButtonNeedsATableAndAFrame)
{
    const struct {
        UINT templateId;
        const DWORD* table;
        bool button;
    } cases[] = {
        {IDD_CH_DIALOG, kDialogHelpIds, true},
        {IDD_CH_DIALOG, nullptr, false},
        {IDD_CH_PLAIN, kDialogHelpIds, false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.templateId << (c.table != nullptr ? " with table" : " without table"));
        CContextHelpDialog dialog(c.templateId, c.table);
        Show(dialog);
        EXPECT_EQ((dialog.GetExStyle() & WS_EX_CONTEXTHELP) != 0, c.button);
        dialog.DestroyWindow();
    }
    CContextHelpSheet withTable(kSheetHelpIds);
    Show(withTable);
    // For the sheet, the table alone makes the difference.
    EXPECT_NE(withTable.GetExStyle() & WS_EX_CONTEXTHELP, 0u);
    withTable.DestroyWindow();
    CContextHelpSheet withoutTable(nullptr);
    Show(withoutTable);
    EXPECT_EQ(withoutTable.GetExStyle() & WS_EX_CONTEXTHELP, 0u);
    withoutTable.DestroyWindow();
}

// Each row expects exactly one outcome, a note (heading set) or a WinHelp request (winHelpData
// set). The expected data has the high bit set: 0x800003EA is 0x80000000 plus 0x3EA, and the
// window itself with id 0 gives the bare 0x80000000.
TEST_F(ContextHelpTest, HelpRequestsShowNotesOrReachTheApplicationHelp)
{
    const struct {
        int controlId;
        const wchar_t* heading; // null: no note
        const wchar_t* body;
        DWORD winHelpData; // 0: no WinHelp request
    } cases[] = {
        {IDC_CH_OPEN, L"Open", L"\n\nOpens a file.", 0},
        // The scan ends at Save's pair: Save and Print have no entry.
        {IDC_CH_SAVE, nullptr, nullptr, 0x800003EA},
        {IDC_CH_PRINT, nullptr, nullptr, 0x800003EB},
        {IDC_CH_OPTIONS, L"Options", nullptr, 0},
        {0, nullptr, nullptr, 0x80000000},
    };
    CContextHelpDialog dialog(IDD_CH_DIALOG, kDialogHelpIds);
    Show(dialog);
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.controlId);
        // Emptied for each row, so that the size of 1 below counts this row's request alone.
        g_winHelpRequests.clear();
        EXPECT_EQ(AskHelp(dialog, c.controlId), TRUE);
        CHelpPopupWnd* popup = CHelpPopupWnd::GetInstance();
        // Nothing in the loop hides a note. The note for Open is still up when Save is asked, so
        // that row also checks that a request without a note takes the previous one down.
        EXPECT_EQ(Visible(popup), c.heading != nullptr);
        if (c.heading != nullptr)
        {
            EXPECT_EQ(popup->GetHeading(), c.heading);
            if (c.body != nullptr)
            {
                EXPECT_EQ(popup->GetBodyText(), c.body);
            }
        }
        if (c.winHelpData != 0)
        {
            // Must be an ASSERT, because the next lines read element 0.
            ASSERT_EQ(g_winHelpRequests.size(), 1u);
            EXPECT_EQ(g_winHelpRequests[0].first, static_cast<UINT>(HELP_CONTEXT));
            EXPECT_EQ(g_winHelpRequests[0].second, c.winHelpData);
        }
        else
        {
            EXPECT_TRUE(g_winHelpRequests.empty());
        }
    }

    // Command help asks WinHelp for the focused control by the table.
    dialog.GetDlgItem(IDC_CH_OPEN)->SetFocus();
    // The message names no control, so the focus has to be set first. Only the answer is checked
    // here, not the request.
    EXPECT_EQ(dialog.SendMessage(WM_COMMANDHELP), TRUE);
    dialog.DestroyWindow();

    CContextHelpDialog untabled(IDD_CH_DIALOG, nullptr);
    Show(untabled);
    g_winHelpRequests.clear();
    // Without a table a help request is still answered TRUE although nothing is shown or sent,
    // whereas command help below answers FALSE.
    EXPECT_EQ(AskHelp(untabled, IDC_CH_OPEN), TRUE);
    RightClick(untabled.GetDlgItem(IDC_CH_OPEN)->GetSafeHwnd());
    EXPECT_FALSE(Visible(CHelpPopupWnd::GetInstance()));
    EXPECT_TRUE(g_winHelpRequests.empty());
    untabled.GetDlgItem(IDC_CH_OPEN)->SetFocus();
    EXPECT_EQ(untabled.SendMessage(WM_COMMANDHELP), FALSE);
}

// A right click shows a note or does nothing. Save and Print reach WinHelp when asked by a help
// request, but here the request list must stay empty to the end of the loop.
TEST_F(ContextHelpTest, RightClicksShowNotesOnlyForControlsWithEntries)
{
    CContextHelpDialog dialog(IDD_CH_DIALOG, kDialogHelpIds);
    Show(dialog);
    const struct {
        HWND window;
        bool shown;
    } cases[] = {
        {dialog.GetDlgItem(IDC_CH_OPEN)->GetSafeHwnd(), true},
        {dialog.GetDlgItem(IDC_CH_SAVE)->GetSafeHwnd(), false},
        {dialog.GetDlgItem(IDC_CH_PRINT)->GetSafeHwnd(), false},
        {dialog.m_hWnd, false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(TextOf(c.window));
        // Takes down the previous row's note, so a visible note can only come from this row's
        // click. There may be no note window yet, hence the check of its handle.
        if (CHelpPopupWnd* popup = CHelpPopupWnd::GetInstance(); popup->m_hWnd != nullptr)
            popup->Hide();
        RightClick(c.window, {200, 150});
        EXPECT_EQ(Visible(CHelpPopupWnd::GetInstance()), c.shown);
        if (c.shown)
        {
            const RECT note = RectOf(CHelpPopupWnd::GetInstance()->m_hWnd);
            // The note's corner lies 15 pixels right of and below the point: 200 + 15 = 215 and
            // 150 + 15 = 165.
            EXPECT_EQ(note.left, 215);
            EXPECT_EQ(note.top, 165);
        }
    }
    EXPECT_TRUE(g_winHelpRequests.empty());

    // From the keyboard (no point) the note goes below the control, not to the screen's corner.
    const HWND open = dialog.GetDlgItem(IDC_CH_OPEN)->GetSafeHwnd();
    ::SendMessageW(open, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(open), MAKELPARAM(-1, -1));
    const RECT control = RectOf(open);
    const RECT note = RectOf(CHelpPopupWnd::GetInstance()->m_hWnd);
    // Only the side is checked, not an exact distance. A position taken from the point (-1, -1)
    // would land near the screen's corner instead.
    EXPECT_GE(note.top, control.bottom);
    EXPECT_GE(note.left, control.left);
}

TEST_F(ContextHelpTest, NoteSitsBesideThePointAndStaysOnTheScreen)
{
    CContextHelpDialog dialog(IDD_CH_DIALOG, kDialogHelpIds);
    Show(dialog);
    const int screenWidth = ::GetSystemMetrics(SM_CXSCREEN);
    const int screenHeight = ::GetSystemMetrics(SM_CYSCREEN);

    // With room on the screen the offset is 15 pixels each way: 40 becomes 55 and 30 becomes 45.
    AskHelp(dialog, IDC_CH_OPEN, {40, 30});
    // One window serves all requests, so this handle stays good for the whole test.
    const HWND note = CHelpPopupWnd::GetInstance()->m_hWnd;
    RECT rect = RectOf(note);
    EXPECT_EQ(rect.left, 55);
    EXPECT_EQ(rect.top, 45);
    // The tooltip colours, from the note's own window class.
    EXPECT_EQ(reinterpret_cast<HBRUSH>(::GetClassLongPtrW(note, GCLP_HBRBACKGROUND)), ::GetSysColorBrush(COLOR_INFOBK));
    // A tool window gets no taskbar button.
    EXPECT_NE(::GetWindowLongW(note, GWL_EXSTYLE) & WS_EX_TOOLWINDOW, 0);

    // On a screen 1024 wide the point is 1019 and the plain offset would put the left edge at
    // 1034, off the screen. The note is pushed back until its right edge is 1024, and likewise at
    // the bottom.
    AskHelp(dialog, IDC_CH_OPEN, {screenWidth - 5, screenHeight - 5});
    rect = RectOf(note);
    EXPECT_EQ(rect.right, screenWidth);
    EXPECT_EQ(rect.bottom, screenHeight);

    // Some 400 characters wrap at 250 pixels of text; the blanks and line breaks at the end go.
    AskHelp(dialog, IDC_CH_OPTIONS, {40, 30});
    rect = RectOf(note);
    RECT client = {};
    ::GetClientRect(note, &client);
    // The upper bound is the text limit plus 16 pixels. The lower bounds show that the lines
    // really fill that width and that the text took several of them.
    EXPECT_LE(client.right, 250 + 16);
    EXPECT_GT(client.right, 200);
    EXPECT_GT(client.bottom, 80);
    const std::wstring body = CHelpPopupWnd::GetInstance()->GetBodyText();
    // The last character that is neither blank nor line break must be the last of all, so nothing
    // is left to trim.
    EXPECT_EQ(body.find_last_not_of(L" \n"), body.size() - 1);
    // The search looks at positions 1 and 0 only, the higher first. The result 0 therefore means
    // the body starts with exactly two line breaks; three would give 1.
    EXPECT_EQ(body.rfind(L"\n\n", 1), 0u);
}

// Each way of hiding must leave the same object and the same window behind, ready for the next
// request. The handle taken from the first note is the yardstick for all rows.
TEST_F(ContextHelpTest, EscapeClickAndFocusLossHideTheNoteAndTheNextRequestReusesIt)
{
    CContextHelpDialog dialog(IDD_CH_DIALOG, kDialogHelpIds);
    Show(dialog);
    AskHelp(dialog, IDC_CH_OPEN);
    CHelpPopupWnd* popup = CHelpPopupWnd::GetInstance();
    const HWND note = popup->m_hWnd;
    ASSERT_TRUE(Visible(popup));

    // Each action gets the note and another control of the dialog and uses what it needs. The
    // lambdas capture nothing, so they convert to plain function pointers.
    const struct {
        const char* name;
        void (*hide)(HWND note, HWND other);
    } cases[] = {
        {"Esc", [](HWND n, HWND) { ::SendMessageW(n, WM_KEYDOWN, VK_ESCAPE, 1); }},
        {"click on the note", [](HWND n, HWND) { ::SendMessageW(n, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5)); }},
        {"focus elsewhere", [](HWND, HWND other) { ::SetFocus(other); }},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        AskHelp(dialog, IDC_CH_OPEN);
        ASSERT_TRUE(Visible(popup));
        // The note has to hold the focus; otherwise neither the Esc key nor a loss of focus would
        // reach it.
        EXPECT_EQ(::GetFocus(), note);
        c.hide(note, dialog.GetDlgItem(IDC_CH_SAVE)->GetSafeHwnd());
        Pump();
        EXPECT_FALSE(Visible(popup));
        EXPECT_EQ(CHelpPopupWnd::GetInstance(), popup);
        EXPECT_EQ(popup->m_hWnd, note);
    }

    // Moving on in the dialog's own loop closes the note too.
    AskHelp(dialog, IDC_CH_OPEN);
    // A hand-made message is given straight to the filter that the dialog's loop would call. No
    // Pump follows, so the note must be hidden by the time the filter returns.
    MSG moved = {dialog.m_hWnd, WM_MOVE, 0, 0, 0, {0, 0}};
    dialog.FilterHelpPopupMessage(&moved);
    EXPECT_FALSE(Visible(popup));
}

TEST_F(ContextHelpTest, MissingTextsFallBackToString20501AndThenTheNotice)
{
    // The table is made of pairs of control id and text id, ended by a pair of zeros. No text
    // exists for 5999, which forces the fallback.
    static const DWORD kMissingText[] = {IDC_CH_OPEN, 5999, 0, 0};
    constexpr wchar_t kNotice[] = L"No Help Item is associated with this control!";
    // The gallery, built beside the test, carries the same windows and texts and a string 20501.
    const HMODULE gallery = ::LoadLibraryExW(L"context_help_gallery.exe", nullptr, LOAD_LIBRARY_AS_DATAFILE);
    // Loaded as a data file, the program only lends its resources and none of its code runs.
    ASSERT_NE(gallery, nullptr);
    const HINSTANCE own = AfxGetResourceHandle();
    // String 20501 wins in either language, for dialog and page alike. Without it the built-in
    // notice appears, and only the dialog translates that into German.
    const struct {
        const char* language;
        HINSTANCE resources;
        const wchar_t* dialogText;
        const wchar_t* pageText;
    } cases[] = {
        {"ENG", own, kNotice, kNotice},
        {"DEU", own, L"Diesem Steuerelement ist kein Hilfeeintrag zugeordnet!", kNotice},
        {"ENG", gallery, L"There is no help for this item yet.", L"There is no help for this item yet."},
        {"DEU", gallery, L"There is no help for this item yet.", L"There is no help for this item yet."},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.language << (c.resources == gallery ? " with 20501" : ""));
        SetLanguage(c.language);
        CContextHelpDialog dialog(IDD_CH_DIALOG, kMissingText);
        Show(dialog);
        CContextHelpSheet sheet(kSheetHelpIds);
        Show(sheet);
        // Switched only after both windows exist, so they are built from the test's own resources
        // and just the text lookup sees the gallery's.
        AfxSetResourceHandle(c.resources);
        AskHelp(dialog, IDC_CH_OPEN);
        EXPECT_EQ(CHelpPopupWnd::GetInstance()->GetBodyText(), c.dialogText);
        // Pages leave their texts untranslated.
        CWnd* page = &sheet.m_general;
        AskHelp(*page, IDC_CH_KEEP);
        EXPECT_EQ(CHelpPopupWnd::GetInstance()->GetBodyText(), c.pageText);
        // Restored before the windows go, and above all before the gallery is unloaded, since the
        // handle would then refer to a module that is gone.
        AfxSetResourceHandle(own);
        sheet.DestroyWindow();
        dialog.DestroyWindow();
    }
    ::FreeLibrary(gallery);
}

TEST_F(ContextHelpTest, TabHelpShowsThePageNoteOrTheSheetsOwn)
{
    CContextHelpSheet sheet(kSheetHelpIds);
    Show(sheet);
    const HWND tabs = reinterpret_cast<HWND>(sheet.SendMessage(PSM_GETTABCONTROL));
    ASSERT_NE(tabs, nullptr);
    // The requests below combine this handle with this id, so the two must belong together.
    ASSERT_EQ(static_cast<DWORD>(::GetDlgCtrlID(tabs)), kSheetTabControlId);
    // The middle of a tab. The tab control reports client coordinates, while help requests and
    // context menu messages carry screen coordinates, hence the conversion.
    const auto tabPoint = [tabs](int index) {
        RECT item = {};
        ::SendMessageW(tabs, TCM_GETITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&item));
        POINT at = {(item.left + item.right) / 2, (item.top + item.bottom) / 2};
        ::ClientToScreen(tabs, &at);
        return at;
    };
    // The first tab has a note of its own for its page; the second has none and falls back to the
    // note in the sheet's table.
    const struct {
        int tab;
        const wchar_t* heading;
    } cases[] = {{0, L"General"}, {1, L"Pages"}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.tab);
        const POINT at = tabPoint(c.tab);
        // Both rows send the same control and id, so only the point tells the tabs apart.
        HELPINFO info = HelpRequest(tabs, static_cast<int>(kSheetTabControlId), at);
        EXPECT_EQ(sheet.SendMessage(WM_HELP, 0, reinterpret_cast<LPARAM>(&info)), TRUE);
        EXPECT_EQ(CHelpPopupWnd::GetInstance()->GetHeading(), c.heading);
        EXPECT_EQ(RectOf(CHelpPopupWnd::GetInstance()->m_hWnd).left, at.x + 15);

        // A right click on the tab shows the page's note only (the sheet's own table covers help requests).
        CHelpPopupWnd::GetInstance()->Hide();
        ::SendMessageW(tabs, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(tabs), MAKELPARAM(at.x, at.y));
        // The note was hidden just before, so for the second tab this shows that the right click
        // does not fall back to the sheet's note.
        EXPECT_EQ(Visible(CHelpPopupWnd::GetInstance()), c.tab == 0);
    }
    EXPECT_TRUE(g_winHelpRequests.empty());

    // Command help with the focus on the tabs: the selected tab's note, below the tab.
    ::SetFocus(tabs);
    // The message carries no point, so the note's place has to come from the rectangle of the
    // selected tab.
    EXPECT_EQ(sheet.SendMessage(WM_COMMANDHELP), TRUE);
    EXPECT_EQ(CHelpPopupWnd::GetInstance()->GetHeading(), L"General");
    RECT item = {};
    ::SendMessageW(tabs, TCM_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&item));
    POINT below = {item.left, item.bottom};
    ::ClientToScreen(tabs, &below);
    // The usual 15 pixels, counted from the tab's lower edge.
    EXPECT_EQ(RectOf(CHelpPopupWnd::GetInstance()->m_hWnd).top, below.y + 15);
}

// The expected texts carry an & that marks the access key. It must be there on the first page
// after the showing, and on the second page after the switch.
TEST_F(ContextHelpTest, AccessKeysCoverTheSheetAgainAfterEachPageSwitch)
{
    CContextHelpSheet sheet(kSheetHelpIds);
    Show(sheet);
    EXPECT_EQ(TextOf(sheet.m_general.GetDlgItem(IDC_CH_BROWSE)->GetSafeHwnd()), L"&Browse");
    // The page keeps this control's text as it is.
    EXPECT_EQ(TextOf(sheet.m_general.GetDlgItem(IDC_CH_KEEP)->GetSafeHwnd()), L"Keep");

    // The user clicks the second tab.
    const HWND tabs = reinterpret_cast<HWND>(sheet.SendMessage(PSM_GETTABCONTROL));
    RECT item = {};
    ::SendMessageW(tabs, TCM_GETITEMRECT, 1, reinterpret_cast<LPARAM>(&item));
    // Mouse messages take client coordinates, as the tab control reports them, so no conversion is
    // needed here.
    const LPARAM at = MAKELPARAM((item.left + item.right) / 2, (item.top + item.bottom) / 2);
    ::SendMessageW(tabs, WM_LBUTTONDOWN, MK_LBUTTON, at);
    ::SendMessageW(tabs, WM_LBUTTONUP, 0, at);
    Pump();
    // An ASSERT, because the checks below read controls of the second page and mean nothing if the
    // click did not switch to it.
    ASSERT_EQ(sheet.GetActiveIndex(), 1);
    EXPECT_EQ(TextOf(sheet.m_advanced.GetDlgItem(IDC_CH_RESET)->GetSafeHwnd()), L"&Reset");
    EXPECT_EQ(TextOf(sheet.m_advanced.GetDlgItem(IDC_CH_EXPORT)->GetSafeHwnd()), L"&Export");
}

BOOL CALLBACK FindMessageBoxProc(HWND window, LPARAM param)
{
    // Both conditions are needed: the text control tells a message box from the test's other
    // windows, and the visibility check waits until the box is really up. FALSE ends the search at
    // the first match.
    if (::GetDlgItem(window, 0xFFFF) != nullptr && ::IsWindowVisible(window))
    {
        *reinterpret_cast<HWND*>(param) = window;
        return FALSE;
    }
    return TRUE;
}

// Finds the message box of the thread (a dialog with the text static 0xFFFF), reads it and closes it.
std::wstring AnswerMessageBox(DWORD threadId)
{
    // At most 500 tries 20 ms apart, about 10 seconds. This has to run on a second thread, since
    // the box keeps the asking thread in its own message loop.
    for (int waited = 0; waited < 500; ++waited)
    {
        HWND found = nullptr;
        ::EnumThreadWindows(threadId, FindMessageBoxProc, reinterpret_cast<LPARAM>(&found));
        if (found != nullptr)
        {
            // Read before the button is pressed, because the text goes with the box.
            const std::wstring text = TextOf(::GetDlgItem(found, 0xFFFF));
            ::PostMessageW(found, WM_COMMAND, IDOK, 0);
            return text;
        }
        ::Sleep(20);
    }
    // A text that matches no expectation, so a box that never came shows up as a failed
    // comparison.
    return L"<no message box>";
}

TEST_F(ContextHelpTest, CtrlShiftShowsTheDeveloperDiagnosticAndEndsHelpMode)
{
    CContextHelpSheet sheet(kSheetHelpIds);
    Show(sheet);
    // The state before the test, put back once the loop is done.
    BYTE keys[256] = {};
    ASSERT_TRUE(::GetKeyboardState(keys));
    BYTE held[256];
    std::copy(std::begin(keys), std::end(keys), held);
    // The high bit, 0x80, marks a key as held down. The state belongs to the calling thread, so
    // the requests must be sent from this one.
    held[VK_CONTROL] = held[VK_SHIFT] = 0x80;
    ASSERT_TRUE(::SetKeyboardState(held));

    // The same number with and without the high bit gives two different messages. The second
    // prints 0x3E9 for 0x800003E9, that is, without the mark.
    const struct {
        int controlId;
        std::wstring expected;
    } cases[] = {
        {0x3E9, L"Hilfe-Anforderung:\nID:0x3E9 Cmd: 0x1\nHilfe-Symbol-Name: Unbekannt"},
        {static_cast<int>(0x800003E9), L"Fehler! Die Hilfe-Tabelle im Quellcode ist "
                                       L"unvollst\u00E4ndig.\nRes-ID:0x3E9\nRes-Symbol-Name: Unbekannt"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.controlId);
        // Set again for each row, because the diagnostic ends it.
        m_app.m_bHelpMode = TRUE;
        std::wstring shown;
        // The thread id is taken in the capture, which is evaluated here on the test thread; asked
        // inside the body it would name the reader. The reader starts first because the send below
        // returns only after the box is closed.
        std::thread reader([&shown, thread = ::GetCurrentThreadId()] { shown = AnswerMessageBox(thread); });
        HELPINFO info = HelpRequest(sheet.m_general.GetDlgItem(IDC_CH_BROWSE)->GetSafeHwnd(), c.controlId, {100, 100});
        EXPECT_EQ(sheet.m_general.SendMessage(WM_HELP, 0, reinterpret_cast<LPARAM>(&info)), TRUE);
        // The join comes before the comparison, as the reader writes the text.
        reader.join();
        EXPECT_EQ(shown, c.expected);
        EXPECT_FALSE(m_app.m_bHelpMode);
        EXPECT_FALSE(Visible(CHelpPopupWnd::GetInstance()));
    }
    ASSERT_TRUE(::SetKeyboardState(keys));

    // Without the keys, a marked id only ends the help mode.
    m_app.m_bHelpMode = TRUE;
    HELPINFO info = HelpRequest(nullptr, static_cast<int>(0x800003E9), {100, 100});
    EXPECT_EQ(sheet.m_general.SendMessage(WM_HELP, 0, reinterpret_cast<LPARAM>(&info)), TRUE);
    EXPECT_FALSE(m_app.m_bHelpMode);
    EXPECT_FALSE(Visible(CHelpPopupWnd::GetInstance()));
}

// Covers what a note holds: GDI objects, its window and one module lock. The window must last as
// long as any help window does and no longer.
TEST_F(ContextHelpTest, NotesLeaveNoGdiObjectAndGoWithTheirLastWindow)
{
    CComModule module; // the module lock the note's window holds
    const LONG locks = ComModuleLockCount();
    HWND note = nullptr;
    {
        CContextHelpDialog dialog(IDD_CH_DIALOG, kDialogHelpIds);
        Show(dialog);
        AskHelp(dialog, IDC_CH_OPEN);
        ::UpdateWindow(CHelpPopupWnd::GetInstance()->m_hWnd);
        // Counted after a first note has been painted, so objects made once on first use are part
        // of the baseline.
        const long held = framework::GetHeldGdiObjectCount();
        // Alternates a short and a long text and moves the point a pixel each time, so the note is
        // laid out anew. An object left behind per showing would add up to 50.
        for (int i = 0; i < 50; ++i)
        {
            AskHelp(dialog, i % 2 == 0 ? IDC_CH_OPEN : IDC_CH_OPTIONS, {100 + i, 100});
            ::UpdateWindow(CHelpPopupWnd::GetInstance()->m_hWnd);
        }
        EXPECT_EQ(framework::GetHeldGdiObjectCount(), held);
        note = CHelpPopupWnd::GetInstance()->m_hWnd;
        // One lock for the window, not one per request: 51 requests have been made by now.
        EXPECT_EQ(ComModuleLockCount(), locks + 1);

        // A second help window keeps the note when the first one goes.
        CContextHelpSheet sheet(kSheetHelpIds);
        Show(sheet);
        // The window that asked for the note goes first, while the sheet is still open.
        dialog.DestroyWindow();
        EXPECT_TRUE(::IsWindow(note));
        sheet.DestroyWindow();
    }
    EXPECT_FALSE(::IsWindow(note));
    EXPECT_EQ(ComModuleLockCount(), locks);

    // The application's clean-up takes the thread's note with it.
    CContextHelpDialog dialog(IDD_CH_DIALOG, kDialogHelpIds);
    Show(dialog);
    AskHelp(dialog, IDC_CH_OPEN);
    note = CHelpPopupWnd::GetInstance()->m_hWnd;
    // The dialog is still open here, so the note goes because of the clean-up and not because its
    // last help window closed.
    m_app.ReleaseSession();
    EXPECT_FALSE(::IsWindow(note));
    EXPECT_EQ(ComModuleLockCount(), locks);
}

// Writes a definitions file; the path is relative to the current directory.
void WriteFile(const wchar_t* path, const char* text)
{
    // Replaces an existing file; if it cannot be opened, nothing is written.
    if (FILE* file = _wfopen(path, L"w"))
    {
        std::fputs(text, file);
        std::fclose(file);
    }
}

std::wstring ProgramFolder()
{
    wchar_t path[MAX_PATH] = {};
    ::GetModuleFileNameW(nullptr, path, MAX_PATH);
    std::wstring folder = path;
    // Cuts at the last backslash and drops it, so C:\tests\a.exe gives C:\tests and callers add
    // their own separator.
    return folder.substr(0, folder.rfind(L'\\'));
}

TEST(LookupHelpSymbol, FindsDefinitionsHereOrInTheProgramsFolder)
{
    wchar_t temp[MAX_PATH] = {};
    ::GetTempPathW(MAX_PATH, temp);
    wchar_t saved[MAX_PATH] = {};
    ::GetCurrentDirectoryW(MAX_PATH, saved);
    // The lookup starts in the current directory, so the test moves to the temporary folder and
    // returns at the end. The ASSERT keeps the files from being written elsewhere.
    ASSERT_TRUE(::SetCurrentDirectoryW(temp));
    // Three forms of line: a #define with a decimal number, a name with a hexadecimal number, and
    // a number with no name.
    WriteFile(L"resource.h", "#define IDC_BROWSE 1001\nIDH_SAVE 0x10005\n1002\n");
    const std::wstring programDefinitions = ProgramFolder() + L"\\ContextHelpTest.hm";
    WriteFile(programDefinitions.c_str(), "IDH_OPTIONS 0x10004\n");

    const struct {
        const wchar_t* path;
        std::uint32_t id;
        BOOL found;
        const wchar_t* symbol;
    } cases[] = {
        {L"resource.h", 1001, TRUE, L"IDC_BROWSE"},
        {L"resource.h", 0x10005, TRUE, L"IDH_SAVE"},
        {L"resource.h", 1002, TRUE, L""},
        {L"resource.h", 1003, FALSE, L"<kept>"},
        // Not here: the program's folder with the name's last component.
        {L"..\\hlp\\ContextHelpTest.hm", 0x10004, TRUE, L"IDH_OPTIONS"},
        // A name without a backslash is looked for here only.
        {L"ContextHelpTest.hm", 0x10004, FALSE, L"<kept>"},
        {L"..\\hlp\\Missing.hm", 0x10004, FALSE, L"<kept>"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.path << " " << c.id);
        // The preset shows what the lookup does to the symbol: a miss leaves <kept> untouched,
        // while the nameless 1002 is found and empties it.
        CString symbol = L"<kept>";
        EXPECT_EQ(LookupHelpSymbol(c.id, symbol, c.path), c.found);
        EXPECT_STREQ(static_cast<const wchar_t*>(symbol), c.symbol);
    }
    ::DeleteFileW(L"resource.h");
    ::DeleteFileW(programDefinitions.c_str());
    ::SetCurrentDirectoryW(saved);
}

} // namespace
