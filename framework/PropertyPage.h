#pragma once

// CPropertyPage: one page of a CPropertySheet, made by the common property sheet from a dialog
// template in the framework's resource module. The page's object is tied to its window when the
// window is made (the page's WM_INITDIALOG); the sheet's notifications reach the virtual handlers.

#include "framework/Dialog.h"

#include <commctrl.h>

class CPropertySheet;

class CPropertyPage : public CDialog {
    DECLARE_DYNAMIC(CPropertyPage)

public:
    /// A page of template id; a caption string id of 0 takes the template's caption.
    explicit CPropertyPage(UINT templateId, UINT captionId = 0);
    /// A page of the named template.
    explicit CPropertyPage(const wchar_t* templateName, UINT captionId = 0);
    /// A page without template; a derived page names it in m_psp before the sheet is made.
    CPropertyPage();

    /// Runs as the page becomes the active one; FALSE keeps it from being shown.
    virtual BOOL OnSetActive();
    /// Runs as another page is to become active: the exchange from the controls; FALSE keeps this one.
    virtual BOOL OnKillActive();
    /// Runs as the sheet's OK or Apply is pressed: OnOK and TRUE.
    virtual BOOL OnApply();
    /// Runs as the sheet is cancelled: OnCancel.
    virtual void OnReset();
    /// Asked before the sheet is cancelled: TRUE lets it.
    virtual BOOL OnQueryCancel();
    /// Nothing: the sheet ends, not the page.
    void OnOK() override;
    void OnCancel() override;

    /// Enables (TRUE) or disables the sheet's Apply button for this page.
    void SetModified(BOOL changed = TRUE);
    /// Returns the sheet that holds the page, or null.
    CPropertySheet* GetSheet() const noexcept { return m_pSheet; }

    /// The page's description for the common property sheet.
    PROPSHEETPAGEW m_psp{};

protected:
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    /// The sheet's keyboard handling covers the page: nothing here.
    BOOL PreTranslateMessage(MSG* msg) override;

private:
    friend class CPropertySheet;
    static INT_PTR CALLBACK PageDialogProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

    void Construct(const wchar_t* templateName, UINT captionId);

    CString m_caption;
    CString m_templateName;
    CPropertySheet* m_pSheet = nullptr;
};
