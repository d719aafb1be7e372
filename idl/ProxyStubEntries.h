// Entry points of the merged proxy/stub (dlldata.c built with ENTRY_PREFIX=Prx);
// the module's own exports delegate to them.
#pragma once

#include <objbase.h>

#ifdef __cplusplus
extern "C" {
#endif

struct tagProxyFileInfo;

/// Class object of the proxy/stub class, or CLASS_E_CLASSNOTAVAILABLE for other classes.
HRESULT STDAPICALLTYPE PrxDllGetClassObject(REFCLSID clsid, REFIID iid, void** object);
/// S_OK when no proxy or stub of the module is alive.
HRESULT STDAPICALLTYPE PrxDllCanUnloadNow(void);
/// Writes the Interface keys of every interface and the proxy/stub class's server entry.
HRESULT STDAPICALLTYPE PrxDllRegisterServer(void);
/// Removes what PrxDllRegisterServer wrote.
HRESULT STDAPICALLTYPE PrxDllUnregisterServer(void);
/// Keeps the module handle on process attach; registration needs it.
BOOL WINAPI PrxDllMain(HINSTANCE instance, DWORD reason, LPVOID reserved);
/// The proxy file list and the proxy/stub class identifier.
void STDAPICALLTYPE GetProxyDllInfo(const struct tagProxyFileInfo*** files, const CLSID** clsid);

#ifdef __cplusplus
}
#endif
