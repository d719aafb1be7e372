#pragma once

// One paint's drawing back-end: themed through the visual-styles library, or classic.

#include <windows.h>
#include <commctrl.h>

class CThemeDrawer {
public:
    CThemeDrawer() = default;
    CThemeDrawer(const CThemeDrawer&) = delete;
    CThemeDrawer& operator=(const CThemeDrawer&) = delete;
    virtual ~CThemeDrawer() = default;

    /// Draws the control's face for the draw state; 0 when done.
    virtual int PaintBackground(HDC dc, int drawState, const RECT* rect, const RECT* clip) = 0;
    /// Draws image 0 (image 1 when disabled and present) of the list at the rectangle; 0 when drawn,
    /// 1 when the DC, rectangle, list or icon is missing.
    virtual int PaintIcon(HDC dc, int drawState, const RECT* rect, HIMAGELIST images);
    /// Draws what the parent shows behind the control.
    virtual int PaintParentBackground(HWND window, HDC dc, const RECT* rect) = 0;
    /// Draws text in the look of the draw state; count -1 draws the whole text; format holds
    /// DrawText flags.
    virtual int PaintText(HDC dc, int drawState, const wchar_t* text, int count, DWORD format, DWORD format2,
                          const RECT* rect) = 0;
    /// Draws an edge in the look of the draw state.
    virtual int PaintEdge(HDC dc, int drawState, const RECT* rect, UINT edge, UINT flags, RECT* content) = 0;
    /// Tells whether this drawer draws with visual styles.
    virtual BOOL IsThemed(HWND window) = 0;
};
