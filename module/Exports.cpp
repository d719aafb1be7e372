#include "framework/DllStartup.h"
#include "idl/ProxyStubEntries.h"
#include "module/BrenthaxModule.h"

#include <windows.h>

// DllMain and the four entry points through which COM and regsvr32 reach the module.

STDAPI DllGetClassObject(REFCLSID clsid, REFIID iid, void** object)
{
    // The generated proxy/stub entry would write through a null out-pointer.
    if (object == nullptr)
        return E_POINTER;
    if (PrxDllGetClassObject(clsid, iid, object) == S_OK)
        return S_OK;
    return _Module.GetClassObject(clsid, iid, object);
}

STDAPI DllCanUnloadNow()
{
    const HRESULT proxies = PrxDllCanUnloadNow();
    if (FAILED(proxies))
        return proxies;
    if (proxies == S_FALSE || _Module.GetLockCount() != 0)
        return S_FALSE;
    return S_OK;
}

STDAPI DllRegisterServer()
{
    const HRESULT hr = _Module.RegisterServer();
    if (FAILED(hr))
        return hr;
    return PrxDllRegisterServer();
}

STDAPI DllUnregisterServer()
{
    const HRESULT hr = _Module.UnregisterServer();
    if (FAILED(hr))
        return hr;
    return PrxDllUnregisterServer();
}

// The framework runs the application object's InitInstance and ExitInstance from here.
extern "C" BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID reserved)
{
    // The statically linked threading run-time keeps a TLS slot, two handles and its thread records
    // per load and never frees them at unload, so a host that unloads and reloads without end would
    // run out of TLS slots. Once loaded, the module stays; DllCanUnloadNow still answers as it is.
    if (reason == DLL_PROCESS_ATTACH)
    {
        HMODULE self = nullptr;
        ::GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_PIN | GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS,
                             reinterpret_cast<LPCWSTR>(instance), &self);
    }
    return FrameworkDllMain(instance, reason, reserved);
}
