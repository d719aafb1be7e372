#pragma once

// CPropertySheet: the common property sheet over CPropertyPage objects. The sheet always runs
// modeless under the hood; DoModal adds the framework's modal loop (as CDialog's), which ends when
// the sheet has no current page any more (OK or Cancel pressed) or EndDialog is called.

#include "framework/PropertyPage.h"
#include "framework/Wnd.h"

#include <commctrl.h>

#include <vector>

class CPropertySheet : public CWnd {
    DECLARE_DYNAMIC(CPropertySheet)
    DECLARE_MESSAGE_MAP()

public:
    /// A sheet without caption or owner; pages and caption may follow before it is made.
    CPropertySheet();
    /// A sheet with the caption of string captionId, owned by parent's top-level window.
    explicit CPropertySheet(UINT captionId, CWnd* parent = nullptr, UINT selectPage = 0);
    /// A sheet with a caption text.
    explicit CPropertySheet(const wchar_t* caption, CWnd* parent = nullptr, UINT selectPage = 0);

    /// Adds a page (kept by pointer: the caller owns it and keeps it alive with the sheet).
    void AddPage(CPropertyPage* page);
    int GetPageCount() const noexcept { return static_cast<int>(m_pages.size()); }
    /// The page at index, or null.
    CPropertyPage* GetPage(int index) const noexcept;
    int GetPageIndex(const CPropertyPage* page) const noexcept;
    /// The active page's index (the start page before the window exists).
    int GetActiveIndex() const;
    CPropertyPage* GetActivePage() const { return GetPage(GetActiveIndex()); }
    BOOL SetActivePage(int index);
    BOOL SetActivePage(CPropertyPage* page) { return SetActivePage(GetPageIndex(page)); }

    /// Shows the sheet modally: IDOK after OK, IDCANCEL after Cancel, -1 when it cannot be made.
    virtual INT_PTR DoModal();
    /// Creates the sheet modeless; FALSE when it cannot be made.
    virtual BOOL Create(CWnd* parent = nullptr);
    /// Ends a modal sheet with result; destroys a modeless one.
    void EndDialog(int result);

    /// Gives keyboard and mouse messages of the sheet's windows to the sheet's dialog handling.
    BOOL PreTranslateMessage(MSG* msg) override;
    BOOL ContinueModal() override;
    /// Runs as the sheet's window is being made (its WM_INITDIALOG): the common sheet's own
    /// set-up of tabs and start page, whose result it returns.
    virtual BOOL OnInitDialog();

    /// The sheet's description; callers may add flags before the window is made.
    PROPSHEETHEADERW m_psh{};
    CWnd* m_pParentWnd = nullptr;

private:
    friend class CPropertyPage;
    void Construct(CWnd* parent, UINT selectPage);
    BOOL CreateSheet(HWND owner);
    void OnPageApplied() noexcept { m_applied = true; }
    LRESULT HandleInitDialog(WPARAM wParam, LPARAM lParam);

    CString m_caption;
    std::vector<CPropertyPage*> m_pages;
    std::vector<PROPSHEETPAGEW> m_built;
    bool m_applied = false;
};
