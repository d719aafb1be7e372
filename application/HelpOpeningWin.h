#pragma once

// Opening the application's help file: WinHelp files through the framework's WinHelp, every other
// file with the program that the system associates with it. The notices it may show are dialogs of
// the control kit, a layer above: the kit registers them here.

#include "framework/String.h"
#include "framework/WinApp.h"

#include <windows.h>

/// The kit's dialogs that the help opener shows.
struct HelpOpenerDialogs {
    /// Shows text in a never-show-again message box whose answer lives in the DWORD valueName under
    /// root\keyPath (flags: 1 check box, 2 mark-up text); returns the box's answer.
    int (*neverShowAgainBox)(const wchar_t* valueName, HKEY root, const wchar_t* keyPath, UINT flags,
                             const CString& text, UINT type, UINT helpId) = nullptr;
    /// Shows, modally and without a parent, that no program opens the help file.
    void (*noHelpViewer)() = nullptr;
};

/// Registers the kit's dialogs (at start-up, before any help request). Without them the English-help
/// notice is not shown and a file that no program opens gets the error box.
void SetHelpOpenerDialogs(const HelpOpenerDialogs& dialogs) noexcept;

/// The registered dialogs.
const HelpOpenerDialogs& GetHelpOpenerDialogs() noexcept;

/// Where the English-help notice keeps its silence: DWORD "EnglishHelpFile" under HKCU\ this key.
inline constexpr const wchar_t* kEnglishHelpNoticeKey = L"SOFTWARE\\Quorl\\Vexo - Pellucor\\NeverShowMeAgain";
inline constexpr const wchar_t* kEnglishHelpNoticeValue = L"EnglishHelpFile";
/// The web-link topic that the English-help notice links to.
inline constexpr int kEnglishHelpNoticeTopic = 25;

/// Opens the help file path for a help request of app: a WinHelp file through app's WinHelp with
/// data and command, only while the application has a main window; any other file with the shell,
/// after the English-help notice when the file is English and code (the UI language) is not. A
/// failure shows the no-help-viewer dialog (no associated program) or the error box.
void OpenHelpFile(CWinApp* app, const CString& path, DWORD_PTR data, UINT command, const CString& code);

/// Returns the error box's text for a failed open with the shell's code: the translated template
/// with the reason in place of its "%1".
CString MakeHelpOpenErrorText(UINT code);
