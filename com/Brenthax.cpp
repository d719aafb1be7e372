#include "com/Brenthax.h"

#include "advertising/CompanyTextTable.h"
#include "advertising/WebLinkUrlWin.h"
#include "framework/ComBoundary.h"
#include "framework/String.h"
#include "application/TranslatedStringWin.h"

STDMETHODIMP CBrenthax::Initialize(long)
{
    return S_OK;
}

STDMETHODIMP CBrenthax::Uninitialize(long)
{
    return S_OK;
}

STDMETHODIMP CBrenthax::GetWebLinkURL(long topicId, BSTR language, BSTR* url)
{
    // Cleared first: a failed creation must not leave the caller's old value to be freed again.
    const HRESULT checked = ClearOut(url);
    if (FAILED(checked))
        return checked;
    return ComBoundary([&] { return QueryWebLinkURL(topicId, language, url); });
}

// The trigger interfaces are accepted for the hosts that ask for them; the module does not act.
STDMETHODIMP CBrenthax::FireTrigger(long)
{
    return E_NOTIMPL;
}
STDMETHODIMP CBrenthax::FireTriggerEx(long, ULONG, BSTR, HWND)
{
    return E_NOTIMPL;
}
STDMETHODIMP CBrenthax::CancelTrigger(long)
{
    return E_NOTIMPL;
}
STDMETHODIMP CBrenthax::DownloadRequired(long, BSTR, HWND)
{
    return E_NOTIMPL;
}

STDMETHODIMP CBrenthax::GetCompanyText(long key, BSTR* text)
{
    const HRESULT checked = ClearOut(text);
    if (FAILED(checked))
        return checked;
    return ComBoundary([&]() -> HRESULT {
        const std::uint32_t id = GetCompanyTextId(key);
        if (id == 0)
            return S_FALSE;
        // A string that cannot be loaded stays empty.
        CString loaded;
        LoadTranslatedString(loaded, id);
        const std::wstring filled = FillCompanyTextYear(loaded.GetStdString());
        *text = ::SysAllocStringLen(filled.data(), static_cast<UINT>(filled.size()));
        return *text != nullptr ? S_OK : E_OUTOFMEMORY;
    });
}
