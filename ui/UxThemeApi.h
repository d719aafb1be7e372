#pragma once

// The back-end over the visual-styles library, which is loaded at run time: the module has no
// link-time dependency on it, and every entry point may be missing.

#include "framework/UniqueLibrary.h"
#include "ui/ThemeApi.h"

#include <windows.h>
#include <uxtheme.h>

/// The library's entry points, each null when the library lacks it.
struct UxThemeEntries
{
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
