#include "framework/DllStartup.h"

#include "framework/ActivationContext.h"
#include "framework/WinApp.h"
#include "framework/Wnd.h"

#include <utility>

namespace {

// The application whose InitInstance ran and whose ExitInstance has not.
CWinApp* g_startedApp = nullptr;

// Set once the loader detaches the module because the process ends.
bool g_processExiting = false;

} // namespace

BOOL AfxWinInit(HINSTANCE instance) noexcept
{
    AFX_MODULE_STATE* state = AfxGetModuleState();
    state->m_hCurrentInstanceHandle = instance;
    state->m_hCurrentResourceHandle = instance;
    try
    {
        if (CWinApp* app = AfxGetApp())
            app->SetCurrentHandles();
        return TRUE;
    }
    catch (...)
    {
        return FALSE;
    }
}

BOOL FrameworkDllMain(HINSTANCE instance, DWORD reason, LPVOID reserved) noexcept
{
    switch (reason)
    {
    case DLL_PROCESS_ATTACH:
    {
        if (!AfxWinInit(instance))
            return FALSE;
        CWinApp* app = AfxGetApp();
        if (app == nullptr)
            return TRUE;
        g_startedApp = app;
        try
        {
            return app->InitInstance();
        }
        catch (...)
        {
            return FALSE;
        }
    }
    case DLL_PROCESS_DETACH:
    {
        if (reserved != nullptr)
            g_processExiting = true;
        // The loader also detaches after a failed attach: the application still gets its ExitInstance.
        CWinApp* app = std::exchange(g_startedApp, nullptr);
        if (app != nullptr && app == AfxGetApp())
        {
            try
            {
                app->ExitInstance();
            }
            catch (...)
            {
                // Nothing can be reported while the module unloads.
            }
        }
        AfxTermThread();
        // At process exit the system takes everything back; only an unload releases it here.
        if (reserved == nullptr)
        {
            AfxTermWindows();
            framework::ReleaseModuleActivationContext();
        }
        return TRUE;
    }
    case DLL_THREAD_DETACH:
        AfxTermThread();
        return TRUE;
    default:
        return TRUE;
    }
}

bool AfxIsProcessExiting() noexcept
{
    return g_processExiting;
}
