#pragma once

// CWinThread: a thread of the framework with its start and end hooks. A user-interface thread
// started by CreateThread (or AfxBeginThread by run-time class) runs InitInstance, then its message
// loop (Run) when InitInstance answered TRUE, and ends with ExitInstance's code; AfxBeginThread with
// a function starts a worker thread. Either kind holds the COM module's lock and a loader reference
// on the module of this code while it runs, given back last, so that neither DllCanUnloadNow nor a
// host's last CoUninitialize unloads code that runs. AfxWaitWhilePumping waits for a handle while
// the calling thread goes on handling its messages.

#include "framework/CmdTarget.h"
#include "framework/Handles.h"

#include <windows.h>

#include <atomic>

class CWnd;

class CWinThread : public CCmdTarget {
    DECLARE_DYNAMIC(CWinThread)

public:
    CWinThread() = default;
    /// Closes the thread's handle; the thread must have ended (or never started).
    ~CWinThread() override;

    /// Starts the thread (suspended with CREATE_SUSPENDED); returns once it has a message queue,
    /// so that a message posted to it at once is not lost. FALSE when it could not start.
    BOOL CreateThread(DWORD flags = 0, UINT stackSize = 0, LPSECURITY_ATTRIBUTES security = nullptr);
    /// Lets a suspended thread run; the previous suspend count, or (DWORD)-1.
    DWORD ResumeThread() noexcept;
    BOOL SetThreadPriority(int priority) noexcept { return ::SetThreadPriority(m_hThread, priority); }
    BOOL PostThreadMessage(UINT message, WPARAM wParam, LPARAM lParam) const noexcept
    {
        return ::PostThreadMessageW(m_nThreadID, message, wParam, lParam);
    }

    /// Runs as the thread starts; FALSE ends it (after ExitInstance). A plain thread has nothing to start: FALSE.
    virtual BOOL InitInstance();
    /// The message loop, until WM_QUIT; returns ExitInstance's code.
    virtual int Run();
    /// Sees each message of the loop first (by default the windows' PreTranslateMessage); TRUE consumes it.
    virtual BOOL PreTranslateMessage(MSG* msg);
    /// Runs as the thread ends and returns its exit code: 0.
    virtual int ExitInstance();
    /// Idle processing between messages; count is the idle pass (-1 for a pass outside the loop).
    /// Nothing to do here: FALSE, no more idle time wanted.
    virtual BOOL OnIdle(LONG count);

    /// Hands the object over to its thread: deleted at once when the thread is done with it, else
    /// by the thread as it ends. The caller must not use the object afterwards.
    void Abandon() noexcept;

    // The thread's handle (owned once CreateThread made it) and id.
    HANDLE m_hThread = nullptr;
    DWORD m_nThreadID = 0;
    // The thread's main window (not owned), or null.
    CWnd* m_pMainWnd = nullptr;
    // The thread deletes its object as it ends.
    BOOL m_bAutoDelete = TRUE;

private:
    static DWORD WINAPI ThreadEntry(LPVOID param);

    // Who deletes the object: the owner until one side hands it over (kOwned -> kAbandoned or kDone).
    enum : int { kOwned, kAbandoned, kDone };
    std::atomic<int> m_ownership{kOwned};
    UniqueHandle m_startEvent; // signalled when a suspended start is resumed
    UniqueHandle m_readyEvent; // signalled when the thread has its message queue
    bool m_startPending = false;
};

/// Makes an object of threadClass (a CWinThread with dynamic creation) and starts it; null on failure.
CWinThread* AfxBeginThread(const CRuntimeClass* threadClass, int priority = THREAD_PRIORITY_NORMAL, UINT stackSize = 0,
                           DWORD flags = 0, LPSECURITY_ATTRIBUTES security = nullptr);

/// The framework thread object running on the calling thread, or null.
CWinThread* AfxGetThread() noexcept;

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
