#include "framework/ModuleState.h"

namespace {

constinit AFX_MODULE_STATE g_moduleState{};

} // namespace

AFX_MODULE_STATE* AfxGetModuleState() noexcept
{
    return &g_moduleState;
}

CWinApp* AfxGetApp() noexcept
{
    return g_moduleState.m_pCurrentWinApp;
}

HINSTANCE AfxGetInstanceHandle() noexcept
{
    return g_moduleState.m_hCurrentInstanceHandle;
}

HINSTANCE AfxGetResourceHandle() noexcept
{
    return g_moduleState.m_hCurrentResourceHandle;
}

void AfxSetResourceHandle(HINSTANCE resources) noexcept
{
    g_moduleState.m_hCurrentResourceHandle = resources;
}

extern "C" IMAGE_DOS_HEADER __ImageBase;

namespace framework {

HINSTANCE GetCodeModule() noexcept
{
    return reinterpret_cast<HINSTANCE>(&__ImageBase);
}

HINSTANCE GetResourceModule() noexcept
{
    HINSTANCE resources = AfxGetResourceHandle();
    return resources != nullptr ? resources : GetCodeModule();
}

} // namespace framework
