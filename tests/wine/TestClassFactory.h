#pragma once

// The class object of a test's own COM server DLL: one static object whose references count as
// locks on the server, and the DllGetClassObject that hands it out.

#include <windows.h>
#include <unknwn.h>

class TestClassFactory final : public IClassFactory
{
public:
    /// Makes a new object and asks it for iid; object is null on entry.
    using CreateFunction = HRESULT (*)(REFIID iid, void** object);

    TestClassFactory(CreateFunction create, LONG& serverLocks) noexcept : m_create(create), m_serverLocks(serverLocks) {}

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
    STDMETHODIMP_(ULONG) AddRef() override { return ::InterlockedIncrement(&m_serverLocks) + 1; }
    STDMETHODIMP_(ULONG) Release() override { return ::InterlockedDecrement(&m_serverLocks) + 1; }

    STDMETHODIMP CreateInstance(IUnknown* outer, REFIID iid, void** object) override
    {
        if (object == nullptr)
            return E_POINTER;
        *object = nullptr;
        if (outer != nullptr)
            return CLASS_E_NOAGGREGATION;
        return m_create(iid, object);
    }
    STDMETHODIMP LockServer(BOOL lock) override
    {
        if (lock)
            ::InterlockedIncrement(&m_serverLocks);
        else
            ::InterlockedDecrement(&m_serverLocks);
        return S_OK;
    }

    /// The body of DllGetClassObject for a DLL that serves the one class served.
    HRESULT GetClassObject(REFCLSID requested, REFCLSID served, REFIID iid, void** object)
    {
        if (object == nullptr)
            return E_POINTER;
        *object = nullptr;
        if (!IsEqualCLSID(requested, served))
            return CLASS_E_CLASSNOTAVAILABLE;
        return QueryInterface(iid, object);
    }

private:
    CreateFunction m_create;
    LONG& m_serverLocks;
};
