// A satellite resource library for the language-mode tests. Its entry point leaves a mark in the
// process environment, so a test can tell whether the library was run rather than mapped as data.
#include <windows.h>

BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID reserved)
{
    (void)instance;
    (void)reserved;
    if (reason == DLL_PROCESS_ATTACH)
        SetEnvironmentVariableW(L"BrenthaxSatelliteRan", L"1");
    return TRUE;
}
