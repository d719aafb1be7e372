#include "framework/WinThread.h"

#include "framework/ModuleState.h"
#include "framework/ThreadState.h"
#include "framework/WinApp.h"

IMPLEMENT_DYNAMIC(CWinThread, CCmdTarget)

BOOL CWinThread::InitInstance()
{
    return FALSE;
}

int CWinThread::ExitInstance()
{
    return 0;
}

CWnd* AfxGetMainWnd() noexcept
{
    if (AFX_THREAD_STATE* state = AfxPeekThreadState(); state != nullptr && state->currentThread != nullptr &&
                                                        state->currentThread->m_pMainWnd != nullptr)
        return state->currentThread->m_pMainWnd;
    CWinApp* app = AfxGetApp();
    return app != nullptr ? app->m_pMainWnd : nullptr;
}
