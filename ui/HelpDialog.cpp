#include "ui/HelpDialog.h"

#include "ui/AccessKeyAssigner.h"
#include "ui/ContextHelp.h"
#include "ui/HelpPopupWnd.h"
#include "ui/KitMessages.h"

#include "framework/MessageMap.h"
#include "framework/WinApp.h"

IMPLEMENT_DYNAMIC(CHelpDialog, CDialog)

BEGIN_MESSAGE_MAP(CHelpDialog, CDialog)
    ON_WM_HELPINFO()
    ON_WM_CONTEXTMENU()
    ON_MESSAGE(WM_COMMANDHELP, OnCommandHelp)
    ON_WM_SHOWWINDOW()
    ON_MESSAGE(WM_KIT_ASSIGN_ACCESS_KEYS, OnAssignAccessKeys)
    ON_WM_DESTROY()
END_MESSAGE_MAP()

CAccessKeyAssigner* CHelpDialog::s_accessKeyAssigner = nullptr;

namespace {

// Any of WS_BORDER, WS_THICKFRAME and DS_MODALFRAME.
constexpr DWORD kFrameStyles = 0x00840080;

} // namespace

CHelpDialog::CHelpDialog(UINT templateId, CWnd* parent) : CDialog(templateId, parent) {}

CHelpDialog::~CHelpDialog()
{
    s_accessKeyAssigner = nullptr;
    CHelpPopupWnd::RemoveHelpWindow(m_hWnd);
}

BOOL CHelpDialog::OnInitDialog()
{
    CHelpPopupWnd::AddHelpWindow(m_hWnd);
    if (LOBYTE(LOWORD(::GetVersion())) >= 4 && GetHelpIDs() != nullptr && (GetStyle() & kFrameStyles) != 0)
        ModifyStyleEx(0, WS_EX_CONTEXTHELP);
    CDialog::OnInitDialog();
    return TRUE;
}

const DWORD* CHelpDialog::GetHelpIDs()
{
    return nullptr;
}

void CHelpDialog::FilterHelpPopupMessage(MSG* msg)
{
    if (CHelpPopupWnd* popup = CHelpPopupWnd::GetInstance(); popup != nullptr && msg != nullptr)
        popup->FilterMessage(msg);
}

BOOL CHelpDialog::OnHelpInfo(HELPINFO* info)
{
    if (info == nullptr || info->iContextType != HELPINFO_WINDOW)
        return TRUE;
    CHelpPopupWnd* popup = CHelpPopupWnd::GetInstance();
    if (popup == nullptr)
        return TRUE;
    popup->Hide();
    if (const DWORD* table = GetHelpIDs(); table != nullptr)
        ShowRequestNote(*info, table, true);
    return TRUE;
}

void CHelpDialog::OnContextMenu(CWnd* window, CPoint point)
{
    ShowContextMenuNote(*this, window, point, GetHelpIDs(), true);
}

LRESULT CHelpDialog::OnCommandHelp(WPARAM, LPARAM)
{
    return ShowFocusedControlHelp(GetHelpIDs());
}

void CHelpDialog::OnShowWindow(BOOL show, UINT)
{
    Default();
    if (show)
        PostMessage(WM_KIT_ASSIGN_ACCESS_KEYS, 0, 0);
}

LRESULT CHelpDialog::OnAssignAccessKeys(WPARAM, LPARAM)
{
    AssignHelpWindowKeys(*this, s_accessKeyAssigner);
    return 0;
}

void CHelpDialog::OnDestroy()
{
    Default();
    CHelpPopupWnd::RemoveHelpWindow(m_hWnd);
}
