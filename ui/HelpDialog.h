#pragma once

// CHelpDialog: a dialog with context help. A derived class returns its (control id, help id) table from GetHelpIDs;
// the dialog then gets the title bar's help button, shows a control's note on a help request or right click, hands
// controls without entry to the application's help, and assigns access keys each time it is shown.

#include "framework/Dialog.h"

#include <windows.h>

class CAccessKeyAssigner;

class CHelpDialog : public CDialog {
    DECLARE_DYNAMIC(CHelpDialog)
    DECLARE_MESSAGE_MAP()

public:
    explicit CHelpDialog(UINT templateId, CWnd* parent = nullptr);
    /// Forgets the dialogs' assigner binding.
    ~CHelpDialog() override;

    /// Adds the help button when there is a table and a frame; the base's set-up. TRUE.
    BOOL OnInitDialog() override;

    /// The dialog's help-id table; null here.
    virtual const DWORD* GetHelpIDs();
    /// Lets the note see a message of the dialog's loop, so that it closes when the user moves on.
    virtual void FilterHelpPopupMessage(MSG* msg);
    /// Shows the control's note at the mouse (or hands it to the application's help); TRUE.
    virtual BOOL OnHelpInfo(HELPINFO* info);
    /// Shows the control's note at the point; nothing for the dialog itself or a control without entry.
    virtual void OnContextMenu(CWnd* window, CPoint point);

    /// The assigner the dialogs bound last, or null.
    static CAccessKeyAssigner* s_accessKeyAssigner;

protected:
    LRESULT OnCommandHelp(WPARAM wParam, LPARAM lParam);
    void OnShowWindow(BOOL show, UINT status);
    LRESULT OnAssignAccessKeys(WPARAM wParam, LPARAM lParam);
    void OnDestroy();
};
