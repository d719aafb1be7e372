/*
 * Holds the help tables and gives the help note a look at each window's messages before normal
 * translation: the dialog through its inherited filter, the sheet by fetching the note's instance
 * itself.
 */
#include "context_help/ContextHelpWindows.h"

#include "ui/HelpPopupWnd.h"

const DWORD kDialogHelpIds[] = {IDC_CH_OPEN, 5001, IDC_CH_OPTIONS, 5004, IDC_CH_SAVE, 0, IDC_CH_PRINT, 5003, 0, 0};

const DWORD kSheetHelpIds[] = {kSheetTabControlId, 6100, 0, 0};

namespace {

// The page itself first (its tab's help), then its controls; Keep has an id without text.
const DWORD kGeneralHelpIds[] = {IDD_CH_PAGE_GENERAL, 6001, IDC_CH_BROWSE, 6011, IDC_CH_KEEP, 6999, 0, 0};

} // namespace

BOOL CContextHelpDialog::PreTranslateMessage(MSG* msg)
{
    FilterHelpPopupMessage(msg);
    return CHelpDialog::PreTranslateMessage(msg);
}

const DWORD* CGeneralPage::GetHelpIDs()
{
    return kGeneralHelpIds;
}

CContextHelpSheet::CContextHelpSheet(const DWORD* table) : CHelpPropertySheet(L"Settings"), m_table(table)
{
    AddPage(&m_general);
    AddPage(&m_advanced);
}

BOOL CContextHelpSheet::PreTranslateMessage(MSG* msg)
{
    // The note may not exist yet, hence the null test; either way the message still goes on to the
    // base class.
    if (CHelpPopupWnd* popup = CHelpPopupWnd::GetInstance(); popup != nullptr)
        popup->FilterMessage(msg);
    return CHelpPropertySheet::PreTranslateMessage(msg);
}
