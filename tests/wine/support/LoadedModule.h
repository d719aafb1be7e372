#pragma once

// The built Brenthax2.dll, loaded by path from the test executable's directory, with its exports.

#include <windows.h>
#include <objbase.h>

#include <oleauto.h>

#include <string>

class LoadedModule {
public:
    using GetClassObjectFn = HRESULT(STDAPICALLTYPE*)(REFCLSID, REFIID, void**);
    using NoArgumentFn = HRESULT(STDAPICALLTYPE*)();

    LoadedModule() : m_module(LoadLibraryW(Path().c_str()))
    {
        if (m_module != nullptr)
        {
            getClassObject = reinterpret_cast<GetClassObjectFn>(
                reinterpret_cast<void*>(GetProcAddress(m_module, "DllGetClassObject")));
            canUnloadNow = Export("DllCanUnloadNow");
            registerServer = Export("DllRegisterServer");
            unregisterServer = Export("DllUnregisterServer");
        }
    }
    ~LoadedModule()
    {
        if (m_module != nullptr)
            FreeLibrary(m_module);
    }
    LoadedModule(const LoadedModule&) = delete;
    LoadedModule& operator=(const LoadedModule&) = delete;

    HMODULE handle() const { return m_module; }

    /// Full path of Brenthax2.dll beside the running test.
    static std::wstring Path()
    {
        wchar_t buffer[MAX_PATH * 2] = {};
        GetModuleFileNameW(nullptr, buffer, static_cast<DWORD>(std::size(buffer)));
        std::wstring path = buffer;
        path.resize(path.find_last_of(L"\\/") + 1);
        return path + L"Brenthax2.dll";
    }

    GetClassObjectFn getClassObject = nullptr;
    NoArgumentFn canUnloadNow = nullptr;
    NoArgumentFn registerServer = nullptr;
    NoArgumentFn unregisterServer = nullptr;

private:
    NoArgumentFn Export(const char* name)
    {
        return reinterpret_cast<NoArgumentFn>(reinterpret_cast<void*>(GetProcAddress(m_module, name)));
    }

    HMODULE m_module;
};

/// Owns one COM interface reference.
template <class T>
class ComRef {
public:
    ComRef() = default;
    ~ComRef() { reset(); }
    ComRef(const ComRef&) = delete;
    ComRef& operator=(const ComRef&) = delete;

    T* get() const { return m_ptr; }
    T* operator->() const { return m_ptr; }
    explicit operator bool() const { return m_ptr != nullptr; }
    T** put()
    {
        reset();
        return &m_ptr;
    }
    void** put_void() { return reinterpret_cast<void**>(put()); }
    void reset()
    {
        if (m_ptr != nullptr)
            m_ptr->Release();
        m_ptr = nullptr;
    }

private:
    T* m_ptr = nullptr;
};

/// COM on the calling thread for the length of a scope.
class ComApartment {
public:
    explicit ComApartment(DWORD model = COINIT_APARTMENTTHREADED) : m_hr(CoInitializeEx(nullptr, model)) {}
    ~ComApartment()
    {
        if (SUCCEEDED(m_hr))
            CoUninitialize();
    }
    ComApartment(const ComApartment&) = delete;
    ComApartment& operator=(const ComApartment&) = delete;

private:
    HRESULT m_hr;
};

/// Owns one BSTR for a test: made from text (a null pointer gives a null BSTR), or filled as an out-value.
class Bstr {
public:
    Bstr() = default;
    explicit Bstr(const wchar_t* text) : m_text(text != nullptr ? ::SysAllocString(text) : nullptr) {}
    explicit Bstr(const std::wstring& text) : m_text(::SysAllocStringLen(text.data(), static_cast<UINT>(text.size())))
    {}
    ~Bstr() { ::SysFreeString(m_text); }
    Bstr(const Bstr&) = delete;
    Bstr& operator=(const Bstr&) = delete;

    BSTR get() const { return m_text; }
    operator BSTR() const { return m_text; }
    BSTR* put()
    {
        ::SysFreeString(m_text);
        m_text = nullptr;
        return &m_text;
    }
    /// The text, empty for a null BSTR.
    std::wstring text() const { return m_text != nullptr ? std::wstring(m_text, ::SysStringLen(m_text)) : L""; }

private:
    BSTR m_text = nullptr;
};
