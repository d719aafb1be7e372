#pragma once

#include "ui/ThemeApi.h"

// Draws with DrawFrameControl and plain GDI text: the look without visual styles.

class CClassicThemeDrawer final : public CThemeDrawer {
public:
    explicit CClassicThemeDrawer(int classId) noexcept : m_classId(classId) {}

    int PaintBackground(HDC dc, int drawState, const RECT* rect, const RECT* clip) override;
    int PaintParentBackground(HWND window, HDC dc, const RECT* rect) override;
    int PaintText(HDC dc, int drawState, const wchar_t* text, int count, DWORD format, DWORD format2,
                  const RECT* rect) override;
    int PaintEdge(HDC dc, int drawState, const RECT* rect, UINT edge, UINT flags, RECT* content) override;
    BOOL IsThemed(HWND window) override;

    int GetClassId() const noexcept { return m_classId; }

private:
    int m_classId;
};

// The back-end when the visual-styles library cannot be loaded: every drawer is classic.

class CClassicThemeApi final : public CThemeApi {
public:
    std::unique_ptr<CThemeDrawer> CreateDrawer(HWND window, int classId) override;
};
