#pragma once

// CQuorlWinApp: the application base class of the module. It adds the per-process session that
// holds the UI-language state; every reader of that state reaches it through GetQuorlWinApp.

#include "application/AppSession.h"
#include "framework/String.h"
#include "framework/WinApp.h"
#include "language/LanguageId.h"
#include "language/LanguageModes.h"
#include "language/LanguageModesWin.h"

#include <cstdint>
#include <memory>
#include <string>

class CQuorlWinApp : public CWinApp, public CLanguageModeHost {
    DECLARE_DYNAMIC(CQuorlWinApp)

public:
    /// Builds the application (a null name comes from the module at start-up) and its session.
    explicit CQuorlWinApp(const wchar_t* appName = nullptr);
    /// Deletes the session, then the application.
    ~CQuorlWinApp() override;

    /// Returns the session, null only when it could not be allocated.
    CAppSession* GetSession() const noexcept { return m_session.get(); }

    /// Returns the session's language mode type; BuiltIn without a session.
    LanguageModeType GetLanguageModeType() const noexcept;
    /// Returns the current UI language; none without a session.
    LanguageId GetCurrentLanguage() const noexcept;
    /// Returns the dictionary resource id; E_FAIL (as a number) without a session.
    std::uint32_t GetDictionaryResourceId() const noexcept override;
    /// Returns this application, for the language modes.
    const CWinApp& GetHostApp() const noexcept override { return *this; }

    /// Switches the session to the mode type when it differs, then selects the first wished language
    /// that works with the dictionary id; FALSE without a session or when none works.
    BOOL InitLanguage(LanguageModeType type, std::uint32_t dictionaryResourceId);
    /// Tries the languages wished for this application (registry, system default, ENG) in order.
    BOOL SelectWishedLanguage(std::uint32_t dictionaryResourceId);
    /// Sets the language through the session's mode; on success makes it current and points the
    /// help-file path at its help file when one is found.
    BOOL TrySetLanguage(const LanguageId& language);

    /// Releases the session's outside components and the calling thread's help note, then ends the
    /// framework's application.
    int ExitInstance() override;
    /// Releases what ExitInstance does, without the framework's part.
    void ReleaseSession() noexcept;

    /// Shows a framework message box with the prompt in the UI language (unchanged without a translation).
    int DoMessageBox(const wchar_t* prompt, UINT type, UINT helpId) override;
    /// Opens the help file of the current language (OpenHelpFile) with a copy of the help-file path.
    void WinHelpInternal(DWORD_PTR data, UINT command = HELP_CONTEXT) override;

    /// Loads the product texts through the product-information component: E_FAIL without a session
    /// or a connection, and also with one, since this module has no identification to ask with.
    HRESULT LoadProductTexts() noexcept;
    /// Gives the product name: the loaded one, else the application name. Always S_OK.
    HRESULT GetProductNameText(CString& name);
    /// Gives the product information text: the loaded one, else empty. Always S_OK.
    HRESULT GetProductInfoText(CString& info);

private:
    std::unique_ptr<CAppSession> m_session;
};

/// Sets the clean-up that destroys the calling thread's help note; the control kit registers it.
void SetHelpNoteCleanup(void (*cleanup)() noexcept) noexcept;

/// Returns the module's current application when it is a CQuorlWinApp (or derived), else null.
CQuorlWinApp* GetQuorlWinApp() noexcept;

/// Returns drive and directory, with the trailing backslash, of the host process's executable.
std::wstring GetHostExeDirectory();
