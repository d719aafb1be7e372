#pragma once

// What the tests can see of the notification area under Wine: whether the shell holds an icon,
// the icons Wine's tray shows, its balloons, and the messages that drive it.

#include <windows.h>
#include <shellapi.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace trayprobe {

/// Whether the shell holds the icon (window, id): a change that changes nothing succeeds only then.
inline bool Registered(HWND window, UINT id)
{
    NOTIFYICONDATAW data{};
    data.cbSize = NOTIFYICONDATAW_V2_SIZE;
    data.hWnd = window;
    data.uID = id;
    return ::Shell_NotifyIconW(NIM_MODIFY, &data) != FALSE;
}

/// Dispatches the calling thread's messages for ms milliseconds.
inline void Pump(DWORD ms)
{
    const ULONGLONG end = ::GetTickCount64() + ms;
    for (;;)
    {
        MSG msg;
        while (::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE))
        {
            ::TranslateMessage(&msg);
            ::DispatchMessageW(&msg);
        }
        const ULONGLONG now = ::GetTickCount64();
        if (now >= end)
            return;
        ::MsgWaitForMultipleObjects(0, nullptr, FALSE, static_cast<DWORD>(end - now), QS_ALLINPUT);
    }
}

/// Pumps until done() or ms pass; returns done().
inline bool PumpUntil(const std::function<bool()>& done, DWORD ms = 5000)
{
    const ULONGLONG end = ::GetTickCount64() + ms;
    while (!done())
    {
        if (::GetTickCount64() >= end)
            return done();
        Pump(20);
    }
    return true;
}

/// Wine's own tray window (shown when no desktop shell runs), or null.
inline HWND TrayWindow()
{
    return ::FindWindowW(L"__winex11_standalone_tray", nullptr);
}

/// The visible icon windows in Wine's tray, in their order.
inline std::vector<HWND> VisibleIcons()
{
    std::vector<HWND> icons;
    HWND tray = TrayWindow();
    if (tray == nullptr)
        return icons;
    for (HWND child = ::GetWindow(tray, GW_CHILD); child != nullptr; child = ::GetWindow(child, GW_HWNDNEXT))
    {
        wchar_t name[64] = {};
        ::GetClassNameW(child, name, 64);
        if (::lstrcmpW(name, L"__winex11_tray_icon") == 0 && ::IsWindowVisible(child))
            icons.push_back(child);
    }
    return icons;
}

/// The visible balloons (tooltips of the tray's process).
inline std::vector<HWND> BalloonWindows()
{
    struct Search {
        DWORD process = 0;
        std::vector<HWND> windows;
        static BOOL CALLBACK Each(HWND window, LPARAM param)
        {
            auto* s = reinterpret_cast<Search*>(param);
            wchar_t name[64] = {};
            ::GetClassNameW(window, name, 64);
            DWORD process = 0;
            ::GetWindowThreadProcessId(window, &process);
            if (process == s->process && ::lstrcmpW(name, L"tooltips_class32") == 0 && ::IsWindowVisible(window))
                s->windows.push_back(window);
            return TRUE;
        }
    } search;
    HWND tray = TrayWindow();
    if (tray == nullptr)
        return {};
    ::GetWindowThreadProcessId(tray, &search.process);
    ::EnumWindows(Search::Each, reinterpret_cast<LPARAM>(&search));
    return search.windows;
}

/// The texts of the visible balloons.
inline std::vector<std::wstring> VisibleBalloons()
{
    std::vector<std::wstring> texts;
    for (HWND window : BalloonWindows())
    {
        wchar_t text[1024] = {};
        ::SendMessageTimeoutW(window, WM_GETTEXT, 1024, reinterpret_cast<LPARAM>(text), SMTO_ABORTIFHUNG, 2000,
                              nullptr);
        texts.emplace_back(text);
    }
    return texts;
}

/// Waits (pumping) for a visible balloon with text; true when one showed.
inline bool WaitForBalloon(const std::wstring& text, DWORD ms = 6000)
{
    return PumpUntil(
        [&] {
            for (const std::wstring& shown : VisibleBalloons())
                if (shown == text)
                    return true;
            return false;
        },
        ms);
}

} // namespace trayprobe
