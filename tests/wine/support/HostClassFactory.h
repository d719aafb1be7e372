#pragma once

// COM plumbing of a class that a host serves itself, as the demo host and the test policy provider
// do: the IUnknown of an object with one interface, a class factory kept as a static object, and
// one that never makes its object.

#include <windows.h>
#include <unknwn.h>

#include <new>

namespace hostcom {
/// IUnknown of an object that implements Interface; made with one reference, gone at the last.
template <class Interface>
class CHostObject : public Interface {
public:
    virtual ~CHostObject() = default;

    STDMETHODIMP QueryInterface(REFIID iid, void** object) override
    {
        if (object == nullptr)
            return E_POINTER;
        *object = nullptr;
        if (!IsEqualIID(iid, IID_IUnknown) && !IsEqualIID(iid, __uuidof(Interface)))
            return E_NOINTERFACE;
        *object = static_cast<Interface*>(this);
        AddRef();
        return S_OK;
    }
    STDMETHODIMP_(ULONG) AddRef() override { return static_cast<ULONG>(::InterlockedIncrement(&m_refs)); }
    STDMETHODIMP_(ULONG) Release() override
    {
        const LONG refs = ::InterlockedDecrement(&m_refs);
        if (refs == 0)
            delete this;
        return static_cast<ULONG>(refs);
    }

private:
    LONG m_refs = 1;
};

/// Makes a new Object per request and takes no outer object. It lives as long as the process: its
/// references count as server locks instead, which a DLL's DllCanUnloadNow reads from Locks().
template <class Object>
class CHostClassFactory final : public IClassFactory {
public:
    STDMETHODIMP QueryInterface(REFIID iid, void** object) override
    {
        if (object == nullptr)
            return E_POINTER;
        *object = nullptr;
        if (!IsEqualIID(iid, IID_IUnknown) && !IsEqualIID(iid, IID_IClassFactory))
            return E_NOINTERFACE;
        *object = static_cast<IClassFactory*>(this);
        AddRef();
        return S_OK;
    }
    STDMETHODIMP_(ULONG) AddRef() override { return static_cast<ULONG>(::InterlockedIncrement(&m_locks) + 1); }
    STDMETHODIMP_(ULONG) Release() override { return static_cast<ULONG>(::InterlockedDecrement(&m_locks) + 1); }

    STDMETHODIMP CreateInstance(IUnknown* outer, REFIID iid, void** object) override
    {
        if (object == nullptr)
            return E_POINTER;
        *object = nullptr;
        if (outer != nullptr)
            return CLASS_E_NOAGGREGATION;
        auto* created = new (std::nothrow) Object;
        if (created == nullptr)
            return E_OUTOFMEMORY;
        const HRESULT hr = created->QueryInterface(iid, object);
        created->Release();
        return hr;
    }
    STDMETHODIMP LockServer(BOOL lock) override
    {
        if (lock)
            ::InterlockedIncrement(&m_locks);
        else
            ::InterlockedDecrement(&m_locks);
        return S_OK;
    }

    /// The references and server locks that hosts hold.
    LONG Locks() const { return m_locks; }

    /// A DLL's DllGetClassObject for the one class served, classId, by this factory.
    HRESULT GetClassObject(REFCLSID served, REFCLSID classId, REFIID iid, void** object)
    {
        if (object == nullptr)
            return E_POINTER;
        *object = nullptr;
        if (!IsEqualCLSID(classId, served))
            return CLASS_E_CLASSNOTAVAILABLE;
        return QueryInterface(iid, object);
    }

private:
    LONG m_locks = 0;
};

/// A class object, kept on the stack, that answers every CreateInstance with the failure given.
class CFailingClassFactory final : public IClassFactory {
public:
    explicit CFailingClassFactory(HRESULT failure) : m_failure(failure) {}

    STDMETHODIMP QueryInterface(REFIID iid, void** object) override
    {
        if (object == nullptr)
            return E_POINTER;
        *object = nullptr;
        if (!IsEqualIID(iid, IID_IUnknown) && !IsEqualIID(iid, IID_IClassFactory))
            return E_NOINTERFACE;
        *object = this;
        return S_OK;
    }
    STDMETHODIMP_(ULONG) AddRef() override { return 2; }
    STDMETHODIMP_(ULONG) Release() override { return 1; }
    STDMETHODIMP CreateInstance(IUnknown*, REFIID, void** object) override
    {
        if (object != nullptr)
            *object = nullptr;
        return m_failure;
    }
    STDMETHODIMP LockServer(BOOL) override { return S_OK; }

private:
    HRESULT m_failure;
};
} // namespace hostcom
