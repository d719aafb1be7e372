#pragma once

// CRichEditCtrl: a rich edit 2.0 control ("RichEdit20W"). AfxInitRichEdit2 loads its library once
// per process; it stays loaded, since windows of its class may outlive any one caller.

#include "framework/Wnd.h"

#include <richedit.h>

/// Loads RICHED20.DLL once; FALSE when it cannot be loaded.
BOOL AfxInitRichEdit2() noexcept;

class CRichEditCtrl : public CWnd {
    DECLARE_DYNAMIC(CRichEditCtrl)

public:
    CRichEditCtrl() = default;

    /// Creates a rich edit 2.0 child window (loading its library first).
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);

    BOOL SetReadOnly(BOOL readOnly = TRUE)
    {
        return static_cast<BOOL>(SendMessage(EM_SETREADONLY, static_cast<WPARAM>(readOnly)));
    }
    void SetSel(long start, long end);
    void GetSel(long& start, long& end) const;
    void ReplaceSel(const wchar_t* text, BOOL canUndo = FALSE)
    {
        SendMessage(EM_REPLACESEL, static_cast<WPARAM>(canUndo), reinterpret_cast<LPARAM>(text));
    }
    DWORD GetSelectionCharFormat(CHARFORMATW& format) const;
    BOOL SetSelectionCharFormat(CHARFORMATW& format);
    BOOL SetDefaultCharFormat(CHARFORMATW& format);
    DWORD GetEventMask() const { return static_cast<DWORD>(SendMessage(EM_GETEVENTMASK)); }
    DWORD SetEventMask(DWORD mask)
    {
        return static_cast<DWORD>(SendMessage(EM_SETEVENTMASK, 0, static_cast<LPARAM>(mask)));
    }
    COLORREF SetBackgroundColor(BOOL systemColour, COLORREF colour)
    {
        return static_cast<COLORREF>(
            SendMessage(EM_SETBKGNDCOLOR, static_cast<WPARAM>(systemColour), static_cast<LPARAM>(colour)));
    }
    /// The number of characters (GTL_NUMCHARS, UTF-16).
    long GetTextLengthEx(DWORD flags = GTL_NUMCHARS | GTL_PRECISE, UINT codePage = 1200) const;
    void HideSelection(BOOL hide, BOOL permanent)
    {
        SendMessage(EM_HIDESELECTION, static_cast<WPARAM>(hide), permanent);
    }
    void LimitText(long limit = 0) { SendMessage(EM_EXLIMITTEXT, 0, limit); }
    long GetTextRange(long first, long last, CString& text) const;
    DWORD SetOptions(WORD operation, DWORD flags)
    {
        return static_cast<DWORD>(SendMessage(EM_SETOPTIONS, operation, static_cast<LPARAM>(flags)));
    }
    BOOL SetAutoURLDetect(BOOL enable = TRUE) { return !SendMessage(EM_AUTOURLDETECT, static_cast<WPARAM>(enable)); }
};
