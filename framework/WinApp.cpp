#include "framework/WinApp.h"

#include "framework/ActivationContext.h"
#include "framework/ModuleFileName.h"
#include "framework/Wnd.h"

IMPLEMENT_DYNAMIC(CWinApp, CWinThread)

void CWinApp::OwnedText::Set(const wchar_t*& member, const wchar_t* value)
{
    if (value == nullptr)
    {
        text.clear();
        member = nullptr;
        return;
    }
    // Copy before replacing: value may point into the text it replaces.
    std::wstring copy(value);
    text.swap(copy);
    member = text.c_str();
}

CWinApp::CWinApp(const wchar_t* appName)
{
    m_appName.Set(m_pszAppName, appName);
    AfxGetModuleState()->m_pCurrentWinApp = this;
}

CWinApp::~CWinApp()
{
    AFX_MODULE_STATE* state = AfxGetModuleState();
    if (state->m_pCurrentWinApp == this)
        state->m_pCurrentWinApp = nullptr;
}

BOOL CWinApp::InitInstance()
{
    return TRUE;
}

int CWinApp::ExitInstance()
{
    return 0;
}

int CWinApp::DoMessageBox(const wchar_t* prompt, UINT type, UINT /*helpId*/)
{
    // The help id serves the help hooks of the window layer; the plain box has none.
    framework::CActivationContextScope context;
    return ::MessageBoxW(::GetActiveWindow(), prompt, m_pszAppName, type);
}

void CWinApp::WinHelpInternal(DWORD_PTR data, UINT command)
{
    WinHelpPath(m_pszHelpFilePath, data, command);
}

void CWinApp::WinHelpPath(const wchar_t* path, DWORD_PTR data, UINT command)
{
    if (path == nullptr || *path == L'\0')
        return;
    const HWND mainWindow = m_pMainWnd != nullptr ? m_pMainWnd->GetSafeHwnd() : nullptr;
    ::WinHelpW(mainWindow != nullptr ? mainWindow : ::GetActiveWindow(), path, command, data);
}

void CWinApp::SetRegistryKey(const wchar_t* key)
{
    m_registryKey.Set(m_pszRegistryKey, key);
    if (key != nullptr)
        m_profileName.Set(m_pszProfileName, m_pszAppName);
}

framework::CRegKey CWinApp::GetAppRegistryKey() const
{
    framework::CRegKey key;
    if (m_pszRegistryKey == nullptr || *m_pszRegistryKey == L'\0' || m_pszProfileName == nullptr ||
        *m_pszProfileName == L'\0')
        return key;
    const std::wstring path = std::wstring(L"Software\\") + m_pszRegistryKey + L'\\' + m_pszProfileName;
    if (::RegCreateKeyExW(HKEY_CURRENT_USER, path.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_READ | KEY_WRITE,
                          nullptr, key.put(), nullptr) != ERROR_SUCCESS)
        key.reset();
    return key;
}

void CWinApp::SetAppName(const wchar_t* name)
{
    m_appName.Set(m_pszAppName, name);
}

void CWinApp::SetHelpFilePath(const wchar_t* path)
{
    m_helpFilePath.Set(m_pszHelpFilePath, path);
}

void CWinApp::SetCurrentHandles()
{
    m_hInstance = AfxGetInstanceHandle();
    const std::wstring path = ReadModuleFileName(m_hInstance);
    if (path.empty())
        return;
    const std::size_t separator = path.find_last_of(L"\\/:");
    const std::size_t nameStart = separator == std::wstring::npos ? 0 : separator + 1;
    const std::size_t dot = path.rfind(L'.');
    const std::size_t nameEnd = (dot == std::wstring::npos || dot < nameStart) ? path.size() : dot;
    const std::wstring baseName = path.substr(nameStart, nameEnd - nameStart);

    if (m_pszExeName == nullptr)
        m_exeName.Set(m_pszExeName, baseName.c_str());
    if (m_pszAppName == nullptr)
        m_appName.Set(m_pszAppName, baseName.c_str());
    if (m_pszHelpFilePath == nullptr)
        m_helpFilePath.Set(m_pszHelpFilePath, (path.substr(0, nameEnd) + L".hlp").c_str());
    if (m_pszRegistryKey != nullptr && m_pszProfileName == nullptr)
        m_profileName.Set(m_pszProfileName, m_pszAppName);
}

CWnd* AfxGetMainWnd() noexcept
{
    // A user-interface thread of the framework has a main window of its own.
    if (CWinThread* thread = AfxGetThread(); thread != nullptr && thread->m_pMainWnd != nullptr)
        return thread->m_pMainWnd;
    CWinApp* app = AfxGetApp();
    return app != nullptr ? app->m_pMainWnd : nullptr;
}

int AfxMessageBox(const wchar_t* text, UINT type, UINT helpId)
{
    if (CWinApp* app = AfxGetApp())
        return app->DoMessageBox(text, type, helpId);
    return ::MessageBoxW(::GetActiveWindow(), text, nullptr, type);
}
