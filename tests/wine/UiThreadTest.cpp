#include "framework/ComModule.h"
#include "framework/MessageWait.h"
#include "framework/WinThread.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <thread>

namespace {

// The module object the threads count against, as the DLL's own.
CComModule g_module;

std::atomic<int> g_deleted{0};
std::atomic<LONG> g_lockWhileRunning{-1};

// A thread that runs its loop (or not) and ends with a code of its own.
class ProbeThread : public CWinThread {
    DECLARE_DYNCREATE(ProbeThread)

public:
    ~ProbeThread() override { ++g_deleted; }
    BOOL InitInstance() override
    {
        g_lockWhileRunning = g_module.GetLockCount();
        return s_runLoop;
    }
    int ExitInstance() override { return s_runLoop ? 42 : 7; }

    static inline bool s_runLoop = true;
};

IMPLEMENT_DYNCREATE(ProbeThread, CWinThread)

HANDLE DuplicateThreadHandle(const CWinThread& thread)
{
    HANDLE copy = nullptr;
    ::DuplicateHandle(::GetCurrentProcess(), thread.m_hThread, ::GetCurrentProcess(), &copy, SYNCHRONIZE, FALSE, 0);
    return copy;
}

DWORD ExitCodeOf(HANDLE thread)
{
    DWORD code = 0;
    ::GetExitCodeThread(thread, &code);
    return code;
}

TEST(UiThread, ExitCodeIsExitInstancesAndAQuitPostedAtOnceIsNotLost)
{
    for (const bool loop : {true, false})
    {
        SCOPED_TRACE(loop ? "with its loop" : "InitInstance FALSE");
        ProbeThread::s_runLoop = loop;
        auto thread = std::make_unique<ProbeThread>();
        thread->m_bAutoDelete = FALSE;
        ASSERT_TRUE(thread->CreateThread());
        ASSERT_TRUE(thread->PostThreadMessage(WM_QUIT, 0, 0));
        ASSERT_EQ(::WaitForSingleObject(thread->m_hThread, 5000), WAIT_OBJECT_0);
        EXPECT_EQ(ExitCodeOf(thread->m_hThread), loop ? 42u : 7u);
    }
    ProbeThread::s_runLoop = true;
}

TEST(UiThread, RunningThreadHoldsTheModuleAndDeletesItselfWhenAskedTo)
{
    const LONG before = g_module.GetLockCount();
    const int deleted = g_deleted;
    CWinThread* thread = AfxBeginThread(RUNTIME_CLASS(ProbeThread), THREAD_PRIORITY_NORMAL, 0, CREATE_SUSPENDED);
    ASSERT_NE(thread, nullptr);
    EXPECT_TRUE(thread->IsKindOf(RUNTIME_CLASS(ProbeThread)));
    EXPECT_EQ(g_module.GetLockCount(), before + 1) << "the lock is taken before the thread runs";
    HANDLE handle = DuplicateThreadHandle(*thread);
    const DWORD id = thread->m_nThreadID;
    thread->ResumeThread(); // auto-delete: the object is the thread's from here
    for (int i = 0; i < 100 && g_lockWhileRunning != before + 1; ++i)
        ::Sleep(10);
    EXPECT_EQ(g_lockWhileRunning, before + 1);
    ::PostThreadMessageW(id, WM_QUIT, 0, 0);
    ASSERT_EQ(::WaitForSingleObject(handle, 5000), WAIT_OBJECT_0);
    ::CloseHandle(handle);
    EXPECT_EQ(g_deleted, deleted + 1);
    EXPECT_EQ(g_module.GetLockCount(), before);
}

TEST(UiThread, AnAbandonedObjectIsDeletedByWhicheverSideFinishesLast)
{
    for (const bool endFirst : {true, false})
    {
        SCOPED_TRACE(endFirst ? "thread ended first" : "abandoned while running");
        const int deleted = g_deleted;
        auto* thread = new ProbeThread;
        thread->m_bAutoDelete = FALSE;
        ASSERT_TRUE(thread->CreateThread());
        HANDLE handle = DuplicateThreadHandle(*thread);
        const DWORD id = thread->m_nThreadID;
        if (endFirst)
        {
            thread->PostThreadMessage(WM_QUIT, 0, 0);
            ASSERT_EQ(::WaitForSingleObject(handle, 5000), WAIT_OBJECT_0);
            EXPECT_EQ(g_deleted, deleted);
            thread->Abandon();
        }
        else
        {
            thread->Abandon();
            EXPECT_EQ(g_deleted, deleted);
            ::PostThreadMessageW(id, WM_QUIT, 0, 0);
            ASSERT_EQ(::WaitForSingleObject(handle, 5000), WAIT_OBJECT_0);
        }
        ::CloseHandle(handle);
        EXPECT_EQ(g_deleted, deleted + 1);
    }
}

TEST(WaitPumping, AnswersSentMessagesEndsAtTheLimitAndKeepsAQuit)
{
    HANDLE never = ::CreateEventW(nullptr, TRUE, FALSE, nullptr);
    HWND window = ::CreateWindowExW(0, L"STATIC", L"waiting", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr, nullptr, nullptr);
    std::atomic<bool> answered{false};
    std::thread other([&] {
        DWORD_PTR result = 0;
        answered = ::SendMessageTimeoutW(window, WM_NULL, 0, 0, SMTO_NORMAL, 2000, &result) != 0;
    });
    ::PostQuitMessage(5);
    const ULONGLONG start = ::GetTickCount64();
    EXPECT_FALSE(WaitPumpingMessages(never, 600));
    const ULONGLONG waited = ::GetTickCount64() - start;
    other.join();
    EXPECT_TRUE(answered);
    EXPECT_GE(waited, 590u);
    EXPECT_LT(waited, 2000u);
    MSG msg;
    ASSERT_TRUE(::PeekMessageW(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
    EXPECT_EQ(msg.wParam, 5u);

    ::SetEvent(never);
    EXPECT_TRUE(WaitPumpingMessages(never));
    ::DestroyWindow(window);
    ::CloseHandle(never);
}

} // namespace
