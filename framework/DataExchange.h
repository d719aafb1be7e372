#pragma once

// Dialog data exchange: DoDataExchange calls the DDX_ functions, which bind controls to objects
// and move values between controls and members in the direction of the exchange. A step that
// cannot be done marks the exchange failed and the others still run.

#include "framework/String.h"

#include <windows.h>

class CWnd;

class CDataExchange {
public:
    CDataExchange(CWnd* dialog, BOOL saveAndValidate) noexcept : m_bSaveAndValidate(saveAndValidate), m_pDlgWnd(dialog)
    {}

    // TRUE: from the controls into the members; FALSE: into the controls.
    BOOL m_bSaveAndValidate;
    CWnd* m_pDlgWnd;

    /// Returns the dialog's control id, or null (and the exchange fails) when there is none.
    HWND PrepareCtrl(int id) noexcept;
    /// Marks the exchange failed.
    void Fail() noexcept { m_failed = true; }
    bool HasFailed() const noexcept { return m_failed; }

private:
    bool m_failed = false;
};

/// Subclasses control id of the dialog with control, once (an already bound object is left alone).
void DDX_Control(CDataExchange* dx, int id, CWnd& control);
/// A check box's state (BST_ values).
void DDX_Check(CDataExchange* dx, int id, int& value);
/// A control's window text.
void DDX_Text(CDataExchange* dx, int id, CString& value);
/// A combo box's selected index (-1: none).
void DDX_CBIndex(CDataExchange* dx, int id, int& index);
