#pragma once

#include <windows.h>
#include <commctrl.h>
#include <memory>

// One paint's drawing back-end: themed through the visual-styles library, or classic.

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

// The drawing back-end of the kit's owner-drawn controls: hands out one drawer per paint.

class CThemeApi {
public:
    CThemeApi() = default;
    CThemeApi(const CThemeApi&) = delete;
    CThemeApi& operator=(const CThemeApi&) = delete;
    virtual ~CThemeApi() = default;

    /// Returns a drawer for one paint of the window with the theme class (ThemeClassId); null only
    /// when memory runs out.
    virtual std::unique_ptr<CThemeDrawer> CreateDrawer(HWND window, int classId) = 0;
};

/// Returns the visual-styles back-end when the library loads, else the classic one; null only when
/// memory runs out.
std::unique_ptr<CThemeApi> CreateThemeApi() noexcept;

// The one back-end of the process, shared by every live theme button on every thread: made with the
// first button and deleted with the last.

class CThemeApi;

/// Counts one more live button and returns the shared back-end, made now when there is none (null
/// when it could not be made).
CThemeApi* AddSharedThemeApiUser() noexcept;

/// Counts one live button less; when none is left, deletes the back-end (which frees the library).
void ReleaseSharedThemeApiUser() noexcept;

/// Returns the shared back-end, or null when no button lives.
CThemeApi* GetSharedThemeApi() noexcept;

/// Returns the number of live buttons.
long GetSharedThemeApiUserCount() noexcept;
