#include "application/AppSession.h"

#include "application/QuorlWinApp.h"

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
    for (const LanguageId& language : list) {
        DebugLog(std::string("Trying ") + language.GetCode());
        if (m_app != nullptr && m_app->TrySetLanguage(language)) {
            DebugLog("Setting this language succeeded");
            return TRUE;
        }
        DebugLog("Setting this language failed");
    }
    return FALSE;
}

namespace {

struct FileCloser {
    void operator()(std::FILE* file) const noexcept { std::fclose(file); }
};

} // namespace

void DebugLog(std::string_view line) noexcept
{
    // Opening for appending creates a missing file but never a missing folder; text mode ends the
    // line with a carriage return and a line feed.
    const std::unique_ptr<std::FILE, FileCloser> file(::_wfopen(kDebugLogPath, L"a"));
    if (!file)
        return;
    std::fwrite(line.data(), 1, line.size(), file.get());
    std::fputc('\n', file.get());
}
