#pragma once

// CHelpPropertySheet: a property sheet with context help. Its own table covers the tab control and buttons; a help
// request or right click on a tab shows the note of that tab's page (the first pair of the page's table). Every
// showing and every page switch assigns the access keys of the whole sheet. With Ctrl and Shift held, a help request
// shows the developer diagnostic instead.

#include "framework/PropertySheet.h"

#include <windows.h>

class CAccessKeyAssigner;

class CHelpPropertySheet : public CPropertySheet {
    DECLARE_DYNCREATE(CHelpPropertySheet)
    DECLARE_MESSAGE_MAP()

public:
    CHelpPropertySheet() = default;
    explicit CHelpPropertySheet(UINT captionId, CWnd* parent = nullptr, UINT selectPage = 0);
    explicit CHelpPropertySheet(const wchar_t* caption, CWnd* parent = nullptr, UINT selectPage = 0);
    /// Forgets the sheets' assigner binding.
    ~CHelpPropertySheet() override;

    /// Adds the help button when there is a table; the base's set-up, whose result it returns.
    BOOL OnInitDialog() override;

    /// Shows the note of the tab at the point (null: the selected tab, when the focus is on the tab control) when the
    /// window is the tab control and the tab's page has a table; TRUE when shown.
    virtual BOOL ShowTabHelp(HWND window, const POINT* point);
    /// The sheet's help-id table; null here.
    virtual const DWORD* GetHelpIDs();
    virtual BOOL OnHelpInfo(HELPINFO* info);
    virtual void OnContextMenu(CWnd* window, CPoint point);

    /// The assigner the sheets bound last, or null.
    static CAccessKeyAssigner* s_accessKeyAssigner;

protected:
    LRESULT OnCommandHelp(WPARAM wParam, LPARAM lParam);
    void OnShowWindow(BOOL show, UINT status);
    LRESULT OnAssignAccessKeys(WPARAM wParam, LPARAM lParam);
    BOOL OnTabSelChange(UINT id, NMHDR* header, LRESULT* result);
    void OnDestroy();
};
