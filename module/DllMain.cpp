#include "framework/DllStartup.h"

#include <windows.h>

// The framework runs the application object's InitInstance and ExitInstance from here.
extern "C" BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID reserved)
{
    // The statically linked threading run-time keeps a TLS slot, two handles and its thread records
    // per load and never frees them at unload, so a host that unloads and reloads without end would
    // run out of TLS slots. Once loaded, the module stays; DllCanUnloadNow still answers as it is.
    if (reason == DLL_PROCESS_ATTACH) {
        HMODULE self = nullptr;
        ::GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_PIN | GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS,
                             reinterpret_cast<LPCWSTR>(instance), &self);
    }
    return FrameworkDllMain(instance, reason, reserved);
}
