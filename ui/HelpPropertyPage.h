#pragma once

// CHelpPropertyPage: a property-sheet page with context help. The first pair of its table names the page itself (the
// help of its tab); the rest cover its controls. A derived page can keep the access-key assigner away from a
// control's text by answering FALSE from IsAccessKeyControl.

#include "framework/PropertyPage.h"

#include <windows.h>

class CAccessKeyAssigner;

class CHelpPropertyPage : public CPropertyPage {
    DECLARE_DYNCREATE(CHelpPropertyPage)
    DECLARE_MESSAGE_MAP()

public:
    CHelpPropertyPage() = default;
    explicit CHelpPropertyPage(UINT templateId, UINT captionId = 0);
    explicit CHelpPropertyPage(const wchar_t* templateName, UINT captionId = 0);
    /// Forgets the pages' assigner binding.
    ~CHelpPropertyPage() override;

    /// The stored help-id table (nothing in the kit sets it).
    virtual const DWORD* GetStoredHelpIDs();
    /// The page's help-id table, the one every help operation uses; null here.
    virtual const DWORD* GetHelpIDs();
    virtual BOOL OnHelpInfo(HELPINFO* info);
    virtual void OnContextMenu(CWnd* window, CPoint point);
    /// FALSE keeps the access-key assigner from changing the control's text; TRUE here.
    virtual bool IsAccessKeyControl(UINT controlId);

    /// The assigner the pages bound last, or null.
    static CAccessKeyAssigner* s_accessKeyAssigner;

protected:
    void PreSubclassWindow() override;
    LRESULT OnCommandHelp(WPARAM wParam, LPARAM lParam);
    void OnShowWindow(BOOL show, UINT status);
    LRESULT OnAssignAccessKeys(WPARAM wParam, LPARAM lParam);
    LRESULT OnQueryAccessKeyControl(WPARAM wParam, LPARAM lParam);
    LRESULT OnCreate(LPCREATESTRUCT create);
    void OnDestroy();

    const DWORD* m_pStoredHelpIDs = nullptr;
};
