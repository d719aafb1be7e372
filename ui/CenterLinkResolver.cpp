#include "ui/CenterLinkResolver.h"

#include "framework/UniqueBstr.h"
#include "language/AsciiCase.h"
#include "application/QuorlWinApp.h"

#include <objbase.h>

CComUseScope::~CComUseScope()
{
    if (m_started)
        ::CoUninitialize();
}

void CComUseScope::Ensure() noexcept
{
    // A thread that already has COM in another model answers RPC_E_CHANGED_MODE and keeps it.
    if (!m_started)
        m_started = SUCCEEDED(::CoInitialize(nullptr));
}

std::optional<std::wstring> CCenterLinkResolver::Resolve(std::int32_t topic)
{
    m_com.Ensure();
    if (!m_center
        && FAILED(::CoCreateInstance(CLSID_Brenthax, nullptr, CLSCTX_INPROC_SERVER, IID_IBrenthax, m_center.PutVoid())))
        return std::nullopt;
    if (!m_center)
        return std::nullopt;
    const CQuorlWinApp* app = GetQuorlWinApp();
    const std::wstring code = WidenAscii(app != nullptr ? app->GetCurrentLanguage().GetCode() : "");
    const UniqueBstr language(::SysAllocStringLen(code.data(), static_cast<UINT>(code.size())));
    BSTR text = nullptr;
    if (!language || FAILED(m_center->GetWebLinkURL(topic, language.get(), &text)))
        return std::nullopt;
    const UniqueBstr url(text);
    return std::wstring(url.get() != nullptr ? url.get() : L"", ::SysStringLen(url.get()));
}
