// An outside product-information component, for the tests: each step can be made to fail, and
// every reference on its objects is counted.

#include "TestProductInfo.h"

#include "support/HostClassFactory.h"

#include <oleauto.h>

#include "brenthax.h"

#include <new>

namespace {
LONG g_references = 0;
LONG g_created = 0;

bool FailsAt(TestProductInfoStep step)
{
    DWORD value = 0;
    DWORD size = sizeof value;
    return ::RegGetValueW(HKEY_CURRENT_USER, kTestProductInfoKeyPath, kTestProductInfoFailValue, RRF_RT_REG_DWORD,
                          nullptr, &value, &size) == ERROR_SUCCESS &&
           value == step;
}

// Reference counting for one interface; every reference also counts in g_references.
template <class Interface>
class Counted : public Interface {
public:
    Counted() noexcept { ::InterlockedIncrement(&g_references); }
    virtual ~Counted() = default;

    STDMETHODIMP QueryInterface(REFIID iid, void** object) override
    {
        if (object == nullptr)
            return E_POINTER;
        *object = nullptr;
        if (!IsEqualIID(iid, IID_IUnknown) && !Answers(iid))
            return E_NOINTERFACE;
        *object = static_cast<Interface*>(this);
        AddRef();
        return S_OK;
    }
    STDMETHODIMP_(ULONG) AddRef() override
    {
        ::InterlockedIncrement(&g_references);
        return ::InterlockedIncrement(&m_refs);
    }
    STDMETHODIMP_(ULONG) Release() override
    {
        ::InterlockedDecrement(&g_references);
        const LONG refs = ::InterlockedDecrement(&m_refs);
        if (refs == 0)
            delete this;
        return refs;
    }

protected:
    virtual bool Answers(REFIID iid) const { return IsEqualIID(iid, __uuidof(Interface)); }

private:
    LONG m_refs = 1;
};

class Item final : public Counted<IProductInformationItem> {
public:
    STDMETHODIMP GetProductTexts(long, BSTR, BSTR, BSTR* name, BSTR* information) override
    {
        if (name == nullptr || information == nullptr)
            return E_POINTER;
        *name = ::SysAllocString(L"Test Product");
        *information = ::SysAllocString(L"Test information");
        return S_OK;
    }
};

class Extra final : public Counted<IProductInformationExtra> {
public:
    STDMETHODIMP GetRevision(long* revision) override
    {
        if (revision == nullptr)
            return E_POINTER;
        *revision = 1;
        return S_OK;
    }

protected:
    bool Answers(REFIID iid) const override
    {
        return !FailsAt(kProductInfoFailExtraInterface) && IsEqualIID(iid, IID_IProductInformationExtra);
    }
};

template <class T, class Out>
HRESULT HandOut(TestProductInfoStep step, Out** out)
{
    if (out == nullptr)
        return E_POINTER;
    *out = nullptr;
    if (FailsAt(step))
        return E_FAIL;
    T* object = new (std::nothrow) T;
    if (object == nullptr)
        return E_OUTOFMEMORY;
    *out = object;
    return S_OK;
}

class Component final : public Counted<IProductInformation> {
public:
    Component() noexcept { ::InterlockedIncrement(&g_created); }

    STDMETHODIMP GetExtraObject(IUnknown** extra) override
    {
        return HandOut<Extra>(kProductInfoFailExtraObject, extra);
    }
    STDMETHODIMP GetItem(IProductInformationItem** item) override { return HandOut<Item>(kProductInfoFailItem, item); }
};

hostcom::CHostClassFactory<Component> g_factory;
} // namespace

extern "C" HRESULT WINAPI DllGetClassObject(REFCLSID classId, REFIID iid, void** object)
{
    if (object == nullptr)
        return E_POINTER;
    *object = nullptr;
    if (!IsEqualCLSID(classId, CLSID_ProductInformation))
        return CLASS_E_CLASSNOTAVAILABLE;
    // A component that cannot make its main object.
    if (FailsAt(kProductInfoFailCreate))
        return E_FAIL;
    return g_factory.QueryInterface(iid, object);
}

extern "C" HRESULT WINAPI DllCanUnloadNow()
{
    return g_references == 0 && g_factory.Locks() == 0 ? S_OK : S_FALSE;
}

extern "C" LONG WINAPI TestProductInfoReferences()
{
    return g_references;
}

extern "C" LONG WINAPI TestProductInfoCreated()
{
    return g_created;
}
