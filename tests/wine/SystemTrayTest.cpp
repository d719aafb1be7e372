/*
 * Tests the tray icon class against a real tray under Wine. RecordingShell stands between the
 * class and Shell_NotifyIconW: it notes each call and passes it on, unless a test asked for
 * failing adds. A test can therefore compare what the class sent (g_calls) with what the shell
 * registered and what is visible. The two are global state, reset by the fixture before each test
 * and cleared within tests to isolate one step. Visibility follows only after messages are pumped,
 * so many checks pump first.
 */
#include "support/TrayProbe.h"
#include "system_tray/SystemTrayIds.h"

#include "framework/DllStartup.h"
#include "framework/Menu.h"
#include "framework/WinApp.h"
#include "ui/SystemTray.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// In the WM_APP range, so it cannot collide with a system message.
constexpr UINT kCallback = WM_APP + 10;
constexpr UINT kIconId = IDI_FRAME_A; // the id of the icon's context menu too
constexpr UINT kIconWithoutMenu = 7;

// One call of the shell, as the class made it.
struct ShellCall {
    DWORD message = 0;
    // A copy of the structure, so later changes the class makes to its own data do not alter the
    // record.
    NOTIFYICONDATAW data{};
    BOOL result = FALSE;
};

std::vector<ShellCall> g_calls;
int g_failAdds = 0; // the next so many NIM_ADDs fail without reaching the shell

BOOL WINAPI RecordingShell(DWORD message, PNOTIFYICONDATAW data)
{
    ShellCall call{message, *data, FALSE};
    // A failing add is recorded like any other, with FALSE as its result, but the shell never
    // learns of the icon. The number counts down, so a later add succeeds.
    if (message == NIM_ADD && g_failAdds > 0)
    {
        --g_failAdds;
    }
    else
    {
        call.result = ::Shell_NotifyIconW(message, data);
    }
    g_calls.push_back(call);
    return call.result;
}

// Returns copies in the order of the calls, which stay valid when g_calls is cleared.
std::vector<ShellCall> CallsOf(DWORD message)
{
    std::vector<ShellCall> found;
    for (const ShellCall& call : g_calls)
        if (call.message == message)
            found.push_back(call);
    return found;
}

// A window that records the messages it gets.
class RecordingWnd : public CWnd {
public:
    // Created without WS_VISIBLE, so the window takes messages but never appears on the screen.
    BOOL Make() { return CreateEx(0, nullptr, L"target", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr); }
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == kCallback || message == WM_COMMAND)
            messages.push_back({message, wParam, lParam});
        // Recording does not replace the normal handling; the message still goes on to CWnd.
        return CWnd::WindowProc(message, wParam, lParam);
    }
    struct Message {
        UINT message;
        WPARAM wParam;
        LPARAM lParam;
    };
    std::vector<Message> messages;
};

// A tray that records its notifications and the menu it is about to show.
class ProbeTray : public CSystemTray {
public:
    LRESULT OnTrayNotification(WPARAM wParam, LPARAM lParam) override
    {
        notifications.push_back({wParam, lParam});
        // Unless a test sets forward, the notification ends here with 0, so a click does not open
        // the menu by accident.
        return forward ? CSystemTray::OnTrayNotification(wParam, lParam) : 0;
    }
    // The menu runs its own message loop and blocks the caller, so the test cannot close it from
    // the next line. A timer started beforehand is dispatched by that loop and closes the menu 300
    // ms later.
    void CustomizeMenu(CMenu* menu) override
    {
        menuDefault = ::GetMenuDefaultItem(menu->m_hMenu, FALSE, 0);
        // Once the menu is up: see that it shows, then close it.
        ::SetTimer(nullptr, 0, 300, CloseMenu);
    }
    // Static because it is a timer procedure. Without a window SetTimer makes up an id of its own,
    // which arrives here as the third argument and is needed to stop the timer.
    static void CALLBACK CloseMenu(HWND, UINT, UINT_PTR timer, DWORD)
    {
        ::KillTimer(nullptr, timer);
        // "#32768" is the window class Windows gives to menus.
        HWND menu = ::FindWindowW(L"#32768", nullptr);
        s_menuShown = menu != nullptr && ::IsWindowVisible(menu);
        ::EndMenu();
    }
    // These three open the base class's inner state, which the shell calls alone do not tell: an
    // icon can be pending without being hidden.
    bool Hidden() const { return m_bHidden != FALSE; }
    bool Removed() const { return m_bRemoved != FALSE; }
    bool Pending() const { return m_bShowIconPending != FALSE; }

    bool forward = false;
    std::vector<std::pair<WPARAM, LPARAM>> notifications;
    UINT menuDefault = static_cast<UINT>(-1);
    // Static since the timer procedure has no object. It keeps its value between trays, so a test
    // has to reset it before each use.
    static inline bool s_menuShown = false;
};

class SystemTrayTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ASSERT_TRUE(AfxWinInit(::GetModuleHandleW(nullptr))); }
    void SetUp() override
    {
        ASSERT_NE(trayprobe::TrayWindow(), nullptr) << "no tray: Wine's tray shows once a first icon is added";
        // Icons that are already there are taken off later, so NewIcons counts just those of the
        // test.
        m_iconsBefore = trayprobe::VisibleIcons().size();
        m_a = static_cast<HICON>(
            ::LoadImageW(::GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDI_FRAME_A), IMAGE_ICON, 16, 16, LR_SHARED));
        // LR_SHARED returns the same handle each time the same icon is loaded, so handles can be
        // compared, and nobody has to destroy them.
        m_b = static_cast<HICON>(
            ::LoadImageW(::GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDI_FRAME_B), IMAGE_ICON, 16, 16, LR_SHARED));
        ASSERT_NE(m_a, nullptr);
        ASSERT_NE(m_b, nullptr);
        SetTrayShellCall(RecordingShell);
        g_calls.clear();
        g_failAdds = 0;
    }
    void TearDown() override
    {
        // The trays of a test are locals and are gone before TearDown, so their NIM_DELETE still
        // passes through the recorder.
        SetTrayShellCall(nullptr);
        trayprobe::Pump(50);
    }
    // What the user would see, as opposed to Registered: a hidden icon is registered but not
    // counted here.
    std::size_t NewIcons() const { return trayprobe::VisibleIcons().size() - m_iconsBefore; }
    bool Registered(const CSystemTray& tray, UINT id = kIconId) const { return trayprobe::Registered(tray.m_hWnd, id); }

    CWinApp m_app{L"SystemTrayTest"};
    HICON m_a = nullptr;
    HICON m_b = nullptr;
    std::size_t m_iconsBefore = 0;
};

// Wine shows its tray window with the first icon of the session; make sure one was added.
class TrayEnvironment : public ::testing::Environment {
public:
    // Adds an icon, waits for the tray window to appear and removes the icon again. The tests then
    // start with a tray and without this icon; the owner window lives until the end of the run.
    void SetUp() override
    {
        NOTIFYICONDATAW data{};
        data.cbSize = NOTIFYICONDATAW_V2_SIZE;
        m_window = ::CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr, nullptr, nullptr);
        data.hWnd = m_window;
        data.uID = 1;
        data.uFlags = NIF_ICON;
        data.hIcon = ::LoadIconW(nullptr, IDI_APPLICATION);
        ::Shell_NotifyIconW(NIM_ADD, &data);
        trayprobe::PumpUntil([] { return trayprobe::TrayWindow() != nullptr; });
        data.uFlags = 0;
        ::Shell_NotifyIconW(NIM_DELETE, &data);
        trayprobe::Pump(200);
    }
    void TearDown() override { ::DestroyWindow(m_window); }

private:
    HWND m_window = nullptr;
};

// Initialising this global registers the environment before the tests run. GoogleTest takes the
// object over and deletes it.
const auto* const g_environment = ::testing::AddGlobalTestEnvironment(new TrayEnvironment);

TEST_F(SystemTrayTest, CreateRegistersTheShellFiveLayoutWithTextsCutToTheirFields)
{
    // Each text is longer than its field. The fields hold 128, 256 and 64 characters with the
    // closing zero, so 127, 255 and 63 remain.
    const std::wstring tip(200, L't');
    const std::wstring balloon(300, L'b');
    const std::wstring title(70, L'h');
    CSystemTray tray;
    ASSERT_TRUE(tray.Create(nullptr, kCallback, tip.c_str(), m_a, kIconId, FALSE, balloon.c_str(), title.c_str(),
                            NIIF_INFO, 10));
    const auto adds = CallsOf(NIM_ADD);
    ASSERT_EQ(adds.size(), 1u);
    const NOTIFYICONDATAW& sent = adds[0].data;
    // The size of the version 2 structure in a 32-bit build; it tells the shell which layout it is
    // given.
    EXPECT_EQ(sent.cbSize, 936u);
    EXPECT_EQ(sent.hWnd, tray.m_hWnd);
    EXPECT_EQ(sent.uFlags, UINT(NIF_MESSAGE | NIF_ICON | NIF_TIP | NIF_INFO));
    EXPECT_EQ(std::wstring(sent.szTip), tip.substr(0, 127));
    EXPECT_EQ(std::wstring(sent.szInfo), balloon.substr(0, 255));
    EXPECT_EQ(std::wstring(sent.szInfoTitle), title.substr(0, 63));
    // Create takes the time in seconds, the shell in milliseconds: 10 becomes 10000.
    EXPECT_EQ(sent.uTimeout, 10000u);
    EXPECT_EQ(tray.GetTooltipText(), CString(tip.substr(0, 127).c_str()));
    EXPECT_TRUE(Registered(tray));
    EXPECT_EQ(NewIcons(), 1u);
}

TEST_F(SystemTrayTest, BalloonShowsInTheTrayAndIsNotSentAgain)
{
    CSystemTray tray;
    ASSERT_TRUE(tray.Create(nullptr, kCallback, L"Tip", m_a, kIconId, FALSE, L"Balloon at creation", L"Title"));
    EXPECT_TRUE(trayprobe::WaitForBalloon(L"Balloon at creation"));
    ASSERT_TRUE(tray.ShowBalloon(L"A later balloon", L"Later", NIIF_INFO, 10));
    EXPECT_TRUE(trayprobe::WaitForBalloon(L"A later balloon"));
    g_calls.clear();
    ASSERT_TRUE(tray.SetTooltipText(L"Other tip"));
    ASSERT_EQ(g_calls.size(), 1u);
    // The balloon text has to be empty again after use, or each later change, such as this new
    // tip, would show the old balloon once more.
    EXPECT_EQ(g_calls[0].data.szInfo[0], L'\0');
}

TEST_F(SystemTrayTest, ClicksReachTheParentElseTheTraysOwnHandler)
{
    for (const bool withParent : {true, false})
    {
        SCOPED_TRACE(withParent ? "parent" : "no parent");
        // Declared before the tray, so it is destroyed after it and the tray never outlives its
        // parent window.
        RecordingWnd parent;
        ASSERT_TRUE(parent.Make());
        ProbeTray tray;
        ASSERT_TRUE(tray.Create(withParent ? &parent : nullptr, kCallback, L"Tip", m_a, kIconId));
        ASSERT_EQ(NewIcons(), 1u);
        // The newest icon is the last one; NewIcons has just shown that exactly one was added.
        HWND icon = trayprobe::VisibleIcons().back();
        ::PostMessageW(icon, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(4, 4));
        ::PostMessageW(icon, WM_LBUTTONUP, 0, MAKELPARAM(4, 4));
        EXPECT_TRUE(trayprobe::PumpUntil(
            [&] { return (withParent ? parent.messages.size() : tray.notifications.size()) > 0; }));
        if (withParent)
        {
            ASSERT_FALSE(parent.messages.empty());
            // The shell passes the icon's id in wParam and the mouse message in lParam. The button
            // going down comes first, so it is at index 0.
            EXPECT_EQ(parent.messages[0].wParam, kIconId);
            EXPECT_EQ(LOWORD(parent.messages[0].lParam), WM_LBUTTONDOWN);
            EXPECT_TRUE(tray.notifications.empty());
        }
        else
        {
            ASSERT_FALSE(tray.notifications.empty());
            EXPECT_EQ(tray.notifications[0].first, kIconId);
            EXPECT_EQ(LOWORD(tray.notifications[0].second), WM_LBUTTONDOWN);
            EXPECT_TRUE(parent.messages.empty());
        }
    }
}

TEST_F(SystemTrayTest, AnimationAlternatesTheListAndStopPutsTheFirstIconBack)
{
    // An icon that is not in the animation list, so putting it back cannot be mistaken for one
    // more animation step.
    HICON original = ::LoadIconW(nullptr, IDI_APPLICATION);
    CSystemTray tray;
    ASSERT_TRUE(tray.Create(nullptr, kCallback, L"Tip", original, kIconId));
    ASSERT_TRUE(tray.SetIconList(IDI_FRAME_A, IDI_FRAME_B));
    g_calls.clear();
    // A timer that is not the animation's sends nothing.
    tray.SendMessage(WM_TIMER, 133, 0);
    EXPECT_TRUE(g_calls.empty());

    ASSERT_TRUE(tray.Animate(400, -1));
    trayprobe::PumpUntil([] { return CallsOf(NIM_MODIFY).size() >= 3; }, 3000);
    const auto steps = CallsOf(NIM_MODIFY);
    ASSERT_GE(steps.size(), 3u);
    const HICON a = static_cast<HICON>(
        ::LoadImageW(::GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDI_FRAME_A), IMAGE_ICON, 16, 16, LR_SHARED));
    const HICON b = static_cast<HICON>(
        ::LoadImageW(::GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDI_FRAME_B), IMAGE_ICON, 16, 16, LR_SHARED));
    // The icon list starts at frame A but the first step already moves on, so the order seen is B,
    // A, B.
    const HICON expected[] = {b, a, b};
    for (int i = 0; i < 3; ++i)
    {
        EXPECT_EQ(steps[i].data.uFlags, UINT(NIF_ICON)) << i;
        EXPECT_EQ(steps[i].data.hIcon, expected[i]) << i;
        EXPECT_TRUE(steps[i].result) << i;
    }
    g_calls.clear();
    EXPECT_TRUE(tray.StopAnimation());
    // Stopping sends exactly one change, which brings back the icon from before the animation.
    ASSERT_EQ(g_calls.size(), 1u);
    EXPECT_EQ(g_calls[0].data.hIcon, original);
    EXPECT_EQ(tray.GetIcon(), original);
    // Longer than the 400 ms step, so a timer still running would have added a call by now.
    trayprobe::Pump(600);
    EXPECT_EQ(g_calls.size(), 1u) << "the timer ran on";
}

TEST_F(SystemTrayTest, TaskbarRestartBringsBackAVisibleIconOnly)
{
    for (const bool hidden : {false, true})
    {
        SCOPED_TRACE(hidden ? "hidden" : "visible");
        CSystemTray tray;
        ASSERT_TRUE(tray.Create(nullptr, kCallback, L"Tip", m_a, kIconId, FALSE, L"Balloon"));
        // The latest add belongs to this round's tray; its flags are compared with those of the
        // add after the restart.
        const UINT creationFlags = CallsOf(NIM_ADD).back().data.uFlags;
        if (hidden)
        {
            ASSERT_TRUE(tray.HideIcon());
        }
        // The shell loses the icon behind the class's back, as when the taskbar restarts.
        NOTIFYICONDATAW gone{};
        gone.cbSize = NOTIFYICONDATAW_V2_SIZE;
        gone.hWnd = tray.m_hWnd;
        gone.uID = kIconId;
        // Succeeds in the hidden round as well, because hiding leaves the icon registered with the
        // shell.
        ASSERT_TRUE(::Shell_NotifyIconW(NIM_DELETE, &gone));
        g_calls.clear();
        tray.SendMessage(GetTaskbarCreatedMessage(), 0, 0);
        const auto adds = CallsOf(NIM_ADD);
        if (hidden)
        {
            EXPECT_TRUE(adds.empty());
            EXPECT_FALSE(Registered(tray));
        }
        else
        {
            ASSERT_EQ(adds.size(), 1u);
            // The flags stay the same, NIF_INFO included, but the balloon text is empty, so the
            // icon returns without showing its balloon again.
            EXPECT_EQ(adds[0].data.uFlags, creationFlags);
            EXPECT_EQ(adds[0].data.szInfo[0], L'\0') << "the balloon came back";
            EXPECT_TRUE(Registered(tray));
        }
        // Each round looks at its own calls alone.
        g_calls.clear();
    }
}

TEST_F(SystemTrayTest, FailedFirstAddAppearsAtTheNextTaskbarStartAndIsRemovedAfter)
{
    g_failAdds = 1;
    {
        ProbeTray tray;
        EXPECT_FALSE(tray.Create(nullptr, kCallback, L"Tip", m_a, kIconId));
        EXPECT_FALSE(Registered(tray));
        // A failed add is kept as pending and not as hidden: the icon is still meant to show as
        // soon as there is a tray.
        EXPECT_TRUE(tray.Pending());
        EXPECT_FALSE(tray.Hidden());
        // Changes meanwhile are kept for the add.
        g_calls.clear();
        // Reports success though nothing is sent. The shell does not know the icon yet, so a
        // change call would fail; the new icon goes out with the later add.
        EXPECT_TRUE(tray.SetIcon(m_b));
        EXPECT_TRUE(g_calls.empty());

        tray.SendMessage(GetTaskbarCreatedMessage(), 0, 0);
        EXPECT_TRUE(Registered(tray));
        EXPECT_EQ(CallsOf(NIM_ADD).back().data.hIcon, m_b);
        EXPECT_EQ(NewIcons(), 1u);
        EXPECT_TRUE(tray.RemoveIcon());
        EXPECT_FALSE(Registered(tray));
        EXPECT_EQ(NewIcons(), 0u);
    }
    // A re-add that fails stays pending for the next start.
    g_failAdds = 2;
    ProbeTray tray;
    // Of the two failures, Create uses up the first and the first taskbar start the second, so the
    // second start is the one that succeeds.
    EXPECT_FALSE(tray.Create(nullptr, kCallback, L"Tip", m_a, kIconId));
    tray.SendMessage(GetTaskbarCreatedMessage(), 0, 0);
    EXPECT_TRUE(tray.Pending());
    tray.SendMessage(GetTaskbarCreatedMessage(), 0, 0);
    EXPECT_TRUE(Registered(tray));
    EXPECT_FALSE(tray.Pending());
}

TEST_F(SystemTrayTest, AnimationStillReachesTheShellAfterAWorkAreaChange)
{
    CSystemTray tray;
    ASSERT_TRUE(tray.Create(nullptr, kCallback, L"Tip", m_a, kIconId));
    ASSERT_TRUE(tray.SetIconList(IDI_FRAME_A, IDI_FRAME_B));
    // A step of one minute keeps the timer from firing during the test; the single tick is sent by
    // hand below.
    ASSERT_TRUE(tray.Animate(60000, -1));
    tray.SendMessage(WM_SETTINGCHANGE, SPI_SETWORKAREA, 0);
    EXPECT_TRUE(Registered(tray));
    // The work area change may make the class register its icon again, but it must not leave two
    // of them.
    EXPECT_EQ(NewIcons(), 1u) << "the icon was added twice";
    g_calls.clear();
    tray.SendMessage(WM_TIMER, CSystemTray::kAnimationTimerId, 0);
    ASSERT_EQ(g_calls.size(), 1u);
    EXPECT_EQ(g_calls[0].message, DWORD(NIM_MODIFY));
    // The tick changes the icon alone. A TRUE result shows that the shell still knows this window
    // and id.
    EXPECT_EQ(g_calls[0].data.uFlags, UINT(NIF_ICON));
    EXPECT_TRUE(g_calls[0].result);
}

TEST_F(SystemTrayTest, ChangesToARemovedOrHiddenIconWaitForShowIcon)
{
    ProbeTray tray;
    ASSERT_TRUE(tray.Create(nullptr, kCallback, L"Tip", m_a, kIconId));
    ASSERT_TRUE(tray.RemoveIcon());
    EXPECT_FALSE(Registered(tray));
    g_calls.clear();
    // Hiding an icon that was removed succeeds without a call, as there is nothing at the shell to
    // hide.
    EXPECT_TRUE(tray.HideIcon());
    EXPECT_TRUE(g_calls.empty());

    ASSERT_TRUE(tray.ShowIcon());
    EXPECT_TRUE(Registered(tray));
    ASSERT_TRUE(tray.HideIcon());
    // The shell call returns before the tray window has redrawn, so the visible icons are counted
    // after a pause.
    trayprobe::Pump(100);
    EXPECT_EQ(NewIcons(), 0u);
    g_calls.clear();
    EXPECT_TRUE(tray.SetIcon(m_b));
    EXPECT_TRUE(tray.SetTooltipText(L"Changed while hidden"));
    EXPECT_TRUE(g_calls.empty());

    ASSERT_TRUE(tray.ShowIcon());
    // One call carries everything changed while hidden, the icon and the tip, and clears the
    // hidden state with it.
    ASSERT_EQ(g_calls.size(), 1u);
    EXPECT_EQ(g_calls[0].data.hIcon, m_b);
    EXPECT_STREQ(g_calls[0].data.szTip, L"Changed while hidden");
    EXPECT_EQ(g_calls[0].data.dwState & NIS_HIDDEN, 0u);
    trayprobe::Pump(100);
    EXPECT_EQ(NewIcons(), 1u);
}

TEST_F(SystemTrayTest, HiddenCreateAddsTheIconHiddenWithoutItsBalloon)
{
    ProbeTray tray;
    ASSERT_TRUE(tray.Create(nullptr, kCallback, L"Tip", m_a, kIconId, TRUE, L"Not shown"));
    const auto adds = CallsOf(NIM_ADD);
    ASSERT_EQ(adds.size(), 1u);
    // NIF_STATE takes the place of NIF_INFO: a hidden icon is added with its state and its balloon
    // is left out.
    EXPECT_EQ(adds[0].data.uFlags, UINT(NIF_MESSAGE | NIF_ICON | NIF_TIP | NIF_STATE));
    EXPECT_EQ(adds[0].data.dwState, DWORD(NIS_HIDDEN));
    EXPECT_TRUE(Registered(tray));
    trayprobe::Pump(100);
    EXPECT_EQ(NewIcons(), 0u);
    EXPECT_TRUE(tray.Hidden());
    ASSERT_TRUE(tray.ShowIcon());
    trayprobe::Pump(100);
    EXPECT_EQ(NewIcons(), 1u);
}

TEST_F(SystemTrayTest, NotificationWindowChangeMovesTheIcon)
{
    RecordingWnd other;
    // Made before the tray and so destroyed after it; the window that carries the icon lasts as
    // long as the tray object does.
    ASSERT_TRUE(other.Make());
    CSystemTray tray;
    ASSERT_TRUE(tray.Create(nullptr, kCallback, L"Tip", m_a, kIconId));
    // Null is refused and leaves the icon where it was.
    EXPECT_FALSE(tray.SetNotificationWnd(nullptr));
    ASSERT_TRUE(tray.SetNotificationWnd(&other));
    // The shell knows an icon by window and id together, so a new window means a new registration,
    // and the old one has to go, or two icons would show.
    EXPECT_TRUE(trayprobe::Registered(other.m_hWnd, kIconId));
    EXPECT_FALSE(trayprobe::Registered(tray.m_hWnd, kIconId));
    EXPECT_EQ(tray.GetNotificationWnd(), &other);
    EXPECT_EQ(NewIcons(), 1u);
    EXPECT_TRUE(tray.RemoveIcon());
    EXPECT_FALSE(trayprobe::Registered(other.m_hWnd, kIconId));
}

TEST_F(SystemTrayTest, ContextMenuAndDoubleClickUseTheDefaultItem)
{
    RecordingWnd target;
    ASSERT_TRUE(target.Make());
    struct Case {
        const char* name;
        UINT iconId;
        UINT item;
        BOOL byPosition;
        LRESULT result;
        UINT command; // 0: nothing posted
    };
    // The default item can be given by command id or by position; position 0 is the menu's first
    // entry, ID_TRAY_OPEN. The last icon's id has no menu, so both clicks return 0 and post
    // nothing.
    const Case cases[] = {
        {"by command id", kIconId, ID_TRAY_EXIT, FALSE, 1, ID_TRAY_EXIT},
        {"by position", kIconId, 0, TRUE, 1, ID_TRAY_OPEN},
        {"no menu", kIconWithoutMenu, 0, TRUE, 0, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        ProbeTray tray;
        // The notifications have to reach the real handler here, which opens the menu and posts
        // the command.
        tray.forward = true;
        ASSERT_TRUE(tray.Create(nullptr, kCallback, L"Tip", m_a, c.iconId));
        tray.SetTargetWnd(&target);
        tray.SetMenuDefaultItem(c.item, c.byPosition);
        target.messages.clear();
        ProbeTray::s_menuShown = false;

        // Returns only when the menu is closed, which the timer set in CustomizeMenu does.
        EXPECT_EQ(tray.SendMessage(kCallback, c.iconId, WM_RBUTTONUP), c.result);
        if (c.result != 0)
        {
            EXPECT_TRUE(ProbeTray::s_menuShown);
            // The menu always reports its default item by id, so for the case by position the
            // expected value is the command and not the 0 that was set.
            EXPECT_EQ(tray.menuDefault, c.byPosition ? c.command : c.item);
        }
        // Whatever the closing menu still sends is handled and dropped first, so the count below
        // belongs to the double click alone.
        trayprobe::Pump(50);
        target.messages.clear();
        EXPECT_EQ(tray.SendMessage(kCallback, c.iconId, WM_LBUTTONDBLCLK), c.result);
        trayprobe::Pump(50);
        if (c.command != 0)
        {
            ASSERT_EQ(target.messages.size(), 1u);
            // The double click sends the same command as the menu's default item without opening
            // the menu.
            EXPECT_EQ(target.messages[0].wParam, c.command);
        }
        else
        {
            EXPECT_TRUE(target.messages.empty());
        }
        // Another icon's message is not this one's.
        EXPECT_EQ(tray.SendMessage(kCallback, c.iconId + 1, WM_LBUTTONDBLCLK), 0);
    }
}

TEST_F(SystemTrayTest, DestructorRemovesTheIcon)
{
    HWND window = nullptr;
    {
        CSystemTray tray;
        ASSERT_TRUE(tray.Create(nullptr, kCallback, L"Tip", m_a, kIconId));
        ASSERT_TRUE(tray.SetIcon(MAKEINTRESOURCEW(IDI_FRAME_B)));
        // The handle is kept outside the block because the tray object is gone when it is checked.
        window = tray.m_hWnd;
        EXPECT_EQ(NewIcons(), 1u);
    }
    EXPECT_FALSE(::IsWindow(window));
    // One delete and no more: the icon is not taken out twice on the way down.
    EXPECT_EQ(CallsOf(NIM_DELETE).size(), 1u);
    trayprobe::Pump(100);
    EXPECT_EQ(NewIcons(), 0u);
}

TEST(SystemTrayWindows, MinimiseTakesAWindowIntoTheTrayAndMaximiseBringsItBack)
{
    CWnd window;
    ASSERT_TRUE(window.CreateEx(0, nullptr, L"Minimised", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 50, 50, 200, 100, nullptr,
                                nullptr));
    CSystemTray::MinimiseToTray(&window, TRUE);
    EXPECT_FALSE(window.IsWindowVisible());
    HWND owner = ::GetAncestor(window.m_hWnd, GA_PARENT);
    // In the tray the window hangs under another window than the desktop, which keeps it off the
    // taskbar.
    EXPECT_NE(owner, ::GetDesktopWindow());
    CSystemTray::MaximiseFromTray(&window, TRUE);
    EXPECT_TRUE(window.IsWindowVisible());
    EXPECT_EQ(::GetAncestor(window.m_hWnd, GA_PARENT), ::GetDesktopWindow());
    // The hidden owner is made once for every window.
    CSystemTray::MinimiseToTray(&window, FALSE);
    // The same handle as the first time, so a second trip to the tray makes no further owner
    // window.
    EXPECT_EQ(::GetAncestor(window.m_hWnd, GA_PARENT), owner);
    CSystemTray::MaximiseFromTray(&window, FALSE);
}

} // namespace
