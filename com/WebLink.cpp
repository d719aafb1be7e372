#include "com/WebLink.h"

#include "advertising/OpenUrlWin.h"
#include "advertising/WebLinkUrl.h"
#include "advertising/WebLinkUrlWin.h"
#include "framework/ComBoundary.h"
#include "language/LanguageIdWin.h"

#include <climits>
#include <cwchar>
#include <string>
#include <string_view>

namespace {
// A BSTR's text up to its first null, as the URL formats read it.
std::wstring_view TextOf(BSTR text)
{
    return text != nullptr ? std::wstring_view(text, ::wcsnlen(text, ::SysStringLen(text))) : std::wstring_view();
}

// A new BSTR with head followed by tail; null when memory is short.
BSTR Concatenated(std::wstring_view head, std::wstring_view tail)
{
    if (head.size() > UINT_MAX / sizeof(wchar_t) || tail.size() > UINT_MAX / sizeof(wchar_t) - head.size())
        return nullptr;
    BSTR joined = ::SysAllocStringLen(nullptr, static_cast<UINT>(head.size() + tail.size()));
    if (joined == nullptr)
        return nullptr;
    if (!head.empty())
        std::wmemcpy(joined, head.data(), head.size());
    if (!tail.empty())
        std::wmemcpy(joined + head.size(), tail.data(), tail.size());
    return joined;
}
} // namespace

STDMETHODIMP CWebLink::SetLink(long topicId, BSTR language)
{
    return ComBoundary([&]() -> HRESULT {
        CLockedValueGuard guard(&m_parameters);
        if (!m_parameters.Set(L""))
            return E_OUTOFMEMORY;
        guard.Reset(nullptr);

        // The zone follows the machine's language, not the one the host asks for.
        CString url;
        BuildWebLinkURL(url, GetSystemDefaultLanguage().GetWebZone(), std::wstring(TextOf(language)).c_str(), topicId);

        guard.Reset(&m_linkId);
        m_linkId.Set(static_cast<std::uint32_t>(topicId));
        guard.Reset(&m_url);
        return m_url.Set(url) ? S_OK : E_OUTOFMEMORY;
    });
}

STDMETHODIMP CWebLink::GetLinkId(long* topicId)
{
    if (topicId == nullptr)
        return E_POINTER;
    CLockedValueGuard guard(&m_linkId);
    *topicId = static_cast<long>(m_linkId.Get());
    return S_OK;
}

STDMETHODIMP CWebLink::GetURL(BSTR* url)
{
    const HRESULT cleared = ClearOut(url);
    if (FAILED(cleared))
        return cleared;
    CLockedValueGuard urlGuard(&m_url);
    CLockedValueGuard parametersGuard(&m_parameters);
    const BSTR stored = m_url.Get();
    const BSTR parameters = m_parameters.Get();
    if (stored == nullptr && parameters == nullptr)
        return S_OK;
    *url = Concatenated(std::wstring_view(stored, ::SysStringLen(stored)),
                        std::wstring_view(parameters, ::SysStringLen(parameters)));
    return *url != nullptr ? S_OK : E_OUTOFMEMORY;
}

STDMETHODIMP CWebLink::Open()
{
    // The URL as SetLink stored it; added parameters are for GetURL's callers.
    CLockedValueGuard guard(&m_url);
    OpenURL(m_url.Get(), SW_SHOW, FALSE);
    return S_OK;
}

STDMETHODIMP CWebLink::AddParameter(BSTR name, BSTR value)
{
    return ComBoundary([&]() -> HRESULT {
        const std::wstring parameter = FormatWebLinkParameter(TextOf(name), TextOf(value));
        CLockedValueGuard guard(&m_parameters);
        const BSTR parameters = m_parameters.Get();
        std::wstring grown(parameters != nullptr ? TextOf(parameters) : std::wstring_view());
        grown += parameter;
        return m_parameters.Set(grown.c_str()) ? S_OK : E_OUTOFMEMORY;
    });
}
