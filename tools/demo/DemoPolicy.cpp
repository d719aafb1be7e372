#include "DemoPolicy.h"

#include "brenthax.h"
#include "framework/Handles.h"
#include "tests/wine/support/HostClassFactory.h"

#include <oleauto.h>

#include <iterator>
#include <utility>

namespace {

// {6A0E3C51-2B7D-4E1A-9C55-3F7B1D0A8E42}
constexpr CLSID kDemoPolicyClassId = {0x6a0e3c51, 0x2b7d, 0x4e1a, {0x9c, 0x55, 0x3f, 0x7b, 0x1d, 0x0a, 0x8e, 0x42}};
constexpr const wchar_t* kPolicyKey = L"SOFTWARE\\Quorl\\Shared";
constexpr const wchar_t* kPolicyValue = L"AdvertisingPolicy";

std::wstring g_productName;

class DemoPolicy final : public hostcom::CHostObject<IAdvertisingPolicy> {
public:
    STDMETHODIMP GetIdentifier(long index, BSTR* identifier) override
    {
        if (identifier == nullptr)
            return E_POINTER;
        *identifier = index == 0 ? SysAllocString(L"DEMO-0000-0001") : nullptr;
        return index == 0 ? S_OK : S_FALSE;
    }
    STDMETHODIMP ExitOfferAllowed(BOOL* allowed) override { return Answer(allowed, FALSE); }
    STDMETHODIMP GetPartnerId(long, long* partnerId) override { return Answer(partnerId, 0L); }
    STDMETHODIMP GetProductName(BSTR* name) override
    {
        if (name == nullptr)
            return E_POINTER;
        *name = SysAllocString(g_productName.c_str());
        return *name != nullptr ? S_OK : E_OUTOFMEMORY;
    }
    STDMETHODIMP GetProductFamily(long* family) override { return Answer(family, 7L); }
    STDMETHODIMP GetValue(long, long defaultValue, long* value) override { return Answer(value, defaultValue); }
    STDMETHODIMP PrefersTrayOffer(BOOL* prefers) override { return Answer(prefers, FALSE); }
    STDMETHODIMP OffersAllowed(long* allowed) override { return Answer(allowed, 0L); }

private:
    template <typename T> static HRESULT Answer(T* out, T value)
    {
        if (out == nullptr)
            return E_POINTER;
        *out = value;
        return S_OK;
    }
};

// Static: it lives as long as the demo.
hostcom::CHostClassFactory<DemoPolicy> g_factory;

} // namespace

DemoPolicyRegistration::DemoPolicyRegistration(std::wstring productName)
{
    g_productName = std::move(productName);
    if (FAILED(CoRegisterClassObject(kDemoPolicyClassId, &g_factory, CLSCTX_INPROC_SERVER, REGCLS_MULTIPLEUSE,
                                     &m_cookie))) {
        m_cookie = 0;
        return;
    }
    wchar_t text[64] = {};
    StringFromGUID2(kDemoPolicyClassId, text, static_cast<int>(std::size(text)));
    framework::CRegKey key;
    if (RegCreateKeyExW(HKEY_LOCAL_MACHINE, kPolicyKey, 0, nullptr, 0, KEY_SET_VALUE, nullptr, key.put(), nullptr) ==
        ERROR_SUCCESS)
        RegSetValueExW(key.get(), kPolicyValue, 0, REG_SZ, reinterpret_cast<const BYTE*>(text),
                       static_cast<DWORD>((wcslen(text) + 1) * sizeof(wchar_t)));
}

DemoPolicyRegistration::~DemoPolicyRegistration()
{
    if (m_cookie == 0)
        return;
    framework::CRegKey key;
    if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, kPolicyKey, 0, KEY_SET_VALUE, key.put()) == ERROR_SUCCESS)
        RegDeleteValueW(key.get(), kPolicyValue);
    CoRevokeClassObject(m_cookie);
}
