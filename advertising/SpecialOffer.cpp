#include "advertising/SpecialOffer.h"

#include "advertising/AdverSessionLanguage.h"

STDMETHODIMP CSpecialOffer::Initialize(long, BSTR, HWND, long) { return E_NOTIMPL; }
STDMETHODIMP CSpecialOffer::OnHostExit(long) { return E_NOTIMPL; }
STDMETHODIMP CSpecialOffer::SetEnabled(long) { return E_NOTIMPL; }
STDMETHODIMP CSpecialOffer::GetOffersActive(BOOL*) { return E_NOTIMPL; }
// ShowSpecialOffer and IsOfferAllowed: SpecialOfferDisplay.cpp.

// AddSerial and GetSpecialOfferURL: SpecialOfferURLMethods.cpp.

// A language that cannot be set is reported to the host.
STDMETHODIMP CSpecialOffer::SetLanguage(BSTR code) { return SetAdverSessionLanguage(code, false); }
STDMETHODIMP CSpecialOffer::GetLanguage(BSTR* code) { return GetAdverSessionLanguage(code); }
