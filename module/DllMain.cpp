#include "framework/DllStartup.h"

#include <windows.h>

// The framework runs the application object's InitInstance and ExitInstance from here.
extern "C" BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID reserved)
{
    return FrameworkDllMain(instance, reason, reserved);
}
