#pragma once

// The tray offer: an animated icon with a balloon in the notification area, on a thread of its
// own, whose click opens the special-offer dialog. It ends when the offer is taken up or refused
// for good, when its display time runs out, when the host's policy says so, or when the host exits.

#include "framework/ImageList.h"
#include "framework/WinThread.h"
#include "ui/SystemTray.h"

#include <windows.h>

#include <atomic>
#include <memory>

class CTrayIconThread;

/// The tray offer's icon window: the dialog on a click, the policy poll and the display time.
class COfferSystemTray : public CSystemTray {
    DECLARE_MESSAGE_MAP()

public:
    static constexpr UINT kCallbackMessage = WM_APP + 10;
    static constexpr UINT kIconId = 1;
    static constexpr UINT_PTR kPolicyTimerId = 133;
    static constexpr UINT kPolicyPollMs = 6000;
    static constexpr UINT_PTR kDurationTimerId = 134;
    // A display time of an hour or more runs no end timer.
    static constexpr DWORD kLongestTimedDuration = 3600;

    explicit COfferSystemTray(CTrayIconThread& thread) noexcept : m_thread(thread) {}

    /// A click on the icon or its balloon opens the offer's dialog (one at a time); always 0.
    LRESULT OnTrayNotification(WPARAM wParam, LPARAM lParam) override;

    /// TRUE while the offer's dialog is open.
    BOOL m_bBusy = FALSE;

protected:
    int OnCreate(LPCREATESTRUCT cs);
    void OnTimer(UINT_PTR timerId);
    void OnClose();

private:
    /// Closes the window (and with it the icon and an open dialog) and ends the thread's loop.
    void EndOffer();

    CTrayIconThread& m_thread;
};

/// The tray offer's thread; its main window is the tray window.
class CTrayIconThread : public CWinThread {
    DECLARE_DYNCREATE(CTrayIconThread)

public:
    static constexpr int kAnimationStepMs = 400;
    static constexpr DWORD kStopLimitMs = 5000;

    CTrayIconThread();
    ~CTrayIconThread() override;

    /// Shows the icon and its balloon and starts the animation; FALSE (the thread ends) without a window.
    BOOL InitInstance() override;
    /// Takes the icon away and gives back what the thread held; the thread's exit code.
    int ExitInstance() override;

    /// Ends a running tray offer from another thread: closes the tray window, ends the loop and
    /// waits (dispatching the caller's messages) up to limitMs. A thread that has not ended by then
    /// deletes its object itself. True when the thread ended in time.
    static bool Stop(std::unique_ptr<CTrayIconThread> thread, DWORD limitMs = kStopLimitMs);

    // Set by the starter before the thread runs.
    LONG m_nOfferId = 0;
    DWORD m_nDuration = 0;

    // What the tray window and its dialog need.
    CIconHandle m_icon;
    COfferSystemTray m_wndTray;

private:
    // The tray window, once made, for a stop from another thread.
    std::atomic<HWND> m_trayWindow{nullptr};
    bool m_comInitialised = false;
};
