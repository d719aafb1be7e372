// The special offer's methods that show an offer on the host's request and tell whether one may show.

#include "advertising/SpecialOffer.h"

#include "advertising/SpecialOfferRules.h"
#include "application/ModuleLanguage.h"
#include "framework/ComBoundary.h"
#include "framework/Wnd.h"
#include "presentation/DlgSpecialOffer.h"

#include <oleauto.h>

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
