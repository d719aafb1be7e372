#pragma once

// CWinApp: the module's application object. Its constructor makes it the module's current
// application; the DLL start-up (DllStartup.h) gives it the module's handles and names and runs
// InitInstance and ExitInstance.

#include "framework/ModuleState.h"
#include "framework/Handles.h"
#include "framework/WinThread.h"

#include <windows.h>

#include <string>

/// Sent to a window for the help of its focused control (F1 in a window without WM_HELP handling).
inline constexpr UINT WM_COMMANDHELP = 0x0365;
/// Posted to the main window to end the application's help mode.
inline constexpr UINT WM_EXITHELPMODE = 0x0367;

class CWinApp : public CWinThread {
    DECLARE_DYNAMIC(CWinApp)

public:
    /// Makes the module's current application; a null name is taken from the module's file at start-up.
    explicit CWinApp(const wchar_t* appName = nullptr);
    /// Stops being the module's current application.
    ~CWinApp() override;

    /// Starts the application with the module: TRUE.
    BOOL InitInstance() override;
    /// Ends the application with the module: 0.
    int ExitInstance() override;

    /// Shows a message box with the application name as caption, owned by the active window.
    virtual int DoMessageBox(const wchar_t* prompt, UINT type, UINT helpId);
    /// Asks WinHelp for the application's help file (m_pszHelpFilePath): WinHelpPath with it.
    virtual void WinHelpInternal(DWORD_PTR data, UINT command = HELP_CONTEXT);
    /// Asks WinHelp for the help file path, owned by the main window (else the active window);
    /// nothing for a null or empty path.
    void WinHelpPath(const wchar_t* path, DWORD_PTR data, UINT command);

    /// Keeps the profile in the registry under HKCU\Software\key\<application name>; null keeps none.
    void SetRegistryKey(const wchar_t* key);
    /// Opens (creating) HKCU\Software\<registry key>\<profile name>; empty without a registry key.
    framework::CRegKey GetAppRegistryKey() const;

    /// Replaces the application name (null clears it).
    void SetAppName(const wchar_t* name);
    /// Replaces the help-file path (null clears it).
    void SetHelpFilePath(const wchar_t* path);

    /// Takes the module's handle and the names still missing from the module's file name.
    void SetCurrentHandles();

    // Texts owned by the application; read them freely, replace them only through the setters.
    HINSTANCE m_hInstance = nullptr;
    const wchar_t* m_pszAppName = nullptr;
    const wchar_t* m_pszExeName = nullptr;
    const wchar_t* m_pszHelpFilePath = nullptr;
    const wchar_t* m_pszProfileName = nullptr;
    const wchar_t* m_pszRegistryKey = nullptr;
    /// TRUE while the application's help mode (the help cursor) is on.
    BOOL m_bHelpMode = FALSE;

private:
    // Each text lives here; its m_psz member points into it or is null.
    struct OwnedText {
        std::wstring text;
        void Set(const wchar_t*& member, const wchar_t* value);
    };

    OwnedText m_appName;
    OwnedText m_exeName;
    OwnedText m_helpFilePath;
    OwnedText m_profileName;
    OwnedText m_registryKey;
};

/// Returns the calling framework thread's main window, else the current application's, or null.
CWnd* AfxGetMainWnd() noexcept;

/// Shows a message box through the current application's DoMessageBox (a plain one without an application).
int AfxMessageBox(const wchar_t* text, UINT type = MB_OK, UINT helpId = 0);
