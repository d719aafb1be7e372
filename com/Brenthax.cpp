#include "com/Brenthax.h"

STDMETHODIMP CBrenthax::Initialize(long) { return S_OK; }

STDMETHODIMP CBrenthax::Uninitialize(long) { return S_OK; }

STDMETHODIMP CBrenthax::GetWebLinkURL(long, BSTR, BSTR* url)
{
    return NotImplementedYet(url);
}

// The trigger interfaces are accepted for the hosts that ask for them; the module does not act.
STDMETHODIMP CBrenthax::FireTrigger(long) { return E_NOTIMPL; }
STDMETHODIMP CBrenthax::FireTriggerEx(long, ULONG, BSTR, HWND) { return E_NOTIMPL; }
STDMETHODIMP CBrenthax::CancelTrigger(long) { return E_NOTIMPL; }
STDMETHODIMP CBrenthax::DownloadRequired(long, BSTR, HWND) { return E_NOTIMPL; }

STDMETHODIMP CBrenthax::GetCompanyText(long, BSTR* text)
{
    return NotImplementedYet(text);
}
