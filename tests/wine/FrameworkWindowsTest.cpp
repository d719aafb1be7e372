// The framework's window layer with real windows: the handle map, subclassing, message maps and
// reflection, the modal loop, data exchange, property sheets, menus, GDI ownership and the
// activation context.

#include "framework/ActivationContext.h"
#include "framework/Button.h"
#include "framework/ComboBox.h"
#include "framework/DataExchange.h"
#include "framework/DC.h"
#include "framework/Dialog.h"
#include "framework/GdiObject.h"
#include "framework/Menu.h"
#include "framework/MessageMap.h"
#include "framework/PropertySheet.h"
#include "framework/Static.h"
#include "framework/Wnd.h"

#include "support/CountingPage.h"

#include <gtest/gtest.h>

#include <commctrl.h>

#include <functional>
#include <new>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr UINT kDialog = 100;
constexpr UINT kFirstPage = 101;
constexpr UINT kSecondPage = 102;
constexpr UINT kMenu = 200;
// The message both script hosts answer: CScriptDialog posts it to itself from OnInitDialog, and
// KickSheet sends it to the sheet.
constexpr UINT WM_RUN_SCRIPT = WM_APP + 1;

// What the handlers saw, in order.
std::vector<std::wstring> g_events;

// A top-level window of the default class whose map records what reaches it.
class CRecordingWnd : public CWnd {
public:
    int created = 0;
    int postNcDestroy = 0;

    // The style has no WS_VISIBLE, so the window starts hidden. Tests that need painting or an
    // ordinary shown owner call ShowWindow themselves.
    BOOL Make() { return CreateEx(0, nullptr, L"Recorder", WS_OVERLAPPEDWINDOW, 0, 0, 300, 200, nullptr, nullptr); }

protected:
    int OnCreate(LPCREATESTRUCT cs)
    {
        // The base's answer is handed back unchanged, because -1 from WM_CREATE makes the system
        // abandon the window.
        ++created;
        return CWnd::OnCreate(cs);
    }
    // The tests keep these objects on the stack, so this override counts and must not delete the
    // object. A test can still read the counter after the window has gone.
    void PostNcDestroy() override { ++postNcDestroy; }
    void OnClickedPlain() { g_events.push_back(L"parent clicked 11"); }
    void OnClickedReflected() { g_events.push_back(L"parent clicked 12"); }
    void OnClickedRange(UINT id) { g_events.push_back(L"parent range " + std::to_wstring(id)); }
    void OnChildNotifyCode(NMHDR*, LRESULT* result)
    {
        // The parent answers 5 where CReflectingButton answers 9, so the result of WM_NOTIFY shows
        // which of the two handled it.
        g_events.push_back(L"parent notify");
        *result = 5;
    }
    LRESULT OnRegistered(WPARAM wParam, LPARAM)
    {
        g_events.push_back(L"registered " + std::to_wstring(wParam));
        return 77;
    }
    LRESULT OnAppMessage(WPARAM wParam, LPARAM) { return static_cast<LRESULT>(wParam) * 2; }

    DECLARE_MESSAGE_MAP()

public:
    // RegisterWindowMessageW picks the number at run time, so it lives in a variable that both the
    // map entry and the sending test refer to.
    static UINT s_registered;
};

UINT CRecordingWnd::s_registered = ::RegisterWindowMessageW(L"FrameworkWindowsTestMessage");

// Id 12 belongs to the reflecting button, so its entry runs when the child passes the click on. Id
// 11 is the plain button, and the ranged button's 24 falls within 20 to 29. Id 13 matches no real
// control: a hand-made notification header carries it.
BEGIN_MESSAGE_MAP(CRecordingWnd, CWnd)
    ON_WM_CREATE()
    ON_BN_CLICKED(11, OnClickedPlain)
    ON_BN_CLICKED(12, OnClickedReflected)
    ON_CONTROL_RANGE(BN_CLICKED, 20, 29, OnClickedRange)
    ON_NOTIFY(NM_CLICK, 13, OnChildNotifyCode)
    ON_REGISTERED_MESSAGE(CRecordingWnd::s_registered, OnRegistered)
    ON_MESSAGE(WM_APP + 7, OnAppMessage)
END_MESSAGE_MAP()

// A button that takes its own clicks, notifications and colours through reflection.
class CReflectingButton : public CButton {
public:
    // With FALSE the click stops at the button; with TRUE the parent's handler runs after it.
    // OnClicked returns the opposite value, since TRUE from a handler means the message is dealt
    // with.
    BOOL passOn = FALSE;
    bool recordColour = false;
    // A member rather than a local, because the handle given back by CtlColor is used after that
    // function returns. The colour test also compares against this handle.
    CBrush brush{RGB(1, 2, 3)};
    int drawn = 0;

    void DrawItem(LPDRAWITEMSTRUCT) override { ++drawn; }

protected:
    BOOL OnClicked()
    {
        g_events.push_back(L"child clicked");
        return !passOn;
    }
    void OnNotifyClick(NMHDR*, LRESULT* result)
    {
        g_events.push_back(L"child notify");
        *result = 9;
    }
    HBRUSH CtlColor(CDC*, UINT kind)
    {
        // Ordinary painting asks for the colour too, so recording is off except while the colour
        // case sends its own message. Otherwise stray entries would land in other cases' event
        // lists.
        if (recordColour)
            g_events.push_back(L"child colour " + std::to_wstring(kind));
        return brush;
    }
    DECLARE_MESSAGE_MAP()
};

// The _EX entry lets the handler's BOOL decide whether the parent sees the click. OnNotifyClick
// returns nothing, so the notification ends at the child, and the test expects no parent event for
// it.
BEGIN_MESSAGE_MAP(CReflectingButton, CButton)
    ON_CONTROL_REFLECT_EX(BN_CLICKED, OnClicked)
    ON_NOTIFY_REFLECT(NM_CLICK, OnNotifyClick)
    ON_WM_CTLCOLOR_REFLECT()
END_MESSAGE_MAP()

class FrameworkWindows : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The event list is shared by the whole program, so entries from an earlier test would
        // break the exact comparisons below.
        g_events.clear();
        // Windows can reuse handle values, so temporary objects left by an earlier test are
        // dropped before a new window might get the same handle.
        CWnd::DeleteTempMap();
    }
};

TEST_F(FrameworkWindows, HandleMapKeepsPermanentAndTemporaryObjectsApart)
{
    // Made with the Win32 call alone, so no framework object is tied to it at the start.
    HWND raw = ::CreateWindowExW(0, L"STATIC", L"raw", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(raw, nullptr);

    EXPECT_EQ(CWnd::FromHandlePermanent(raw), nullptr);
    CWnd* temp = CWnd::FromHandle(raw);
    ASSERT_NE(temp, nullptr);
    EXPECT_EQ(temp->m_hWnd, raw);
    EXPECT_EQ(CWnd::FromHandle(raw), temp) << "one temporary object per handle";
    EXPECT_EQ(CWnd::FromHandle(nullptr), nullptr);

    {
        CWnd permanent;
        // The temporary object for this handle still exists here. Attaching must work regardless,
        // and lookups must switch to the permanent object.
        ASSERT_TRUE(permanent.Attach(raw));
        EXPECT_EQ(CWnd::FromHandlePermanent(raw), &permanent);
        EXPECT_EQ(CWnd::FromHandle(raw), &permanent) << "the permanent object wins over the temporary one";
        CWnd second;
        EXPECT_FALSE(second.Attach(raw)) << "a handle has one permanent object";
        EXPECT_FALSE(permanent.Attach(raw));

        // Another thread has a map of its own.
        CWnd* seenElsewhere = reinterpret_cast<CWnd*>(1);
        // The join comes before the result is read, so the plain variable needs no lock.
        std::thread([&] { seenElsewhere = CWnd::FromHandlePermanent(raw); }).join();
        EXPECT_EQ(seenElsewhere, nullptr);

        // Detaching must come before the scope closes. An object that still holds its window
        // destroys it on the way out, and the IsWindow check below would fail.
        EXPECT_EQ(permanent.Detach(), raw);
        EXPECT_EQ(permanent.m_hWnd, nullptr);
        EXPECT_EQ(CWnd::FromHandlePermanent(raw), nullptr);
    }
    EXPECT_TRUE(::IsWindow(raw)) << "a detached object leaves its window alone";
    ::DestroyWindow(raw);
}

TEST_F(FrameworkWindows, CreatedWindowIsRoutedAndUntiedWhenDestroyed)
{
    CRecordingWnd window;
    ASSERT_TRUE(window.Make());
    // WM_CREATE arrives while CreateEx is still running, so the object has to be tied to the
    // handle before creation returns for this count to reach 1.
    EXPECT_EQ(window.created, 1) << "WM_CREATE reached the map";
    EXPECT_EQ(CWnd::FromHandlePermanent(window.m_hWnd), &window);
    EXPECT_EQ(window.SendMessage(WM_APP + 7, 21), 42);
    EXPECT_EQ(window.SendMessage(CRecordingWnd::s_registered, 3), 77);
    // The WM_APP + 7 handler records nothing, so the registered message leaves the single entry,
    // with its wParam 3.
    EXPECT_EQ(g_events, std::vector<std::wstring>{L"registered 3"});

    // Saved first, because destroying the window clears m_hWnd and the map still has to be asked
    // about the old handle.
    HWND hwnd = window.m_hWnd;
    EXPECT_TRUE(window.DestroyWindow());
    EXPECT_EQ(window.m_hWnd, nullptr);
    EXPECT_EQ(window.postNcDestroy, 1);
    EXPECT_EQ(CWnd::FromHandlePermanent(hwnd), nullptr);

    // An object that goes first takes its window with it.
    HWND left = nullptr;
    {
        CRecordingWnd scoped;
        ASSERT_TRUE(scoped.Make());
        // Copied out so that the handle can be tested after the destructor has run.
        left = scoped.m_hWnd;
    }
    EXPECT_FALSE(::IsWindow(left));
}

// A window whose tie-up fails with an exception, as running out of memory in the handle map would.
class CFailingTieWnd : public CWnd {
protected:
    void PreSubclassWindow() override { throw std::bad_alloc(); }
};

TEST_F(FrameworkWindows, AWindowThatCannotBeTiedIsNotMadeAndNothingEscapes)
{
    CFailingTieWnd window;
    // Starts as TRUE so that FALSE has to come from CreateEx. Had the exception escaped, the
    // assignment would not have happened.
    BOOL made = TRUE;
    EXPECT_NO_THROW(made =
                        window.CreateEx(0, nullptr, L"Untied", WS_OVERLAPPEDWINDOW, 0, 0, 100, 100, nullptr, nullptr));
    EXPECT_FALSE(made);
    EXPECT_EQ(window.m_hWnd, nullptr);
    // The object's empty handle does not show whether a window was left behind. Searching for the
    // title, used by no other window in these tests, does.
    EXPECT_EQ(::FindWindowW(nullptr, L"Untied"), nullptr);
}

// A hook that waits for a class ties only a window of that class, and only while it lives.
TEST_F(FrameworkWindows, CreationHookForAClassPassesOverOtherWindows)
{
    // These windows come straight from Win32, so the creation hook is the one thing here that
    // could tie them to an object.
    auto make = [](const wchar_t* className) {
        return ::CreateWindowExW(0, className, L"", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    };
    CWnd awaited;
    HWND other = nullptr;
    HWND dialog = nullptr;
    {
        // "#32770" is the system's class name for dialog boxes. The braces set the hook's
        // lifetime: both windows inside are made while it waits, and the one after them is not.
        CWndCreationHook hook(&awaited, L"#32770");
        // The STATIC window comes first on purpose: the hook must pass it over and still be
        // waiting when the dialog-class window follows.
        other = make(L"STATIC");
        dialog = make(L"#32770");
    }
    HWND later = make(L"#32770");
    EXPECT_EQ(CWnd::FromHandlePermanent(other), nullptr);
    EXPECT_EQ(CWnd::FromHandlePermanent(dialog), &awaited);
    EXPECT_EQ(CWnd::FromHandlePermanent(later), nullptr) << "the hook went with its scope";

    // A hook whose window never came leaves the next one untied.
    CWnd unused;
    {
        CWndCreationHook hook(&unused, L"#32770");
    }
    // If the previous hook had stayed registered, this window would match its class and be tied to
    // `unused`.
    HWND next = make(L"#32770");
    EXPECT_EQ(CWnd::FromHandlePermanent(next), nullptr);
    EXPECT_EQ(unused.m_hWnd, nullptr);
    // These three have no framework object, so they are destroyed by handle; the tied one goes
    // through its object.
    for (HWND window : {other, later, next})
        ::DestroyWindow(window);
    awaited.DestroyWindow();
}

TEST_F(FrameworkWindows, SubclassingRoutesAnExistingWindowAndGivesItBack)
{
    CRecordingWnd parent;
    ASSERT_TRUE(parent.Make());
    // For a child window the menu parameter carries the control id, here 12, which SubclassDlgItem
    // uses to find it.
    HWND raw = ::CreateWindowExW(0, L"BUTTON", L"b", WS_CHILD | BS_PUSHBUTTON, 0, 0, 50, 20, parent.m_hWnd,
                                 reinterpret_cast<HMENU>(12), nullptr, nullptr);
    // Read before subclassing, so the test can tell both that the procedure was replaced and that
    // exactly the old one came back.
    const auto original = ::GetWindowLongPtrW(raw, GWLP_WNDPROC);
    {
        CReflectingButton button;
        ASSERT_TRUE(button.SubclassDlgItem(12, &parent));
        EXPECT_NE(::GetWindowLongPtrW(raw, GWLP_WNDPROC), original);
        // Untying comes before the end of the scope, so the button's destructor finds no window to
        // destroy and the handle is still valid below.
        EXPECT_EQ(button.UnsubclassWindow(), raw);
        EXPECT_EQ(::GetWindowLongPtrW(raw, GWLP_WNDPROC), original);
        EXPECT_EQ(CWnd::FromHandlePermanent(raw), nullptr);
    }
    EXPECT_TRUE(::IsWindow(raw));
    CButton missing;
    EXPECT_FALSE(missing.SubclassDlgItem(99, &parent));
}

TEST_F(FrameworkWindows, NotificationsReachTheChildBeforeTheParent)
{
    CRecordingWnd parent;
    ASSERT_TRUE(parent.Make());
    // The owner-draw check at the end needs a visible parent, since UpdateWindow paints nothing in
    // a hidden one. This way of showing it does not activate it.
    parent.ShowWindow(SW_SHOWNOACTIVATE);
    CReflectingButton reflecting;
    ASSERT_TRUE(reflecting.Create(L"r", WS_CHILD | WS_VISIBLE | BS_OWNERDRAW, CRect(0, 0, 50, 20), &parent, 12));
    CButton plain;
    ASSERT_TRUE(plain.Create(L"p", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, CRect(0, 30, 50, 50), &parent, 11));
    CButton ranged;
    ASSERT_TRUE(ranged.Create(L"g", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, CRect(0, 60, 50, 80), &parent, 24));

    // The cases share the three buttons and run in order. The one that unsubclasses `plain` must
    // stay after the one that clicks it, or that click would no longer go through a tied control.
    struct Case {
        const wchar_t* name;
        std::function<LRESULT()> send;
        std::vector<std::wstring> events;
        LRESULT result;
    };
    const Case cases[] = {
        {L"reflected click taken by the child",
         [&] {
             reflecting.passOn = FALSE;
             return reflecting.SendMessage(BM_CLICK);
         },
         {L"child clicked"},
         0},
        {L"reflected click passed on",
         [&] {
             reflecting.passOn = TRUE;
             return reflecting.SendMessage(BM_CLICK);
         },
         {L"child clicked", L"parent clicked 12"},
         0},
        {L"plain button's click", [&] { return plain.SendMessage(BM_CLICK); }, {L"parent clicked 11"}, 0},
        {L"range entry", [&] { return ranged.SendMessage(BM_CLICK); }, {L"parent range 24"}, 0},
        {L"reflected notification",
         [&] {
             // NM_CLICK is negative while the header's code is unsigned, hence the cast. The
             // header's window handle names the child that gets the first chance.
             NMHDR header = {reflecting.m_hWnd, 12, static_cast<UINT>(NM_CLICK)};
             return parent.SendMessage(WM_NOTIFY, 12, reinterpret_cast<LPARAM>(&header));
         },
         {L"child notify"},
         9},
        {L"notification from a control without an object",
         [&] {
             // The id 13 selects the parent's ON_NOTIFY entry although the control was created as
             // 11. The handle is stored before the object is untied from it.
             NMHDR header = {plain.m_hWnd, 13, static_cast<UINT>(NM_CLICK)};
             plain.UnsubclassWindow();
             return parent.SendMessage(WM_NOTIFY, 13, reinterpret_cast<LPARAM>(&header));
         },
         {L"parent notify"},
         5},
        {L"reflected colour",
         [&] {
             reflecting.recordColour = true;
             HDC dc = ::GetDC(parent.m_hWnd);
             // The answer to WM_CTLCOLORBTN is the brush handle itself, which differs between
             // runs. It is reduced to 1 or 0 so that it fits the table's fixed result.
             const LRESULT brush = parent.SendMessage(WM_CTLCOLORBTN, reinterpret_cast<WPARAM>(dc),
                                                      reinterpret_cast<LPARAM>(reflecting.m_hWnd));
             ::ReleaseDC(parent.m_hWnd, dc);
             reflecting.recordColour = false;
             return brush == reinterpret_cast<LRESULT>(static_cast<HBRUSH>(reflecting.brush)) ? 1 : 0;
         },
         {L"child colour " + std::to_wstring(CTLCOLOR_BTN)},
         1},
    };
    for (const Case& c : cases)
    {
        // Each case compares the complete list, so entries from the case before must be gone.
        g_events.clear();
        const LRESULT result = c.send();
        EXPECT_EQ(g_events, c.events) << c.name;
        EXPECT_EQ(result, c.result) << c.name;
    }

    // The owner-drawn button paints through the parent's WM_DRAWITEM.
    reflecting.drawn = 0;
    // No message loop runs here, so painting has to be forced: the button is invalidated and
    // UpdateWindow then has any pending WM_PAINT handled at once.
    reflecting.RedrawWindow();
    ::UpdateWindow(reflecting.m_hWnd);
    // A lower bound, because the two calls above may paint more than once.
    EXPECT_GE(reflecting.drawn, 1);
}

// A dialog whose script runs inside its own modal loop.
class CScriptDialog : public CDialog {
public:
    explicit CScriptDialog(CWnd* parent = nullptr, UINT templateId = kDialog) : CDialog(templateId, parent) {}

    // Runs once per dialog, after OnInitDialog, from the modal loop. A script that does not end
    // the dialog in some way leaves DoModal waiting.
    std::function<void(CScriptDialog&)> script;
    CButton drawn;
    CButton check;
    int checkValue = 0;
    // The font and the bitmap are members, so they stay held after DoModal returns and are
    // released when the dialog object itself goes.
    CFont font;
    CBitmap bitmap;
    // Starts as true, so the tests' expectation of false is met only if OnInitDialog really looked
    // at the owner.
    bool ownerEnabledInside = true;
    HWND owner = nullptr;

    void DoDataExchange(CDataExchange* dx) override
    {
        // Runs in both directions: to tie the controls and load the check box when the dialog
        // opens, and to read it back on UpdateData(TRUE).
        DDX_Control(dx, 1002, drawn);
        DDX_Control(dx, 1004, check);
        DDX_Check(dx, 1004, checkValue);
    }

protected:
    BOOL OnInitDialog() override
    {
        CDialog::OnInitDialog();
        // Zeroed first, so if the dialog has no font of its own, CreateFontIndirect still gets a
        // valid description with the bold weight.
        LOGFONTW description = {};
        if (CFont* current = GetFont())
            current->GetLogFont(&description);
        description.lfWeight = FW_BOLD;
        font.CreateFontIndirect(&description);
        bitmap.CreateCompatibleBitmap(CClientDC(this), 4, 4);
        if (owner != nullptr)
            ownerEnabledInside = ::IsWindowEnabled(owner) != FALSE;
        // Posted rather than called, so the script runs after initialisation has finished and the
        // modal loop is turning. Ending or destroying the dialog from the script then tests the
        // loop and not its start.
        PostMessage(WM_RUN_SCRIPT);
        return TRUE;
    }
    LRESULT OnRunScript(WPARAM, LPARAM)
    {
        if (script)
            script(*this);
        return 0;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CScriptDialog, CDialog)
    ON_MESSAGE(WM_RUN_SCRIPT, OnRunScript)
END_MESSAGE_MAP()

// An edit control that records the keys it is asked about before the dialog.
class CRecordingEdit : public CWnd {
public:
    BOOL PreTranslateMessage(MSG* msg) override
    {
        if (msg->message == WM_KEYDOWN)
            g_events.push_back(L"edit key " + std::to_wstring(msg->wParam));
        // FALSE lets the key go on to the dialog's own PreTranslateMessage, which is what makes
        // the walk upwards visible.
        return FALSE;
    }
};

class COrderDialog : public CScriptDialog {
public:
    CRecordingEdit edit;
    void DoDataExchange(CDataExchange* dx) override
    {
        // The base ties the buttons and the check box. Control 1003 is added here, so in a plain
        // CScriptDialog it has no object of its own.
        CScriptDialog::DoDataExchange(dx);
        DDX_Control(dx, 1003, edit);
    }
    BOOL PreTranslateMessage(MSG* msg) override
    {
        if (msg->message == WM_KEYDOWN)
            g_events.push_back(L"dialog key " + std::to_wstring(msg->wParam));
        // The base call keeps the dialog manager's key handling. Without it Escape would be
        // recorded but would not close the dialog.
        return CScriptDialog::PreTranslateMessage(msg);
    }
};

TEST_F(FrameworkWindows, ModalLoopResults)
{
    CRecordingWnd owner;
    ASSERT_TRUE(owner.Make());
    owner.ShowWindow(SW_SHOW);

    struct Case {
        const wchar_t* name;
        std::function<void(CScriptDialog&)> script;
        INT_PTR result;
    };
    // The keys are posted because only queued messages pass through the loop's translation step. A
    // sent WM_KEYDOWN would go straight to the edit control's procedure, and Escape or Enter would
    // not reach the dialog manager.
    const Case cases[] = {
        {L"EndDialog value", [](CScriptDialog& d) { d.EndDialog(7); }, 7},
        {L"OK button", [](CScriptDialog& d) { d.GetDlgItem(IDOK)->SendMessage(BM_CLICK); }, IDOK},
        {L"system close", [](CScriptDialog& d) { d.PostMessage(WM_SYSCOMMAND, SC_CLOSE); }, IDCANCEL},
        {L"Escape through the dialog manager",
         [](CScriptDialog& d) { d.GetDlgItem(1003)->PostMessage(WM_KEYDOWN, VK_ESCAPE, 0); }, IDCANCEL},
        {L"Enter through the dialog manager",
         [](CScriptDialog& d) { d.GetDlgItem(1003)->PostMessage(WM_KEYDOWN, VK_RETURN, 0); }, IDOK},
    };
    for (const Case& c : cases)
    {
        CScriptDialog dialog(&owner);
        dialog.owner = owner.m_hWnd;
        dialog.script = c.script;
        EXPECT_EQ(dialog.DoModal(), c.result) << c.name;
        EXPECT_FALSE(dialog.ownerEnabledInside) << c.name << ": the owner is disabled while the dialog runs";
        EXPECT_TRUE(owner.IsWindowEnabled()) << c.name << ": and enabled again afterwards";
        EXPECT_EQ(dialog.m_hWnd, nullptr) << c.name;
    }

    // An owner that was disabled before stays disabled.
    owner.EnableWindow(FALSE);
    // DoModal may enable again only what it disabled itself. The owner is already disabled here,
    // so it must be found that way afterwards.
    CScriptDialog again(&owner);
    again.script = [](CScriptDialog& d) { d.EndDialog(3); };
    EXPECT_EQ(again.DoModal(), 3);
    EXPECT_FALSE(owner.IsWindowEnabled());
    owner.EnableWindow(TRUE);
}

TEST_F(FrameworkWindows, ModalLoopWithoutTemplateOrAfterQuit)
{
    // No dialog template has this id, so creation fails and DoModal answers -1 without entering a
    // loop. The default-constructed dialog below has no template at all.
    CScriptDialog missing(nullptr, 4321);
    EXPECT_EQ(missing.DoModal(), -1);
    CDialog none;
    EXPECT_EQ(none.DoModal(), -1);

    CScriptDialog quitting;
    quitting.script = [](CScriptDialog&) { ::PostQuitMessage(12); };
    EXPECT_EQ(quitting.DoModal(), -1);
    MSG msg = {};
    // The loop has to put WM_QUIT back with its exit code, 12, for whoever runs the outer loop.
    // Removing it here matters too: left in the queue, it would end the next modal loop on this
    // thread.
    ASSERT_TRUE(::PeekMessageW(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) << "WM_QUIT goes on to the outer loop";
    EXPECT_EQ(msg.wParam, 12u);
}

bool g_rescued = false;

// A watchdog: if the modal loop goes on after its window has gone, the timer is still dispatched
// by it. The flag records the failure, and WM_QUIT gets DoModal to return so the test run does not
// hang.
void CALLBACK Rescue(HWND, UINT, UINT_PTR id, DWORD)
{
    ::KillTimer(nullptr, id);
    g_rescued = true;
    ::PostQuitMessage(0);
}

TEST_F(FrameworkWindows, ModalLoopEndsWhenItsWindowIsDestroyed)
{
    struct Case {
        const wchar_t* name;
        std::function<void(CScriptDialog&, CRecordingWnd&)> destroy;
    };
    const Case cases[] = {
        {L"the dialog destroyed by a handler", [](CScriptDialog& d, CRecordingWnd&) { ::DestroyWindow(d.m_hWnd); }},
        {L"its owner destroyed", [](CScriptDialog&, CRecordingWnd& o) { o.DestroyWindow(); }},
    };
    for (const Case& c : cases)
    {
        CRecordingWnd owner;
        ASSERT_TRUE(owner.Make());
        CScriptDialog dialog(&owner);
        // Both captures are references. They are valid because the owner and the case outlive the
        // DoModal call that runs the script.
        dialog.script = [&](CScriptDialog& d) { c.destroy(d, owner); };
        g_rescued = false;
        // Without a window the system chooses the timer id, so the returned value is needed to
        // stop it. Three seconds is the limit for a loop that should end at once.
        const UINT_PTR timer = ::SetTimer(nullptr, 0, 3000, Rescue);
        EXPECT_EQ(dialog.DoModal(), -1) << c.name;
        ::KillTimer(nullptr, timer);
        EXPECT_FALSE(g_rescued) << c.name << ": the loop waited on after its window was gone";
        MSG msg;
        // If the watchdog fired, its WM_QUIT may still be queued and would end the next case's
        // loop early, so the queue is emptied of it.
        while (::PeekMessageW(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE))
        {}
        EXPECT_EQ(dialog.m_hWnd, nullptr) << c.name;
    }
}

TEST_F(FrameworkWindows, PreTranslateMessageWalksFromTheControlUp)
{
    COrderDialog dialog;
    // 'A' goes to the edit control and is seen there first, then by the dialog. 'B' is addressed
    // to the dialog and skips the edit. Escape takes the same path as 'A' and then closes the
    // dialog, giving 65, 65, 66, 27, 27.
    dialog.script = [](CScriptDialog& d) {
        d.GetDlgItem(1003)->PostMessage(WM_KEYDOWN, 'A', 0);
        d.PostMessage(WM_KEYDOWN, 'B', 0);
        d.GetDlgItem(1003)->PostMessage(WM_KEYDOWN, VK_ESCAPE, 0);
    };
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    const std::vector<std::wstring> expected = {L"edit key 65", L"dialog key 65", L"dialog key 66", L"edit key 27",
                                                L"dialog key 27"};
    EXPECT_EQ(g_events, expected);
}

TEST_F(FrameworkWindows, DataExchangeBindsControlsAndMovesValues)
{
    CScriptDialog dialog;
    dialog.checkValue = BST_CHECKED;
    bool boundInside = false;
    dialog.script = [&](CScriptDialog& d) {
        // Checked inside the script because the controls are untied by the time DoModal returns.
        // BST_CHECKED was set on the member before the dialog existed, so finding it in the
        // control proves the first exchange.
        boundInside = d.drawn.m_hWnd == ::GetDlgItem(d.m_hWnd, 1002) && d.check.GetCheck() == BST_CHECKED &&
                      CWnd::FromHandlePermanent(d.drawn.m_hWnd) == &d.drawn;
        d.check.SetCheck(BST_UNCHECKED);
        d.EndDialog(IDOK);
    };
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_TRUE(boundInside);
    EXPECT_EQ(dialog.drawn.m_hWnd, nullptr) << "controls are untied when the dialog goes";

    // UpdateData(TRUE) reads back; a missing control fails the exchange.
    CScriptDialog reading;
    BOOL exchanged = FALSE;
    reading.script = [&](CScriptDialog& d) {
        // The member starts at 0, so reading BST_CHECKED from it afterwards shows that
        // UpdateData(TRUE) carried the control's state back.
        d.check.SetCheck(BST_CHECKED);
        exchanged = d.UpdateData(TRUE);
        d.EndDialog(IDOK);
    };
    reading.DoModal();
    EXPECT_TRUE(exchanged);
    EXPECT_EQ(reading.checkValue, BST_CHECKED);

    struct CMissing : CScriptDialog {
        CButton nothing;
        // Leaves out the base's exchange, so the absent control 4444 is the sole reason for
        // UpdateData to fail.
        void DoDataExchange(CDataExchange* dx) override { DDX_Control(dx, 4444, nothing); }
    } missing;
    // Starts as TRUE, so the final check also fails if the script never runs.
    BOOL missingExchanged = TRUE;
    missing.script = [&](CScriptDialog& d) {
        missingExchanged = d.UpdateData(FALSE);
        d.EndDialog(IDOK);
    };
    missing.DoModal();
    EXPECT_FALSE(missingExchanged);
}

TEST_F(FrameworkWindows, NoGdiObjectIsLeftAfterADialogCloses)
{
    // The count covers the whole framework, so the test compares against this starting value and
    // does not assume zero.
    const long before = framework::GetHeldGdiObjectCount();
    long inside = 0;
    {
        // The inner scope matters: the font and bitmap go with the dialog object, not with its
        // window, so the count is back to its start only after the closing brace.
        CScriptDialog dialog;
        dialog.script = [&](CScriptDialog& d) {
            inside = framework::GetHeldGdiObjectCount();
            d.EndDialog(IDOK);
        };
        dialog.DoModal();
    }
    EXPECT_EQ(inside, before + 2) << "the font and the bitmap were held while the dialog ran";
    EXPECT_EQ(framework::GetHeldGdiObjectCount(), before);

    // A borrowed object does not count and does not delete.
    HFONT stock = static_cast<HFONT>(::GetStockObject(DEFAULT_GUI_FONT));
    CFont* borrowed = CFont::FromHandle(stock);
    EXPECT_EQ(framework::GetHeldGdiObjectCount(), before);
    // This deletes the temporary object that `borrowed` points to, so the pointer must not be used
    // afterwards. The stock font itself has to survive, which GetObjectW confirms.
    CWnd::DeleteTempMap();
    LOGFONTW description = {};
    EXPECT_NE(::GetObjectW(stock, sizeof(description), &description), 0);
    (void)borrowed;
}

TEST(GdiObjects, PointFontFollowsTheScreenAndAHeldObjectIsKept)
{
    CFont font;
    ASSERT_TRUE(font.CreatePointFont(90, L"Tahoma"));
    LOGFONTW description = {};
    ASSERT_TRUE(font.GetLogFont(&description));
    const HDC screen = ::GetDC(nullptr);
    const int dpi = ::GetDeviceCaps(screen, LOGPIXELSY);
    ::ReleaseDC(nullptr, screen);
    // The size is in tenths of a point, so 90 is 9 points, and 720 is 72 points per inch times
    // ten. At 96 dpi this gives 90 * 96 / 720 = 12, stored as -12; a negative height means
    // character height rather than cell height.
    EXPECT_EQ(description.lfHeight, -::MulDiv(90, dpi, 720));
    EXPECT_STREQ(description.lfFaceName, L"Tahoma");

    // A second creation on an object that holds one answers FALSE and leaves the first in place.
    CBitmap bitmap;
    CBrush brush;
    CPen pen;
    // A client DC for a null window is the screen's, which gives the bitmap a format to be
    // compatible with.
    ASSERT_TRUE(bitmap.CreateCompatibleBitmap(CClientDC(nullptr), 2, 2));
    ASSERT_TRUE(brush.CreateSolidBrush(RGB(1, 2, 3)));
    ASSERT_TRUE(pen.CreatePen(PS_SOLID, 1, RGB(1, 2, 3)));
    // Taken once every object is held, so the refused creations below must leave this number as it
    // is.
    const long held = framework::GetHeldGdiObjectCount();
    const struct {
        const char* what;
        // A reference, so that each case looks at the same object its lambda tries to create
        // again.
        CGdiObject& object;
        std::function<BOOL()> create;
    } cases[] = {
        {"point font", font, [&] { return font.CreatePointFont(120, L"Tahoma"); }},
        {"font", font, [&] { return font.CreateFontIndirect(&description); }},
        {"bitmap", bitmap, [&] { return bitmap.CreateCompatibleBitmap(CClientDC(nullptr), 4, 4); }},
        {"brush", brush, [&] { return brush.CreateSolidBrush(RGB(4, 5, 6)); }},
        {"pen", pen, [&] { return pen.CreatePen(PS_DASH, 1, RGB(4, 5, 6)); }},
    };
    for (const auto& c : cases)
    {
        const HGDIOBJ before = c.object.GetSafeHandle();
        EXPECT_FALSE(c.create()) << c.what;
        EXPECT_EQ(c.object.GetSafeHandle(), before) << c.what;
        // An unchanged handle value could still name a deleted object. GetObjectType answers 0 for
        // one, so this shows that the first object is still alive.
        EXPECT_NE(::GetObjectType(before), 0u) << c.what;
    }
    EXPECT_EQ(framework::GetHeldGdiObjectCount(), held);
}

class CScriptSheet : public CPropertySheet {
public:
    CScriptSheet() : CPropertySheet(L"Sheet") {}
    std::function<void(CScriptSheet&)> script;

protected:
    LRESULT OnRunScript(WPARAM, LPARAM)
    {
        if (script)
            script(*this);
        return 0;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CScriptSheet, CPropertySheet)
    ON_MESSAGE(WM_RUN_SCRIPT, OnRunScript)
END_MESSAGE_MAP()

// The sheet has no OnInitDialog of its own to start a script: a thread timer does.
CScriptSheet* g_sheet = nullptr;

// Runs on the sheet's thread, dispatched by its modal loop. The timer is stopped before the script
// starts, so a loop inside the script cannot start it a second time.
void CALLBACK KickSheet(HWND, UINT, UINT_PTR id, DWORD)
{
    ::KillTimer(nullptr, id);
    // g_sheet is set just for the time of DoModal, so a tick that comes late finds nullptr and not
    // a sheet that has gone.
    if (g_sheet != nullptr && g_sheet->m_hWnd != nullptr)
        g_sheet->SendMessage(WM_RUN_SCRIPT);
}

TEST_F(FrameworkWindows, PropertySheetWithTwoPages)
{
    struct Case {
        const wchar_t* name;
        int button;
        INT_PTR result;
    };
    const Case cases[] = {{L"OK", PSBTN_OK, IDOK}, {L"Cancel", PSBTN_CANCEL, IDCANCEL}};
    for (const Case& c : cases)
    {
        // The pages are declared before the sheet, so they are destroyed after it and its page
        // pointers stay valid for its whole life.
        CCountingPage first(kFirstPage);
        CCountingPage second(kSecondPage);
        CScriptSheet sheet;
        sheet.AddPage(&first);
        sheet.AddPage(&second);
        int activeBefore = -1;
        int activeAfter = -1;
        bool pageObjectTied = false;
        sheet.script = [&](CScriptSheet& s) {
            activeBefore = s.GetActiveIndex();
            // Asked while the sheet is open, since the page's handle is cleared once it closes.
            pageObjectTied = CWnd::FromHandlePermanent(first.m_hWnd) == &first && first.m_hWnd != nullptr;
            // Moving from index 0 to 1 activates the second page, so each page should have been
            // activated exactly once by the end.
            s.SetActivePage(1);
            activeAfter = s.GetActiveIndex();
            s.SendMessage(PSM_PRESSBUTTON, static_cast<WPARAM>(c.button));
        };
        // Added to the flags already there, and before DoModal, because the sheet is built from
        // this header. It leaves out the Apply button.
        sheet.m_psh.dwFlags |= PSH_NOAPPLYNOW;
        g_sheet = &sheet;
        ::SetTimer(nullptr, 0, 10, KickSheet);
        EXPECT_EQ(sheet.DoModal(), c.result) << c.name;
        g_sheet = nullptr;
        EXPECT_EQ(activeBefore, 0) << c.name;
        EXPECT_EQ(activeAfter, 1) << c.name;
        EXPECT_TRUE(pageObjectTied) << c.name;
        EXPECT_EQ(first.activated, 1) << c.name;
        EXPECT_EQ(second.activated, 1) << c.name;
        EXPECT_EQ(sheet.m_hWnd, nullptr) << c.name;
        EXPECT_EQ(first.m_hWnd, nullptr) << c.name;
    }
}

// A page whose tie-up fails with an exception.
class CFailingTiePage : public CPropertyPage {
public:
    explicit CFailingTiePage(UINT templateId) : CPropertyPage(templateId) {}

protected:
    void PreSubclassWindow() override { throw std::bad_alloc(); }
};

TEST_F(FrameworkWindows, APageThatCannotBeTiedLeavesTheSheetRunning)
{
    // The failing page is the first one, so the exception is thrown while the sheet is opening.
    // The sheet must still come up and answer the Cancel press.
    CFailingTiePage first(kFirstPage);
    CCountingPage second(kSecondPage);
    CScriptSheet sheet;
    sheet.AddPage(&first);
    sheet.AddPage(&second);
    sheet.script = [](CScriptSheet& s) { s.SendMessage(PSM_PRESSBUTTON, PSBTN_CANCEL); };
    sheet.m_psh.dwFlags |= PSH_NOAPPLYNOW;
    g_sheet = &sheet;
    ::SetTimer(nullptr, 0, 10, KickSheet);
    INT_PTR result = 0;
    EXPECT_NO_THROW(result = sheet.DoModal());
    g_sheet = nullptr;
    EXPECT_EQ(result, IDCANCEL);
    // The page's window can exist without its object being tied to it; the object must then not
    // claim a handle.
    EXPECT_EQ(first.m_hWnd, nullptr) << "the page stays untied";
}

TEST_F(FrameworkWindows, MenuLoadsReadsAndDestroys)
{
    HMENU loaded = nullptr;
    {
        CMenu menu;
        ASSERT_TRUE(menu.LoadMenu(kMenu));
        // Kept outside the scope so the handle can be tested after the owning object has gone.
        loaded = menu.m_hMenu;
        EXPECT_FALSE(menu.LoadMenu(kMenu)) << "a held menu is kept";
        EXPECT_EQ(menu.m_hMenu, loaded);
        ASSERT_EQ(menu.GetMenuItemCount(), 2);
        CString text;
        // The length counts the ampersand of the mnemonic: "&File" is five characters.
        EXPECT_EQ(menu.GetMenuString(0, text, MF_BYPOSITION), 5);
        EXPECT_STREQ(text, L"&File");
        CMenu* file = menu.GetSubMenu(0);
        ASSERT_NE(file, nullptr);
        EXPECT_EQ(file->GetMenuItemID(2), 202u);
        EXPECT_EQ(file->GetMenuString(1, text, MF_BYPOSITION), 0) << "a separator has no text";
        // The second top-level entry opens no submenu, so there is nothing to wrap.
        EXPECT_EQ(menu.GetSubMenu(1), nullptr);
        // Also drops the temporary object returned by GetSubMenu, so `file` must not be used after
        // this line.
        CWnd::DeleteTempMap();
        EXPECT_TRUE(::IsMenu(loaded)) << "a temporary object leaves its menu";
    }
    EXPECT_FALSE(::IsMenu(loaded)) << "the owner destroys its menu";
}

TEST_F(FrameworkWindows, ModuleManifestGivesCommonControlsSix)
{
    // INVALID_HANDLE_VALUE, not null, is what CreateActCtx returns on failure.
    ASSERT_NE(framework::GetModuleActivationContext(), INVALID_HANDLE_VALUE);
    CRecordingWnd parent;
    ASSERT_TRUE(parent.Make());
    CButton button;
    ASSERT_TRUE(button.Create(L"Ideal", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, CRect(0, 0, 80, 24), &parent, 30));
    SIZE ideal = {};
    EXPECT_TRUE(button.SendMessage(BCM_GETIDEALSIZE, 0, reinterpret_cast<LPARAM>(&ideal)))
        << "only version 6 buttons answer BCM_GETIDEALSIZE";

    // A page made only as it is first shown gets the same controls as the first page.
    CTwoPageSheet pages(kFirstPage, kSecondPage);
    CPropertySheet& sheet = pages.sheet;
    CCountingPage& first = pages.first;
    CCountingPage& second = pages.second;
    ASSERT_TRUE(sheet.Create());
    // Pages get their windows when first shown, so the second has none yet. This precondition is
    // what makes the later check meaningful.
    ASSERT_EQ(second.m_hWnd, nullptr);
    ideal = {};
    EXPECT_TRUE(::SendDlgItemMessageW(first.m_hWnd, 1103, BCM_GETIDEALSIZE, 0, reinterpret_cast<LPARAM>(&ideal)));
    // Creates the second page after Create has returned, so the module's activation context has to
    // be in force at this moment as well, not just while the sheet is being built.
    ASSERT_TRUE(sheet.SetActivePage(1));
    ASSERT_NE(second.m_hWnd, nullptr);
    ideal = {};
    EXPECT_TRUE(::SendDlgItemMessageW(second.m_hWnd, 1103, BCM_GETIDEALSIZE, 0, reinterpret_cast<LPARAM>(&ideal)))
        << "a later page's button is a version 6 one";
    sheet.DestroyWindow();
}

TEST(ThreadState, TemporaryObjectsGoWhenTheThreadEnds)
{
    HMODULE probe = ::LoadLibraryW(L"ThreadStateProbe.dll");
    ASSERT_NE(probe, nullptr);
    using Hold = void (*)(HWND);
    using Live = long (*)();
    const auto hold = reinterpret_cast<Hold>(reinterpret_cast<void*>(::GetProcAddress(probe, "ProbeHoldTemporary")));
    const auto live = reinterpret_cast<Live>(reinterpret_cast<void*>(::GetProcAddress(probe, "ProbeLiveTemporaries")));
    ASSERT_TRUE(hold != nullptr && live != nullptr);

    // Starts at -1, a value no count of live objects gives, so a thread that never reached the
    // call would be noticed.
    long whileRunning = -1;
    std::thread([&] {
        // The desktop window exists throughout, so the thread gets a temporary object without
        // creating a window of its own.
        hold(::GetDesktopWindow());
        whileRunning = live();
    }).join();
    EXPECT_EQ(whileRunning, 1);
    // The join has already waited for the thread to end, and the library is still loaded, so its
    // cleanup has run by the time the count is read from this thread.
    EXPECT_EQ(live(), 0) << "the thread's framework state goes with the thread";
    ::FreeLibrary(probe);
}

} // namespace
