#include "ui/CenterLinkResolver.h"

#include "framework/Handles.h"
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
    const CQuorlWinApp* app = GetQuorlWinApp();
    const std::wstring code = WidenAscii(app != nullptr ? app->GetCurrentLanguage().GetCode() : "");
    return Resolve(topic, code.c_str());
}

std::optional<std::wstring> CCenterLinkResolver::Resolve(std::int32_t topic, const wchar_t* language)
{
    m_com.Ensure();
    if (!m_center &&
        FAILED(::CoCreateInstance(CLSID_Brenthax, nullptr, CLSCTX_INPROC_SERVER, IID_IBrenthax, m_center.PutVoid())))
        return std::nullopt;
    if (!m_center)
        return std::nullopt;
    const UniqueBstr code(::SysAllocString(language != nullptr ? language : L""));
    BSTR text = nullptr;
    if (!code || FAILED(m_center->GetWebLinkURL(topic, code.get(), &text)))
        return std::nullopt;
    const UniqueBstr url(text);
    return std::wstring(url.get() != nullptr ? url.get() : L"", ::SysStringLen(url.get()));
}
