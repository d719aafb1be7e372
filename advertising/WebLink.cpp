#include "advertising/WebLink.h"

#include "advertising/OpenUrl.h"
#include "advertising/WebLinkUrl.h"
#include "advertising/WebLinkUrlWin.h"
#include "framework/ComBoundary.h"
#include "language/LanguageWin.h"

#include <climits>
#include <cwchar>
#include <string>
#include <string_view>

namespace
{
// A BSTR's text up to its first null, as the URL formats read it.
std::wstring_view TextOf(BSTR text)
{
    return text != nullptr ? std::wstring_view(text, ::wcsnlen(text, ::SysStringLen(text))) : std::wstring_view();
}

// A new BSTR with head followed by tail; null when memory is short.
BSTR Concatenated(BSTR head, std::wstring_view tail)
{
    const UINT headLength = ::SysStringLen(head);
    if (tail.size() > UINT_MAX / sizeof(wchar_t) - headLength)
        return nullptr;
    BSTR joined = ::SysAllocStringLen(nullptr, headLength + static_cast<UINT>(tail.size()));
    if (joined == nullptr)
        return nullptr;
    std::wmemcpy(joined, head != nullptr ? head : L"", headLength);
    if (!tail.empty())
        std::wmemcpy(joined + headLength, tail.data(), tail.size());
    return joined;
}

void Replace(BSTR& field, BSTR text) noexcept
{
    ::SysFreeString(field);
    field = text;
}
} // namespace

STDMETHODIMP CWebLink::SetLink(long topicId, BSTR language)
{
    return ComBoundary([&]() -> HRESULT {
        CLockedValueGuard guard(&m_parameters);
        BSTR empty = ::SysAllocString(L"");
        if (empty == nullptr)
            return E_OUTOFMEMORY;
        Replace(m_parameters.Value(), empty);
        guard.Reset(nullptr);

        // The zone follows the machine's language, not the one the host asks for.
        CString url;
        BuildWebLinkURL(url, GetSystemDefaultLanguage().GetWebZone(), std::wstring(TextOf(language)).c_str(), topicId);
        BSTR copy = url.AllocSysString();
        if (copy == nullptr)
            return E_OUTOFMEMORY;

        guard.Reset(&m_linkId);
        m_linkId.Value() = static_cast<DWORD>(topicId);
        guard.Reset(&m_url);
        Replace(m_url.Value(), copy);
        return S_OK;
    });
}

STDMETHODIMP CWebLink::GetLinkId(long* topicId)
{
    if (topicId == nullptr)
        return E_POINTER;
    CLockedValueGuard guard(&m_linkId);
    *topicId = static_cast<long>(m_linkId.Value());
    return S_OK;
}

STDMETHODIMP CWebLink::GetURL(BSTR* url)
{
    const HRESULT cleared = ClearOut(url);
    if (FAILED(cleared))
        return cleared;
    CLockedValueGuard urlGuard(&m_url);
    CLockedValueGuard parametersGuard(&m_parameters);
    const BSTR stored = m_url.Value();
    const BSTR parameters = m_parameters.Value();
    if (stored == nullptr && parameters == nullptr)
        return S_OK;
    *url = Concatenated(stored, std::wstring_view(parameters, ::SysStringLen(parameters)));
    return *url != nullptr ? S_OK : E_OUTOFMEMORY;
}

STDMETHODIMP CWebLink::Open()
{
    // The URL as SetLink stored it; added parameters are for GetURL's callers.
    CLockedValueGuard guard(&m_url);
    OpenURL(m_url.Value(), SW_SHOW, FALSE);
    return S_OK;
}

STDMETHODIMP CWebLink::AddParameter(BSTR name, BSTR value)
{
    return ComBoundary([&]() -> HRESULT {
        const std::wstring parameter = FormatWebLinkParameter(TextOf(name), TextOf(value));
        CLockedValueGuard guard(&m_parameters);
        BSTR grown = Concatenated(m_parameters.Value(), parameter);
        if (grown == nullptr)
            return E_OUTOFMEMORY;
        Replace(m_parameters.Value(), grown);
        return S_OK;
    });
}
