#pragma once

// CToolTipCtrl: a tooltip window (common controls version 6) and its tools.

#include "framework/String.h"
#include "framework/Wnd.h"

#include <commctrl.h>

class CToolTipCtrl : public CWnd {
    DECLARE_DYNAMIC(CToolTipCtrl)

public:
    CToolTipCtrl() = default;

    /// Creates the tooltip window owned by parent, with TTS_ALWAYSTIP and the extra style bits.
    BOOL Create(CWnd* parent, DWORD style = 0);

    /// Adds tool id of window: the text it shows over rect (client coordinates of window).
    BOOL AddTool(CWnd* window, const wchar_t* text, const RECT* rect, UINT_PTR id);
    /// Replaces the text of tool id of window.
    void UpdateTipText(const wchar_t* text, CWnd* window, UINT_PTR id);
    /// Moves the area of tool id of window.
    void SetToolRect(CWnd* window, UINT_PTR id, const RECT* rect);
    /// Sets text to the text of tool id of window (empty when there is no such tool).
    void GetText(CString& text, CWnd* window, UINT_PTR id) const;
    /// Hands a mouse message of a tool's window to the tooltip.
    void RelayEvent(const MSG* message);

private:
    TOOLINFOW ToolInfo(CWnd* window, UINT_PTR id) const noexcept;
};
