#include "ui/SystemTray.h"

// The notification area's place on screen and the animation of windows into and out of it.

#include "framework/FirstUseLibraries.h"
#include "framework/Sync.h"
#include "module/InitOrder.h"
#include "ui/SystemTrayRules.h"

#include <new>
#include <vector>

namespace {

// The hidden popup that windows minimised to the tray take as parent, which keeps them off the
// taskbar. Made on first use by whichever thread needs it; at unload destroyed only by the
// thread that made it, else forgotten, since another thread's handle may meanwhile name another window.
class CTrayOwnerPopup {
public:
    CTrayOwnerPopup() = default;
    ~CTrayOwnerPopup()
    {
        if (m_window.m_hWnd != nullptr && m_thread == ::GetCurrentThreadId() &&
            CWnd::FromHandlePermanent(m_window.m_hWnd) == &m_window)
            m_window.DestroyWindow();
        m_window.Detach();
    }
    CTrayOwnerPopup(const CTrayOwnerPopup&) = delete;
    CTrayOwnerPopup& operator=(const CTrayOwnerPopup&) = delete;

    /// The popup, made now when there is none yet; null when it cannot be made.
    HWND Get()
    {
        CSingleLock lock(&m_lock, TRUE);
        if (m_window.m_hWnd == nullptr || !::IsWindow(m_window.m_hWnd))
        {
            m_window.Detach();
            if (m_window.CreateEx(0, nullptr, L"", WS_POPUP, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT,
                                  nullptr, nullptr))
                m_thread = ::GetCurrentThreadId();
        }
        return m_window.m_hWnd;
    }
    /// The popup when it exists, else null.
    HWND Peek()
    {
        CSingleLock lock(&m_lock, TRUE);
        return m_window.m_hWnd != nullptr && ::IsWindow(m_window.m_hWnd) ? m_window.m_hWnd : nullptr;
    }

private:
    CCriticalSection m_lock;
    CWnd m_window;
    DWORD m_thread = 0;
};

CTrayOwnerPopup g_ownerPopup BRENTHAX_INIT_ORDER(kInitNotificationArea);

bool SystemAnimatesMinimising() noexcept
{
    ANIMATIONINFO info{};
    info.cbSize = sizeof(info);
    return ::SystemParametersInfoW(SPI_GETANIMATION, sizeof(info), &info, 0) && info.iMinAnimate != 0;
}

// Draws the caption flying between the window and the notification area.
void AnimateCaption(HWND hwnd, bool toTray)
{
    RECT window{};
    RECT area{};
    ::GetWindowRect(hwnd, &window);
    CSystemTray::GetTrayWndRect(&area);
    ::DrawAnimatedRects(hwnd, IDANI_CAPTION, toTray ? &window : &area, toTray ? &area : &window);
}

tray::Rect ToTrayRect(const RECT& r) noexcept
{
    return {r.left, r.top, r.right, r.bottom};
}

BOOL CALLBACK CollectTrayChild(HWND child, LPARAM param)
{
    auto* children = reinterpret_cast<std::vector<tray::TrayChildWindow>*>(param);
    wchar_t name[256] = {};
    ::GetClassNameW(child, name, 256);
    tray::TrayChildWindow entry;
    if (::lstrcmpW(name, L"TrayNotifyWnd") == 0)
        entry.kind = tray::TrayChild::kNotifyArea;
    else if (::lstrcmpW(name, L"TrayClockWClass") == 0)
        entry.kind = tray::TrayChild::kClock;
    else
        return TRUE;
    RECT rect{};
    ::GetWindowRect(child, &rect);
    entry.rect = ToTrayRect(rect);
    try
    {
        children->push_back(entry);
    }
    catch (const std::bad_alloc&)
    {
        return FALSE;
    }
    return TRUE;
}

} // namespace

void CSystemTray::GetTrayWndRect(RECT* rect)
{
    if (rect == nullptr)
        return;
    tray::TrayScreen screen;
    if (HWND bar = ::FindWindowW(L"Shell_TrayWnd", nullptr))
    {
        RECT r{};
        ::GetWindowRect(bar, &r);
        screen.trayWindow = ToTrayRect(r);
        ::EnumChildWindows(bar, CollectTrayChild, reinterpret_cast<LPARAM>(&screen.children));
    }
    else
    {
        APPBARDATA data{};
        data.cbSize = sizeof(data);
        if (framework::SHAppBarMessage(ABM_GETTASKBARPOS, &data) != 0 && data.uEdge <= ABE_BOTTOM)
            screen.taskbar = tray::TaskbarPosition{static_cast<tray::TaskbarEdge>(data.uEdge), ToTrayRect(data.rc)};
        RECT work{};
        ::SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
        screen.workArea = ToTrayRect(work);
    }
    const tray::Rect found = tray::FindTrayRect(screen);
    *rect = RECT{found.left, found.top, found.right, found.bottom};
}

void CSystemTray::MinimiseToTray(CWnd* window, BOOL forceAnimation)
{
    HWND hwnd = window->GetSafeHwnd();
    if (hwnd == nullptr)
        return;
    if (forceAnimation || SystemAnimatesMinimising())
        AnimateCaption(hwnd, true);
    // A window owned by the hidden popup has no taskbar button.
    if (HWND owner = g_ownerPopup.Get())
        ::SetParent(hwnd, owner);
    window->ModifyStyle(WS_VISIBLE, 0);
}

void CSystemTray::MaximiseFromTray(CWnd* window, BOOL forceAnimation)
{
    HWND hwnd = window->GetSafeHwnd();
    if (hwnd == nullptr)
        return;
    const bool animate = forceAnimation || SystemAnimatesMinimising();
    ::SetParent(hwnd, nullptr);
    if (animate)
        AnimateCaption(hwnd, false);
    window->ModifyStyle(0, WS_VISIBLE);
    ::RedrawWindow(hwnd, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN | RDW_FRAME | RDW_INVALIDATE | RDW_ERASE);
    if (HWND owner = g_ownerPopup.Peek())
        ::SetActiveWindow(owner);
    ::SetActiveWindow(hwnd);
    ::SetForegroundWindow(hwnd);
}
