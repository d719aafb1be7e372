#include "framework/ClassFactory.h"

STDMETHODIMP CComClassFactoryBase::QueryInterface(REFIID iid, void** object)
{
    if (object == nullptr)
        return E_POINTER;
    if (IsEqualIID(iid, IID_IUnknown) || IsEqualIID(iid, IID_IClassFactory))
    {
        *object = static_cast<IClassFactory*>(this);
        AddRef();
        return S_OK;
    }
    *object = nullptr;
    return E_NOINTERFACE;
}

// The module's cache holds the first reference; any reference beyond it belongs to a host and
// keeps the module loaded.
STDMETHODIMP_(ULONG) CComClassFactoryBase::AddRef()
{
    const LONG count = InterlockedIncrement(&m_refCount);
    if (count == 2)
        ComModuleLock();
    return static_cast<ULONG>(count);
}

STDMETHODIMP_(ULONG) CComClassFactoryBase::Release()
{
    const LONG count = InterlockedDecrement(&m_refCount);
    if (count == 1)
        ComModuleUnlock();
    else if (count == 0)
        delete this;
    return static_cast<ULONG>(count);
}

STDMETHODIMP CComClassFactoryBase::LockServer(BOOL lock)
{
    if (lock)
        ComModuleLock();
    else
        ComModuleUnlock();
    return S_OK;
}

STDMETHODIMP CComClassFactory::CreateInstance(IUnknown* outer, REFIID iid, void** object)
{
    if (object == nullptr)
        return E_POINTER;
    *object = nullptr;
    if (outer != nullptr && !IsEqualIID(iid, IID_IUnknown))
        return CLASS_E_NOAGGREGATION;
    return m_creator(outer, iid, object);
}
