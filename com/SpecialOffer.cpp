// CSpecialOffer: every method of the special-offer service.

#include "com/SpecialOffer.h"

#include "advertising/AdvertisingPolicy.h"
#include "advertising/OfferUrlWin.h"
#include "advertising/SpecialOfferTableWin.h"
#include "application/ModuleLanguage.h"
#include "com/AdverSessionLanguage.h"
#include "framework/ComBoundary.h"
#include "framework/Wnd.h"
#include "presentation/DlgSpecialOffer.h"

#include <oleauto.h>
#include <optional>
#include <string>

namespace
{
// Empties the serial override list when the call ends, also when it fails.
struct HostSerialsClearer
{
    ~HostSerialsClearer() { ClearHostSerials(); }
};
} // namespace

STDMETHODIMP CSpecialOffer::Initialize(long, BSTR, HWND, long) { return E_NOTIMPL; }
STDMETHODIMP CSpecialOffer::OnHostExit(long) { return E_NOTIMPL; }
STDMETHODIMP CSpecialOffer::SetEnabled(long) { return E_NOTIMPL; }
STDMETHODIMP CSpecialOffer::GetOffersActive(BOOL*) { return E_NOTIMPL; }
// A language that cannot be set is reported to the host.
STDMETHODIMP CSpecialOffer::SetLanguage(BSTR code) { return SetAdverSessionLanguage(code, false); }
STDMETHODIMP CSpecialOffer::GetLanguage(BSTR* code) { return GetAdverSessionLanguage(code); }

// The methods that show an offer on the host's request and tell whether one may show.

STDMETHODIMP CSpecialOffer::ShowSpecialOffer(long offerId, BSTR languageCode, HWND parent, long, long* result)
{
    return ComBoundary([&]() -> HRESULT {
        if (languageCode != nullptr && ::SysStringLen(languageCode) == 3)
            SetModuleLanguage(LanguageFromWideCode(languageCode));
        if (FAILED(ValidateSpecialOfferId(offerId)))
            return E_INVALIDARG;
        // A handle that names no window counts as none.
        const bool hasParent = parent != nullptr && ::IsWindow(parent);
        CDlgSpecialOffer dialog(offerId, hasParent ? CWnd::FromHandle(parent) : nullptr);
        const INT_PTR answer = dialog.DoModal();
        if (result != nullptr)
            *result = static_cast<long>(answer);
        return S_OK;
    });
}

STDMETHODIMP CSpecialOffer::IsOfferAllowed(long offerId, BOOL* allowed)
{
    if (allowed == nullptr)
        return E_INVALIDARG;
    *allowed = IsSpecialOfferAllowed(offerId);
    return S_OK;
}

// The methods that collect host identifiers and hand out offer URLs.

STDMETHODIMP CSpecialOffer::AddSerial(BSTR identifier, long)
{
    return ComBoundary([&]() -> HRESULT {
        // A null text counts as empty; an identifier is held to the length of the policy's own.
        const std::optional<std::wstring> text =
            identifier != nullptr ? BoundedPolicyText(identifier, ::SysStringLen(identifier)) : std::wstring();
        if (!text)
            return E_INVALIDARG;
        AppendHostSerial(*text);
        return S_OK;
    });
}

STDMETHODIMP CSpecialOffer::GetSpecialOfferURL(long offerId, long, long* discount, BSTR* url)
{
    const HRESULT checked = ClearOut(url);
    if (FAILED(checked))
        return checked;
    const HostSerialsClearer clearer;
    if (discount != nullptr)
        *discount = GetSpecialOfferDiscount(offerId);
    return ComBoundary([&]() -> HRESULT {
        const std::wstring text = BuildSpecialOfferURLById(offerId);
        *url = ::SysAllocStringLen(text.data(), static_cast<UINT>(text.size()));
        return *url != nullptr ? S_OK : E_OUTOFMEMORY;
    });
}
