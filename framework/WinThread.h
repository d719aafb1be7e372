#pragma once

// CWinThread: a thread of the framework with its start and end hooks.

#include "framework/CmdTarget.h"

#include <windows.h>

class CWnd;

class CWinThread : public CCmdTarget {
    DECLARE_DYNAMIC(CWinThread)

public:
    CWinThread() = default;

    /// Runs as the thread starts; FALSE ends it. A plain thread has nothing to start: FALSE.
    virtual BOOL InitInstance();
    /// Runs as the thread ends and returns its exit code: 0.
    virtual int ExitInstance();
    /// Idle processing between messages; count is the idle pass (-1 for a pass outside the loop).
    /// Nothing to do here: FALSE, no more idle time wanted.
    virtual BOOL OnIdle(LONG count);

    // The thread's handle and id; not owned here: whoever starts the thread owns the handle.
    HANDLE m_hThread = nullptr;
    DWORD m_nThreadID = 0;
    /// The thread's main window, or null; not owned.
    CWnd* m_pMainWnd = nullptr;
};
