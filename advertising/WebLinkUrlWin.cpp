#include "advertising/WebLinkUrlWin.h"

#include "advertising/AdvertisingPolicyWin.h"
#include "advertising/RegistryValues.h"
#include "advertising/WebLinkUrl.h"
#include "framework/ComPtr.h"
#include "framework/Handles.h"

#include "brenthax.h"

#include <cstddef>
#include <optional>
#include <string>

CString GetWebLinkBaseAddress()
{
    // A host name of at most 253 characters, ":" and five digits of a port.
    constexpr std::size_t kMaxServerLength = 253 + 6;
    const std::optional<std::wstring> host =
        ReadBoundedRegistryString(HKEY_LOCAL_MACHINE, kWebLinkServerKeyPath, kWebLinkServerValueName, kMaxServerLength);
    return CString(WebLinkBaseAddress(host ? *host : std::wstring()));
}

BOOL BuildWebLinkURL(CString& url, int webZone, const wchar_t* language, long topicId)
{
    const std::int32_t partnerId = GetAdvertisingPolicy().GetPartnerId(0);
    url = CString(FormatWebLinkURL(GetWebLinkBaseAddress().GetStdString(), webZone,
                                   language != nullptr ? language : L"", topicId, partnerId));
    return TRUE;
}

HRESULT QueryWebLinkURL(long topicId, BSTR language, BSTR* url, DWORD context)
{
    CComPtr<IWebLink> link;
    if (FAILED(::CoCreateInstance(CLSID_WebLink, nullptr, context, IID_IWebLink, link.PutVoid())) || !link)
        return E_FAIL;
    HRESULT hr = link->SetLink(topicId, language);
    if (SUCCEEDED(hr))
        hr = link->GetURL(url);
    return hr;
}

CString GetWebLinkURLForTopic(long topicId, const wchar_t* language)
{
    const UniqueBstr code(::SysAllocString(language != nullptr ? language : L""));
    BSTR text = nullptr;
    if (!code || FAILED(QueryWebLinkURL(topicId, code.get(), &text)))
        return CString();
    const UniqueBstr url(text);
    return CString(url.get(), static_cast<int>(::SysStringLen(url.get())));
}
