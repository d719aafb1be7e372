// A small DLL over the framework whose DllMain is the framework's, as the module's is: a thread's
// end reaches the framework here the way it does in the module.

#include "framework/DllStartup.h"
#include "framework/ThreadState.h"
#include "framework/Wnd.h"

#include <atomic>
#include <memory>

namespace {

std::atomic<long> g_live{0};

// A temporary window object whose end can be seen.
class CCountedWnd : public CWnd {
public:
    CCountedWnd() { ++g_live; }
    ~CCountedWnd() override { --g_live; }
};

} // namespace

extern "C" BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID reserved)
{
    return FrameworkDllMain(instance, reason, reserved);
}

/// Gives the calling thread's framework state a temporary object for window.
extern "C" __declspec(dllexport) void ProbeHoldTemporary(HWND window)
{
    AfxGetThreadState()->tempWindows.emplace(window, std::make_unique<CCountedWnd>());
}

/// Returns how many of those temporary objects are alive.
extern "C" __declspec(dllexport) long ProbeLiveTemporaries()
{
    return g_live;
}
