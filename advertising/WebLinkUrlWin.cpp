#include "advertising/WebLinkUrlWin.h"

#include "advertising/AdvertisingPolicyWin.h"
#include "advertising/RegistryValues.h"
#include "advertising/WebLinkUrl.h"
#include "framework/UniqueBstr.h"

#include "brenthax.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <string>

namespace
{
struct ReleaseDeleter
{
    void operator()(IUnknown* object) const noexcept { object->Release(); }
};
} // namespace

CString GetWebLinkBaseAddress()
{
    // A host name of at most 253 characters, ":" and five digits of a port.
    constexpr std::size_t kMaxServerLength = 253 + 6;
    const std::optional<std::wstring> host = ReadBoundedRegistryString(HKEY_LOCAL_MACHINE, kWebLinkServerKeyPath,
                                                                       kWebLinkServerValueName, kMaxServerLength);
    return CString(WebLinkBaseAddress(host ? *host : std::wstring()));
}

BOOL BuildWebLinkURL(CString& url, int webZone, const wchar_t* language, long topicId)
{
    const std::int32_t partnerId = GetAdvertisingPolicy().GetPartnerId(0);
    url = CString(FormatWebLinkURL(GetWebLinkBaseAddress().GetStdString(), webZone,
                                   language != nullptr ? language : L"", topicId, partnerId));
    return TRUE;
}

CString GetWebLinkURLForTopic(long topicId, const wchar_t* language)
{
    IWebLink* raw = nullptr;
    if (FAILED(::CoCreateInstance(CLSID_WebLink, nullptr, CLSCTX_ALL, IID_IWebLink, reinterpret_cast<void**>(&raw)))
        || raw == nullptr)
        return CString();
    const std::unique_ptr<IWebLink, ReleaseDeleter> link(raw);
    CString result;
    const UniqueBstr code(::SysAllocString(language != nullptr ? language : L""));
    BSTR text = nullptr;
    if (code && SUCCEEDED(link->SetLink(topicId, code.get())) && SUCCEEDED(link->GetURL(&text)))
    {
        const UniqueBstr url(text);
        result = CString(url.get(), static_cast<int>(::SysStringLen(url.get())));
    }
    return result;
}
