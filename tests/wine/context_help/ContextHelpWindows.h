#pragma once

// The context-help test and gallery windows: a dialog with the help table of its four buttons, and a sheet of two
// pages, the first with a table and a control whose text keeps no access key, the second without table.

#include "context_help/ContextHelpIds.h"

#include "ui/HelpDialog.h"
#include "ui/HelpPropertyPage.h"
#include "ui/HelpPropertySheet.h"

/// (1001, 5001), (1004, 5004), (1002, 0), (1003, 5003), (0, 0): the scan ends at 1002.
extern const DWORD kDialogHelpIds[];

class CContextHelpDialog : public CHelpDialog {
public:
    /// A dialog of the template with the table (null: none).
    CContextHelpDialog(UINT templateId, const DWORD* table) : CHelpDialog(templateId), m_table(table) {}
    const DWORD* GetHelpIDs() override { return m_table; }
    BOOL PreTranslateMessage(MSG* msg) override;

private:
    const DWORD* m_table;
};

class CGeneralPage : public CHelpPropertyPage {
public:
    CGeneralPage() : CHelpPropertyPage(IDD_CH_PAGE_GENERAL) {}
    const DWORD* GetHelpIDs() override;
    bool IsAccessKeyControl(UINT controlId) override { return controlId != IDC_CH_KEEP; }
};

class CAdvancedPage : public CHelpPropertyPage {
public:
    CAdvancedPage() : CHelpPropertyPage(IDD_CH_PAGE_ADVANCED) {}
};

class CContextHelpSheet : public CHelpPropertySheet {
public:
    /// The sheet with both pages; table null gives a sheet without help table.
    explicit CContextHelpSheet(const DWORD* table);
    const DWORD* GetHelpIDs() override { return m_table; }
    BOOL PreTranslateMessage(MSG* msg) override;

    CGeneralPage m_general;
    CAdvancedPage m_advanced;

private:
    const DWORD* m_table;
};

/// The sheet's table: its tab control.
extern const DWORD kSheetHelpIds[];
/// The id of the common property sheet's tab control.
inline constexpr DWORD kSheetTabControlId = 0x3020;
