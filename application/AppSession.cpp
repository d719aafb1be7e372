#include "application/AppSession.h"

#include "application/QuorlWinApp.h"
#include "framework/DllStartup.h"
#include "framework/UniqueAny.h"

#include <objbase.h>
#include <cstdio>
#include <memory>
#include <string>

CAppSession::CAppSession(CQuorlWinApp* app, LanguageModeType modeType) noexcept
    : m_app(app), m_languageModeType(modeType)
{
    SetLanguageMode(modeType);
}

CAppSession::~CAppSession()
{
    m_languageMode.reset();
    // At process exit the loader lock is held and the component's code may be gone already: its
    // references and COM are abandoned to the system.
    if (AfxIsProcessExiting())
    {
        m_component.Detach();
        m_componentItem.Detach();
        m_componentExtra.Detach();
        m_connected = FALSE;
        return;
    }
    ReleaseProductInfo();
    if (m_comInitialized && ::GetCurrentThreadId() == m_comThreadId)
        ::CoUninitialize();
    m_comInitialized = FALSE;
}

void CAppSession::ReleaseProductInfo() noexcept
{
    m_component.Release();
    m_componentItem.Release();
    m_componentExtra.Release();
    m_connected = FALSE;
}

BOOL CAppSession::InitializeCom() noexcept
{
    if (!m_comInitialized)
    {
        m_comInitialized = SUCCEEDED(::CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED));
        if (m_comInitialized)
            m_comThreadId = ::GetCurrentThreadId();
    }
    return m_comInitialized;
}

BOOL CAppSession::ConnectProductInfo() noexcept
{
    if (m_connected)
        return TRUE;
    CComPtr<IUnknown> extraObject;
    const bool connected =
        SUCCEEDED(::CoCreateInstance(CLSID_ProductInformation, nullptr, CLSCTX_ALL, IID_IProductInformation,
                                     m_component.PutVoid())) &&
        m_component && SUCCEEDED(m_component->GetItem(m_componentItem.Put())) && m_componentItem &&
        SUCCEEDED(m_component->GetExtraObject(extraObject.Put())) && extraObject &&
        SUCCEEDED(extraObject->QueryInterface(IID_IProductInformationExtra, m_componentExtra.PutVoid())) &&
        m_componentExtra;
    if (!connected)
    {
        // Every reference a failed attempt took goes back, the item's too.
        m_component.Release();
        m_componentItem.Release();
        m_componentExtra.Release();
        return FALSE;
    }
    m_connected = TRUE;
    return TRUE;
}

void CAppSession::SetLanguageMode(LanguageModeType type) noexcept
{
    std::unique_ptr<CLanguageMode> mode;
    const BOOL known = CreateLanguageMode(type, mode);
    m_languageMode = std::move(mode);
    if (known)
        m_languageModeType = type;
}

BOOL CAppSession::TryLanguages(const WishedLanguageList& list, std::uint32_t dictionaryResourceId)
{
    m_dictionaryResourceId = dictionaryResourceId;
    for (const LanguageId& language : list)
    {
        DebugLog(std::string("Trying ") + language.GetCode());
        if (m_app != nullptr && m_app->TrySetLanguage(language))
        {
            DebugLog("Setting this language succeeded");
            return TRUE;
        }
        DebugLog("Setting this language failed");
    }
    return FALSE;
}

void DebugLog(std::string_view line) noexcept
{
    // Opening for appending creates a missing file but never a missing folder; text mode ends the
    // line with a carriage return and a line feed.
    const framework::UniqueFile file(::_wfopen(kDebugLogPath, L"a"));
    if (!file)
        return;
    std::fwrite(line.data(), 1, line.size(), file.get());
    std::fputc('\n', file.get());
}
