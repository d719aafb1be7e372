// The benchmark's peer: the least an in-process COM server can be. One class whose objects answer
// IUnknown only, a class factory, and self-registration under HKEY_CLASSES_ROOT.

#include <windows.h>
#include <objbase.h>

#include <cwchar>
#include <new>

// {6B1D0F3E-5C2A-4B8E-9D47-2F1A3C5E7B90}
extern "C" const CLSID CLSID_BareObject = {
    0x6b1d0f3e, 0x5c2a, 0x4b8e, {0x9d, 0x47, 0x2f, 0x1a, 0x3c, 0x5e, 0x7b, 0x90}};

namespace {

HMODULE g_module = nullptr;
LONG g_objects = 0;
LONG g_locks = 0;

constexpr wchar_t kClassKey[] = L"CLSID\\{6B1D0F3E-5C2A-4B8E-9D47-2F1A3C5E7B90}";

class BareObject final : public IUnknown {
public:
    // Counted from construction to destruction, so DllCanUnloadNow answers S_FALSE while an object
    // lives.
    BareObject() { InterlockedIncrement(&g_objects); }
    ~BareObject() { InterlockedDecrement(&g_objects); }

    STDMETHODIMP QueryInterface(REFIID iid, void** out) override
    {
        if (out == nullptr)
            return E_POINTER;
        *out = IsEqualIID(iid, IID_IUnknown) ? static_cast<IUnknown*>(this) : nullptr;
        if (*out == nullptr)
            return E_NOINTERFACE;
        AddRef();
        return S_OK;
    }
    STDMETHODIMP_(ULONG) AddRef() override { return static_cast<ULONG>(InterlockedIncrement(&m_references)); }
    STDMETHODIMP_(ULONG) Release() override
    {
        // The result of the decrement is kept in a local because m_references no longer exists
        // once the object has deleted itself.
        const LONG left = InterlockedDecrement(&m_references);
        if (left == 0)
            delete this;
        return static_cast<ULONG>(left);
    }

private:
    // Starts at 1, the creator's own reference, which CreateInstance gives back once
    // QueryInterface has run.
    LONG m_references = 1;
};

// One static instance serves all callers, so its reference counts are constants and nothing ever
// deletes it. It isn't part of g_objects either: holding the factory alone doesn't keep the DLL
// loaded, LockServer does.
class BareFactory final : public IClassFactory {
public:
    STDMETHODIMP QueryInterface(REFIID iid, void** out) override
    {
        if (out == nullptr)
            return E_POINTER;
        *out = IsEqualIID(iid, IID_IUnknown) || IsEqualIID(iid, IID_IClassFactory) ? this : nullptr;
        return *out != nullptr ? S_OK : E_NOINTERFACE;
    }
    STDMETHODIMP_(ULONG) AddRef() override { return 2; }
    STDMETHODIMP_(ULONG) Release() override { return 1; }
    STDMETHODIMP CreateInstance(IUnknown* outer, REFIID iid, void** out) override
    {
        if (out == nullptr)
            return E_POINTER;
        *out = nullptr;
        if (outer != nullptr)
            return CLASS_E_NOAGGREGATION;
        BareObject* object = new (std::nothrow) BareObject;
        if (object == nullptr)
            return E_OUTOFMEMORY;
        // On success the count goes from 1 to 2 and the Release below leaves the caller's single
        // reference. For an interface other than IUnknown it stays 1, so that Release destroys the
        // object and the caller gets E_NOINTERFACE with a null pointer.
        const HRESULT hr = object->QueryInterface(iid, out);
        object->Release();
        return hr;
    }
    STDMETHODIMP LockServer(BOOL lock) override
    {
        if (lock)
            InterlockedIncrement(&g_locks);
        else
            InterlockedDecrement(&g_locks);
        return S_OK;
    }
};

BareFactory g_factory;

LSTATUS SetValue(HKEY key, const wchar_t* name, const wchar_t* value)
{
    // The size is in bytes and includes the terminator, as REG_SZ requires: "Apartment" is (9 + 1)
    // * 2 = 20 bytes.
    return RegSetValueExW(key, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(value),
                          static_cast<DWORD>((std::wcslen(value) + 1) * sizeof(wchar_t)));
}

} // namespace

extern "C" BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, void*)
{
    if (reason == DLL_PROCESS_ATTACH)
    {
        // Kept for DllRegisterServer: a null module would yield the path of the host executable
        // instead of this DLL.
        g_module = instance;
        DisableThreadLibraryCalls(instance);
    }
    return TRUE;
}

STDAPI DllGetClassObject(REFCLSID clsid, REFIID iid, void** out)
{
    if (out == nullptr)
        return E_POINTER;
    *out = nullptr;
    if (!IsEqualCLSID(clsid, CLSID_BareObject))
        return CLASS_E_CLASSNOTAVAILABLE;
    return g_factory.QueryInterface(iid, out);
}

STDAPI DllCanUnloadNow()
{
    return g_objects == 0 && g_locks == 0 ? S_OK : S_FALSE;
}

STDAPI DllRegisterServer()
{
    wchar_t path[MAX_PATH] = {};
    if (GetModuleFileNameW(g_module, path, MAX_PATH) == 0 || GetLastError() == ERROR_INSUFFICIENT_BUFFER)
        return E_FAIL;
    HKEY key = nullptr;
    wchar_t serverKey[96] = {};
    // The key takes 44 + 15 characters and a terminator, 60 of the 96.
    std::swprintf(serverKey, 96, L"%ls\\InprocServer32", kClassKey);
    if (RegCreateKeyExW(HKEY_CLASSES_ROOT, serverKey, 0, nullptr, 0, KEY_SET_VALUE, nullptr, &key, nullptr) !=
        ERROR_SUCCESS)
        return E_ACCESSDENIED;
    // A null name sets the key's default value, where COM looks for the DLL's path. ThreadingModel
    // is written only if that succeeded.
    const bool written = SetValue(key, nullptr, path) == ERROR_SUCCESS &&
                         SetValue(key, L"ThreadingModel", L"Apartment") == ERROR_SUCCESS;
    RegCloseKey(key);
    return written ? S_OK : E_FAIL;
}

STDAPI DllUnregisterServer()
{
    // Removes InprocServer32 along with the class key. A key that is already absent counts as
    // success, so unregistering twice still returns S_OK.
    const LSTATUS status = RegDeleteTreeW(HKEY_CLASSES_ROOT, kClassKey);
    return status == ERROR_SUCCESS || status == ERROR_FILE_NOT_FOUND ? S_OK : E_FAIL;
}
