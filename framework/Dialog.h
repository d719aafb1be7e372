#pragma once

// CDialog: a dialog box from a template in the framework's resource module. DoModal runs the
// framework's own modal loop (PreTranslateMessage from the message's window up through its
// parents, the dialog's own ending in IsDialogMessage), disables the owner meanwhile and gives
// -1 when the template is missing or the window cannot be made. Create makes a modeless one.

#include "framework/Wnd.h"

class CDialog : public CWnd {
    DECLARE_DYNAMIC(CDialog)
    DECLARE_MESSAGE_MAP()

public:
    CDialog() = default;
    /// A dialog of template id, owned by parent's top-level window (null: the active window).
    explicit CDialog(UINT templateId, CWnd* parent = nullptr) noexcept : m_nIDTemplate(templateId), m_pParentWnd(parent)
    {}

    /// Shows the dialog modally; returns the EndDialog result, or -1 (no template, no window, WM_QUIT,
    /// the window destroyed before it ended).
    virtual INT_PTR DoModal();
    /// Creates the dialog modeless; FALSE when the template is missing or creation failed.
    virtual BOOL Create(UINT templateId, CWnd* parent = nullptr);
    /// Ends a modal dialog with result; hides a modeless one.
    void EndDialog(int result);

    /// Runs as the dialog's controls exist: the data exchange into the controls. TRUE: default focus.
    virtual BOOL OnInitDialog();
    /// Exchange from the controls, then EndDialog(IDOK).
    virtual void OnOK();
    /// EndDialog(IDCANCEL).
    virtual void OnCancel();

    /// Gives keyboard and mouse messages of the dialog's windows to IsDialogMessage.
    BOOL PreTranslateMessage(MSG* msg) override;

    void SetDefID(UINT id) { SendMessage(DM_SETDEFID, id); }
    DWORD GetDefID() const { return static_cast<DWORD>(SendMessage(DM_GETDEFID)); }
    void NextDlgCtrl() const { SendMessage(WM_NEXTDLGCTL, 0, 0); }
    void PrevDlgCtrl() const { SendMessage(WM_NEXTDLGCTL, 1, 0); }
    void GotoDlgCtrl(CWnd* control) { SendMessage(WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(control->GetSafeHwnd()), 1); }

    UINT m_nIDTemplate = 0;
    UINT m_nIDHelp = 0;
    CWnd* m_pParentWnd = nullptr;

protected:
    /// Makes the window from the template with the given owner; FALSE when it is missing or fails.
    BOOL CreateFromTemplate(HWND owner);
};
