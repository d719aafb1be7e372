// The demo's policy provider DLL: every answer but the identifiers comes from the demo's answers
// key (DemoPolicy.h), with the demo's defaults when a value is missing.

#include "DemoPolicy.h"

#include "brenthax.h"
#include "framework/Handles.h"
#include "tests/wine/support/HostClassFactory.h"

#include <oleauto.h>

#include <string>

namespace {

// A value stored under another type fails the REG_DWORD filter, so it gives the fallback just as a
// missing one does.
DWORD ReadAnswer(const wchar_t* name, DWORD fallback)
{
    DWORD value = 0;
    DWORD size = sizeof(value);
    return ::RegGetValueW(HKEY_CURRENT_USER, kDemoPolicyAnswersKey, name, RRF_RT_REG_DWORD, nullptr, &value, &size) ==
                   ERROR_SUCCESS
               ? value
               : fallback;
}

std::wstring ReadProductName()
{
    wchar_t name[261] = {};
    // The size is in bytes, 522 for the 261 characters. A longer name makes the read fail and
    // gives the default name instead of a cut one.
    DWORD size = sizeof(name);
    return ::RegGetValueW(HKEY_CURRENT_USER, kDemoPolicyAnswersKey, L"ProductName", RRF_RT_REG_SZ, nullptr, name,
                          &size) == ERROR_SUCCESS
               ? name
               : L"Vexo Starter";
}

class DemoPolicy final : public hostcom::CHostObject<IAdvertisingPolicy> {
public:
    STDMETHODIMP GetIdentifier(long index, BSTR* identifier) override
    {
        if (identifier == nullptr)
            return E_POINTER;
        *identifier = index == 0 ? ::SysAllocString(L"DEMO-0000-0001") : nullptr;
        // There is one identifier, at index 0. S_FALSE still passes SUCCEEDED, so a caller that
        // counts upwards has to compare with S_OK to find the end.
        return index == 0 ? S_OK : S_FALSE;
    }
    STDMETHODIMP ExitOfferAllowed(BOOL* allowed) override
    {
        return Answer(allowed, static_cast<BOOL>(ReadAnswer(L"ExitOfferAllowed", FALSE)));
    }
    STDMETHODIMP GetPartnerId(long, long* partnerId) override { return Answer(partnerId, 0L); }
    STDMETHODIMP GetProductName(BSTR* name) override
    {
        if (name == nullptr)
            return E_POINTER;
        *name = ::SysAllocString(ReadProductName().c_str());
        // The caller owns the string and frees it with SysFreeString.
        return *name != nullptr ? S_OK : E_OUTOFMEMORY;
    }
    STDMETHODIMP GetProductFamily(long* family) override { return Answer(family, 7L); }
    STDMETHODIMP GetValue(long id, long defaultValue, long* value) override
    {
        // The id becomes part of the value's name: 116 reads "Value116", which the demo host sets
        // to 1 for the tray offer and 2 for the exit offer. The caller's default survives the trip
        // through DWORD, so -1 becomes 0xFFFFFFFF and comes back as -1.
        return Answer(value, static_cast<long>(ReadAnswer((L"Value" + std::to_wstring(id)).c_str(),
                                                          static_cast<DWORD>(defaultValue))));
    }
    STDMETHODIMP PrefersTrayOffer(BOOL* prefers) override
    {
        return Answer(prefers, static_cast<BOOL>(ReadAnswer(L"PrefersTrayOffer", FALSE)));
    }
    STDMETHODIMP OffersAllowed(long* allowed) override
    {
        return Answer(allowed, static_cast<long>(ReadAnswer(L"OffersAllowed", 0)));
    }

private:
    // T is deduced from both arguments, which must therefore agree exactly. That is why the
    // callers write 0L and 7L and cast what ReadAnswer returns.
    template <typename T>
    static HRESULT Answer(T* out, T value)
    {
        if (out == nullptr)
            return E_POINTER;
        *out = value;
        return S_OK;
    }
};

hostcom::CHostClassFactory<DemoPolicy> g_factory;

} // namespace

extern "C" HRESULT WINAPI DllGetClassObject(REFCLSID classId, REFIID iid, void** object)
{
    return g_factory.GetClassObject(kDemoPolicyClassId, classId, iid, object);
}

// The demo keeps its provider loaded: the module asks it from several threads.
extern "C" HRESULT WINAPI DllCanUnloadNow()
{
    return S_FALSE;
}
