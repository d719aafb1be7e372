#pragma once

#include "framework/Handles.h"
#include "ui/ThemeApi.h"

#include <windows.h>
#include <uxtheme.h>

// The back-end over the visual-styles library, which is loaded at run time: the module has no
// link-time dependency on it, and every entry point may be missing.

/// The library's entry points, each null when the library lacks it.
struct UxThemeEntries {
    decltype(&::DrawThemeParentBackground) drawThemeParentBackground = nullptr;
    decltype(&::OpenThemeData) openThemeData = nullptr;
    decltype(&::EnableTheming) enableTheming = nullptr;
    decltype(&::GetWindowTheme) getWindowTheme = nullptr;
    decltype(&::DrawThemeBackground) drawThemeBackground = nullptr;
    decltype(&::DrawThemeText) drawThemeText = nullptr;
    decltype(&::DrawThemeIcon) drawThemeIcon = nullptr;
    decltype(&::DrawThemeEdge) drawThemeEdge = nullptr;
    decltype(&::IsAppThemed) isAppThemed = nullptr;
    decltype(&::IsThemeActive) isThemeActive = nullptr;
    // Closes the handles that drawers open themselves.
    decltype(&::CloseThemeData) closeThemeData = nullptr;
};

/// Looks the entry points up in a loaded visual-styles library (null module: none).
UxThemeEntries LookUpUxThemeEntries(HMODULE module) noexcept;

class CUxThemeApi final : public CThemeApi {
public:
    /// Takes ownership of the loaded library and looks up its entry points.
    explicit CUxThemeApi(HMODULE module) noexcept;
    /// Uses the given entry points; the module (may be null) is owned and freed with this object.
    CUxThemeApi(HMODULE module, const UxThemeEntries& entries) noexcept;
    ~CUxThemeApi() override;

    std::unique_ptr<CThemeDrawer> CreateDrawer(HWND window, int classId) override;

    /// Tells whether visual styles are in use: Windows 5.1 or later, and the application and the
    /// session both themed.
    BOOL IsThemingActive() const noexcept;

    const UxThemeEntries& Entries() const noexcept { return m_entries; }

private:
    UniqueLibrary m_module;
    UxThemeEntries m_entries;
};

// Draws through the visual-styles library with one theme handle and part.

class CUxThemeApi;

class CUxThemeDrawer final : public CThemeDrawer {
public:
    /// Draws with theme in part; closes theme when destroyed only when it opened it (owned).
    CUxThemeDrawer(HTHEME theme, bool owned, const CUxThemeApi* api, int partId) noexcept;
    ~CUxThemeDrawer() override;

    int PaintBackground(HDC dc, int drawState, const RECT* rect, const RECT* clip) override;
    int PaintParentBackground(HWND window, HDC dc, const RECT* rect) override;
    int PaintText(HDC dc, int drawState, const wchar_t* text, int count, DWORD format, DWORD format2,
                  const RECT* rect) override;
    int PaintEdge(HDC dc, int drawState, const RECT* rect, UINT edge, UINT flags, RECT* content) override;
    BOOL IsThemed(HWND window) override;

    HTHEME GetTheme() const noexcept { return m_theme; }
    int GetPartId() const noexcept { return m_partId; }

private:
    HTHEME m_theme;
    bool m_owned;
    const CUxThemeApi* m_api;
    int m_partId;
};
