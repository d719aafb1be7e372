#include "framework/WinThread.h"

#include "framework/ComObject.h"
#include "framework/MessageWait.h"
#include "framework/ModuleState.h"
#include "framework/ThreadState.h"
#include "framework/WinApp.h"
#include "framework/Wnd.h"

#include <memory>
#include <new>

IMPLEMENT_DYNAMIC(CWinThread, CCmdTarget)

namespace {

HMODULE HoldCodeModule() noexcept
{
    HMODULE module = nullptr;
    ::GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS, reinterpret_cast<LPCWSTR>(&HoldCodeModule), &module);
    return module;
}

} // namespace

CWinThread::~CWinThread()
{
    if (m_hThread != nullptr)
        ::CloseHandle(m_hThread);
}

BOOL CWinThread::CreateThread(DWORD flags, UINT stackSize, LPSECURITY_ATTRIBUTES security)
{
    if (m_hThread != nullptr)
        return FALSE;
    m_startEvent.reset(::CreateEventW(nullptr, TRUE, FALSE, nullptr));
    m_readyEvent.reset(::CreateEventW(nullptr, TRUE, FALSE, nullptr));
    if (m_startEvent.get() == nullptr || m_readyEvent.get() == nullptr)
        return FALSE;
    HMODULE module = HoldCodeModule();
    // Taken before the thread can run, given back by the thread itself as it ends.
    ComModuleLock();
    m_hThread = ::CreateThread(security, stackSize, ThreadEntry, this, 0, &m_nThreadID);
    if (m_hThread == nullptr)
    {
        const DWORD error = ::GetLastError();
        ComModuleUnlock();
        if (module != nullptr)
            ::FreeLibrary(module);
        ::SetLastError(error);
        m_nThreadID = 0;
        return FALSE;
    }
    // The thread makes its queue and then waits for its start; only then is a message to it safe.
    ::WaitForSingleObject(m_readyEvent.get(), INFINITE);
    m_startPending = (flags & CREATE_SUSPENDED) != 0;
    if (!m_startPending)
        ::SetEvent(m_startEvent.get());
    return TRUE;
}

DWORD CWinThread::ResumeThread() noexcept
{
    if (m_startPending)
    {
        m_startPending = false;
        ::SetEvent(m_startEvent.get());
        return 1;
    }
    return ::ResumeThread(m_hThread);
}

DWORD WINAPI CWinThread::ThreadEntry(LPVOID param)
{
    auto* thread = static_cast<CWinThread*>(param);
    // The module reference taken for this thread in CreateThread.
    HMODULE module = nullptr;
    ::GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                         reinterpret_cast<LPCWSTR>(&HoldCodeModule), &module);
    MSG msg;
    ::PeekMessageW(&msg, nullptr, WM_USER, WM_USER, PM_NOREMOVE);
    ::SetEvent(thread->m_readyEvent.get());
    ::WaitForSingleObject(thread->m_startEvent.get(), INFINITE);

    int code = 0;
    try
    {
        AfxGetThreadState()->currentThread = thread;
        code = thread->InitInstance() ? thread->Run() : thread->ExitInstance();
    }
    catch (...)
    {
        code = -1;
    }
    if (AFX_THREAD_STATE* state = AfxPeekThreadState())
        state->currentThread = nullptr;
    CWnd::DeleteTempMap();

    // From here the object may belong to nobody but this thread.
    if (thread->m_bAutoDelete || thread->m_ownership.exchange(kDone) == kAbandoned)
        delete thread;
    ComModuleUnlock();
    if (module == nullptr)
        ::ExitThread(static_cast<DWORD>(code));
    ::FreeLibraryAndExitThread(module, static_cast<DWORD>(code));
}

void CWinThread::Abandon() noexcept
{
    if (m_ownership.exchange(kAbandoned) == kDone)
        delete this;
}

BOOL CWinThread::InitInstance()
{
    return FALSE;
}

int CWinThread::Run()
{
    MSG msg;
    for (;;)
    {
        const BOOL got = ::GetMessageW(&msg, nullptr, 0, 0);
        if (got == 0 || got == -1)
            break;
        if (!PreTranslateMessage(&msg))
        {
            ::TranslateMessage(&msg);
            ::DispatchMessageW(&msg);
        }
        if (::PeekMessageW(&msg, nullptr, 0, 0, PM_NOREMOVE) == FALSE)
            CWnd::DeleteTempMap();
    }
    return ExitInstance();
}

BOOL CWinThread::PreTranslateMessage(MSG* msg)
{
    if (msg->hwnd == nullptr)
        return FALSE;
    return CWnd::WalkPreTranslateTree(nullptr, msg);
}

int CWinThread::ExitInstance()
{
    return 0;
}

CWinThread* AfxBeginThread(const CRuntimeClass* threadClass, int priority, UINT stackSize, DWORD flags,
                           LPSECURITY_ATTRIBUTES security)
{
    if (threadClass == nullptr)
        return nullptr;
    CObject* object = threadClass->CreateObject();
    auto* thread = dynamic_cast<CWinThread*>(object);
    if (thread == nullptr)
    {
        delete object;
        return nullptr;
    }
    if (!thread->CreateThread(flags | CREATE_SUSPENDED, stackSize, security))
    {
        delete thread;
        return nullptr;
    }
    thread->SetThreadPriority(priority);
    if ((flags & CREATE_SUSPENDED) == 0)
        thread->ResumeThread();
    return thread;
}

CWinThread* AfxGetThread() noexcept
{
    AFX_THREAD_STATE* state = AfxPeekThreadState();
    return state != nullptr ? state->currentThread : nullptr;
}

BOOL CWinThread::OnIdle(LONG /*count*/)
{
    return FALSE;
}

namespace {

struct WorkerStart {
    AFX_THREADPROC proc;
    LPVOID parameter;
    HMODULE module;
};

DWORD WINAPI WorkerThreadProc(LPVOID raw)
{
    std::unique_ptr<WorkerStart> owned(static_cast<WorkerStart*>(raw));
    const WorkerStart start = *owned;
    owned.reset();
    const UINT code = start.proc(start.parameter);
    AfxTermThread();
    ComModuleUnlock();
    ::FreeLibraryAndExitThread(start.module, code);
}

/// Adds a loader reference to the module of this code; null when the loader refuses.
HMODULE ReferenceOwnModule() noexcept
{
    HMODULE module = nullptr;
    if (!::GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS, reinterpret_cast<LPCWSTR>(&WorkerThreadProc),
                              &module))
        return nullptr;
    return module;
}

} // namespace

BOOL AfxBeginThread(AFX_THREADPROC proc, LPVOID parameter, int priority, UINT stackSize) noexcept
{
    if (proc == nullptr)
        return FALSE;
    std::unique_ptr<WorkerStart> start(new (std::nothrow) WorkerStart{proc, parameter, nullptr});
    if (!start)
        return FALSE;
    start->module = ReferenceOwnModule();
    if (start->module == nullptr)
        return FALSE;
    ComModuleLock();
    // Suspended first so that the priority holds from the thread's first instruction.
    DWORD id = 0;
    const HANDLE thread = ::CreateThread(nullptr, stackSize, WorkerThreadProc, start.get(), CREATE_SUSPENDED, &id);
    if (thread == nullptr)
    {
        ComModuleUnlock();
        ::FreeLibrary(start->module);
        return FALSE;
    }
    start.release();
    ::SetThreadPriority(thread, priority);
    ::ResumeThread(thread);
    ::CloseHandle(thread);
    return TRUE;
}

void AfxWaitWhilePumping(HANDLE handle, DWORD stepMs) noexcept
{
    WaitPumpingMessages(handle, std::nullopt, stepMs);
}
