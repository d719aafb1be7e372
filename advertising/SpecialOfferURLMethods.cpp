// The special offer's methods that collect host identifiers and hand out offer URLs.

#include "advertising/SpecialOffer.h"

#include "advertising/PolicyText.h"
#include "advertising/SpecialOfferURL.h"
#include "framework/ComBoundary.h"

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
