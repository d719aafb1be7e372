#include "framework/ActivationContext.h"

#include "framework/ComBoundary.h"
#include "framework/FirstUseLibraries.h"
#include "framework/ModuleFileName.h"

#include <atomic>
#include <mutex>
#include <string>

namespace framework {

namespace {

std::once_flag g_contextOnce;
std::atomic<HANDLE> g_context{INVALID_HANDLE_VALUE};

void MakeContext() noexcept
{
    HINSTANCE module = GetCodeModule();
    // Without the resource CreateActCtxW would fall back to other manifests; ask for ours only.
    if (::FindResourceW(module, MAKEINTRESOURCEW(2), MAKEINTRESOURCEW(24)) == nullptr)
        return;
    ACTCTXW context = {};
    context.cbSize = sizeof(context);
    context.dwFlags = ACTCTX_FLAG_HMODULE_VALID | ACTCTX_FLAG_RESOURCE_NAME_VALID;
    context.hModule = module;
    context.lpResourceName = MAKEINTRESOURCEW(2);
    // A path cut at the buffer's end would name another file: the whole path or none.
    std::wstring path;
    if (!NoThrow(false, [&] { path = ReadModuleFileName(module); }))
        return;
    if (path.empty())
        return;
    context.lpSource = path.c_str();
    g_context = ::CreateActCtxW(&context);
}

} // namespace

HANDLE GetModuleActivationContext() noexcept
{
    std::call_once(g_contextOnce, MakeContext);
    return g_context;
}

void ReleaseModuleActivationContext() noexcept
{
    HANDLE context = g_context.exchange(INVALID_HANDLE_VALUE);
    if (context != INVALID_HANDLE_VALUE)
        ::ReleaseActCtx(context);
}

CActivationContextScope::CActivationContextScope() noexcept
{
    HANDLE context = GetModuleActivationContext();
    if (context != INVALID_HANDLE_VALUE)
        m_active = ::ActivateActCtx(context, &m_cookie) != FALSE;
    // The version-6 controls register their window classes as their library loads.
    if (m_active)
        LoadCommonControls();
}

CActivationContextScope::~CActivationContextScope()
{
    if (m_active)
        ::DeactivateActCtx(0, m_cookie);
}

} // namespace framework
