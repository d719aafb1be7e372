#pragma once

// CWinThread: a thread of the framework with its start and end hooks; AfxBeginThread starts a worker
// thread that keeps the module loaded to its end, and AfxWaitWhilePumping waits for a handle while
// the calling thread goes on handling its messages.

#include "framework/CmdTarget.h"

#include <windows.h>

class CWinThread : public CCmdTarget {
    DECLARE_DYNAMIC(CWinThread)

public:
    CWinThread() = default;

    /// Runs as the thread starts; FALSE ends it. A plain thread has nothing to start: FALSE.
    virtual BOOL InitInstance();
    /// Runs as the thread ends and returns its exit code: 0.
    virtual int ExitInstance();

    // The thread's handle and id; not owned here: whoever starts the thread owns the handle.
    HANDLE m_hThread = nullptr;
    DWORD m_nThreadID = 0;
};

/// The body of a worker thread: its parameter in, its exit code out.
using AFX_THREADPROC = UINT(__cdecl*)(LPVOID parameter);

/// Starts proc(parameter) on a new thread, running at once, with the given priority and stack size
/// (0: the default). The thread holds a lock on the COM module and a loader reference on the module
/// of this code until it ends; it ends its framework state and leaves through
/// FreeLibraryAndExitThread, so its last instructions never run in an unloaded module. FALSE when the
/// thread could not start (then nothing is held and proc never runs).
BOOL AfxBeginThread(AFX_THREADPROC proc, LPVOID parameter, int priority = THREAD_PRIORITY_NORMAL,
                    UINT stackSize = 0) noexcept;

/// Waits until handle is signalled while the calling thread handles its messages: each waiting
/// message is translated and dispatched, and between messages the thread sleeps at most stepMs for
/// the handle or new input. A WM_QUIT taken meanwhile is posted again before returning.
void AfxWaitWhilePumping(HANDLE handle, DWORD stepMs = 100) noexcept;
