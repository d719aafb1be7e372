#include "application/QuorlWinApp.h"

#include "application/AppSession.h"
#include "application/HelpFileSearchWin.h"
#include "application/HelpOpeningWin.h"
#include "application/ModuleLanguage.h"
#include "application/TranslatedStringWin.h"
#include "framework/ComBoundary.h"
#include "framework/FirstUseLibraries.h"
#include "framework/ModuleFileName.h"
#include "language/AsciiCase.h"
#include "language/WishedLanguagesWin.h"

#include <commctrl.h>

#include <algorithm>
#include <atomic>

IMPLEMENT_DYNAMIC(CQuorlWinApp, CWinApp)

CQuorlWinApp::CQuorlWinApp(const wchar_t* appName) : CWinApp(appName)
{
    // Without memory the application still loads; every language operation then fails.
    NoThrow(false, [&] { m_session = std::make_unique<CAppSession>(this, LanguageModeType::BuiltIn); });
}

CQuorlWinApp::~CQuorlWinApp()
{
    m_session.reset();
}

namespace {

// Registered by the control kit when it makes a help note; below it, the application cannot name it.
std::atomic<void (*)() noexcept> g_helpNoteCleanup{nullptr};

} // namespace

void SetHelpNoteCleanup(void (*cleanup)() noexcept) noexcept
{
    g_helpNoteCleanup = cleanup;
}

int CQuorlWinApp::ExitInstance()
{
    ReleaseSession();
    return CWinApp::ExitInstance();
}

void CQuorlWinApp::ReleaseSession() noexcept
{
    if (m_session)
        m_session->ReleaseProductInfo();
    if (auto cleanup = g_helpNoteCleanup.load(); cleanup != nullptr)
        cleanup();
}

LanguageModeType CQuorlWinApp::GetLanguageModeType() const noexcept
{
    return m_session ? m_session->GetLanguageModeType() : LanguageModeType::BuiltIn;
}

LanguageId CQuorlWinApp::GetCurrentLanguage() const noexcept
{
    return m_session ? m_session->GetCurrentLanguage() : LanguageId();
}

std::uint32_t CQuorlWinApp::GetDictionaryResourceId() const noexcept
{
    return m_session ? m_session->GetDictionaryResourceId() : static_cast<std::uint32_t>(E_FAIL);
}

BOOL CQuorlWinApp::InitLanguage(LanguageModeType type, std::uint32_t dictionaryResourceId)
{
    if (!m_session)
        return FALSE;
    if (m_session->GetLanguageModeType() != type)
        m_session->SetLanguageMode(type);
    return SelectWishedLanguage(dictionaryResourceId);
}

BOOL CQuorlWinApp::SelectWishedLanguage(std::uint32_t dictionaryResourceId)
{
    if (!m_session)
        return FALSE;
    framework::controls::InitCommonControls();
    DebugLog("Retrieve the wished language list for this application from VexoNLS and try all the languages");
    WishedLanguageList list;
    GetWishedLanguages(m_pszProfileName, list);
    return m_session->TryLanguages(list, dictionaryResourceId);
}

BOOL CQuorlWinApp::TrySetLanguage(const LanguageId& language)
{
    if (!m_session)
        return FALSE;
    CLanguageMode* mode = m_session->GetLanguageMode();
    const BOOL ok = mode != nullptr && mode->SetLanguage(language);
    DebugLog(ok ? "bOK=true" : "bOK=false");
    if (!ok)
        return FALSE;
    m_session->SetCurrentLanguage(language);

    std::wstring name = m_pszAppName != nullptr ? m_pszAppName : L"";
    name.erase(std::remove(name.begin(), name.end(), L' '), name.end());
    const std::wstring base = name + L'_';
    std::wstring found;
    if (FindHelpFile(found, GetHostExeDirectory(), base, base, language, name))
        SetHelpFilePath(found.c_str());
    return TRUE;
}

HRESULT CQuorlWinApp::LoadProductTexts() noexcept
{
    if (!m_session)
        return E_FAIL;
    if (m_session->AreProductTextsLoaded())
        return S_OK;
    if (!m_session->InitializeCom() || !m_session->ConnectProductInfo())
        return E_FAIL;
    // The item would be asked with the product's identification, which no operation of this module
    // supplies.
    return E_FAIL;
}

HRESULT CQuorlWinApp::GetProductNameText(CString& name)
{
    if (SUCCEEDED(LoadProductTexts()))
        name = m_session->GetProductName();
    else
        name = m_pszAppName;
    return S_OK;
}

int CQuorlWinApp::DoMessageBox(const wchar_t* prompt, UINT type, UINT helpId)
{
    std::wstring translation;
    if (LookUpTranslation(prompt, translation))
        return CWinApp::DoMessageBox(translation.c_str(), type, helpId);
    return CWinApp::DoMessageBox(prompt, type, helpId);
}

void CQuorlWinApp::WinHelpInternal(DWORD_PTR data, UINT command)
{
    CString path;
    CString code;
    {
        // The language choice replaces (and frees) the path under this lock, on any thread; nothing
        // is shown while it is held.
        CLockedValueGuard guard(&GetModuleLanguageLock());
        path = m_pszHelpFilePath;
        code = CString(WidenAscii(GetCurrentLanguage().GetCode()));
    }
    OpenHelpFile(this, path, data, command, code);
}

HRESULT CQuorlWinApp::GetProductInfoText(CString& info)
{
    if (SUCCEEDED(LoadProductTexts()))
        info = m_session->GetProductInfo();
    else
        info.Empty();
    return S_OK;
}

CQuorlWinApp* GetQuorlWinApp() noexcept
{
    CWinApp* app = AfxGetApp();
    if (app == nullptr || !app->IsKindOf(RUNTIME_CLASS(CQuorlWinApp)))
        return nullptr;
    return static_cast<CQuorlWinApp*>(app);
}

std::wstring GetHostExeDirectory()
{
    const std::wstring path = ReadModuleFileName(nullptr, 1040);
    const std::size_t separator = path.find_last_of(L"\\/");
    if (separator != std::wstring::npos)
        return path.substr(0, separator + 1);
    // A bare "C:name" keeps its drive.
    return (path.size() >= 2 && path[1] == L':') ? path.substr(0, 2) : std::wstring();
}
