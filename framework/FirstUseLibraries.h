#pragma once

// The common controls and the shell, loaded when the module first needs them rather than when it is
// loaded: a host that only opens web links or asks for URLs pays for neither. The common controls
// load inside the module's activation context (version 6, as the loader gave the static import),
// the shell from the system directory. Call the module's functions of theirs through these, never
// directly: a direct call imports the library again (the test dll_imports_only_windows says so).

#include <windows.h>
#include <commctrl.h>
#include <shellapi.h>

namespace framework {

/// Loads the common controls inside the module's activation context, once; null when that fails.
/// The version-6 controls register their window classes as they load, so the module's context
/// scopes call this before any window is made.
HMODULE LoadCommonControls() noexcept;

/// The common-controls functions the module calls, each found at its first call. Without the
/// library they fail as their documentation says a failure looks (null, -1, FALSE, CLR_NONE).
namespace controls {

void InitCommonControls() noexcept;
HIMAGELIST ImageList_Create(int width, int height, UINT flags, int initial, int grow) noexcept;
BOOL ImageList_Destroy(HIMAGELIST images) noexcept;
int ImageList_AddMasked(HIMAGELIST images, HBITMAP bitmap, COLORREF mask) noexcept;
int ImageList_ReplaceIcon(HIMAGELIST images, int index, HICON icon) noexcept;
int ImageList_GetImageCount(HIMAGELIST images) noexcept;
BOOL ImageList_GetImageInfo(HIMAGELIST images, int index, IMAGEINFO* info) noexcept;
COLORREF ImageList_SetBkColor(HIMAGELIST images, COLORREF colour) noexcept;
HICON ImageList_GetIcon(HIMAGELIST images, int index, UINT flags) noexcept;
HPROPSHEETPAGE CreatePropertySheetPageW(LPCPROPSHEETPAGEW page) noexcept;
INT_PTR PropertySheetW(LPCPROPSHEETHEADERW header) noexcept;

} // namespace controls

/// ShellExecuteW of the shell, found at its first call; 0 (an out-of-memory result) without the shell.
HINSTANCE ShellExecuteW(HWND window, const wchar_t* verb, const wchar_t* file, const wchar_t* parameters,
                        const wchar_t* directory, int show) noexcept;
/// Shell_NotifyIconW of the shell, found at its first call; FALSE without the shell.
BOOL WINAPI Shell_NotifyIconW(DWORD message, PNOTIFYICONDATAW data) noexcept;
/// SHAppBarMessage of the shell, found at its first call; 0 without the shell.
UINT_PTR SHAppBarMessage(DWORD message, PAPPBARDATA data) noexcept;

} // namespace framework
