#pragma once

// Draws through the visual-styles library with one theme handle and part.

#include "ui/ThemeDrawer.h"

#include <uxtheme.h>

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
