#pragma once

// The exit offer: the special-offer dialog on a thread of its own while the host's exit call
// waits, dispatching its messages, for the thread to end.

#include "framework/WinThread.h"

#include <windows.h>

class CAppExitDisplayThread : public CWinThread {
    DECLARE_DYNCREATE(CAppExitDisplayThread)

public:
    CAppExitDisplayThread() = default;

    /// Shows the offer's dialog, owned by the host window while it is visible, to its end; always
    /// FALSE, so the thread ends without a message loop.
    BOOL InitInstance() override;
    int ExitInstance() override;

    // Set by the starter before the thread runs.
    LONG m_nOfferId = 0;
    HWND m_hHostWnd = nullptr;

private:
    bool m_comInitialised = false;
};
