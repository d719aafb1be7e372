#include "framework/WinThread.h"

#include "framework/ComObject.h"
#include "framework/Wnd.h"

#include <memory>
#include <new>

IMPLEMENT_DYNAMIC(CWinThread, CCmdTarget)

BOOL CWinThread::InitInstance()
{
    return FALSE;
}

int CWinThread::ExitInstance()
{
    return 0;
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
    if (!::GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS,
                              reinterpret_cast<LPCWSTR>(&WorkerThreadProc), &module))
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
    if (thread == nullptr) {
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
    bool quit = false;
    WPARAM quitCode = 0;
    while (::WaitForSingleObject(handle, 0) == WAIT_TIMEOUT) {
        MSG message;
        if (::PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            if (message.message == WM_QUIT) {
                quit = true;
                quitCode = message.wParam;
                continue;
            }
            ::TranslateMessage(&message);
            ::DispatchMessageW(&message);
            continue;
        }
        ::MsgWaitForMultipleObjects(1, &handle, FALSE, stepMs, QS_ALLINPUT);
    }
    if (quit)
        ::PostQuitMessage(static_cast<int>(quitCode));
}
