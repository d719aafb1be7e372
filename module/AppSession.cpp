#include "module/AppSession.h"

#include <objbase.h>

CAppSession::CAppSession(CQuorlWinApp* app, LanguageModeType modeType) noexcept
    : m_app(app), m_languageModeType(modeType)
{
}

CAppSession::~CAppSession()
{
    // An owned language mode object is deleted before COM ends; until modes exist the pointer stays null.
    if (m_comInitialized && ::GetCurrentThreadId() == m_comThreadId)
        ::CoUninitialize();
    m_comInitialized = FALSE;
}

BOOL CAppSession::InitializeCom() noexcept
{
    if (!m_comInitialized) {
        m_comInitialized = SUCCEEDED(::CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED));
        if (m_comInitialized)
            m_comThreadId = ::GetCurrentThreadId();
    }
    return m_comInitialized;
}
