/*
 * Answers help requests for a property sheet, trying the tabs first and the sheet's own table
 * second. ShowTabHelp does the tab part for the help button, right clicks and command help: it
 * finds the tab, asks that tab's page for its table and shows the note for the first pair. Showing
 * the sheet and switching pages both post the message that assigns access keys. The window is
 * counted for the note from OnInitDialog until OnDestroy.
 */
#include "ui/HelpPropertySheet.h"

#include "ui/AccessKeyAssigner.h"
#include "ui/ContextHelp.h"
#include "ui/HelpPopupWnd.h"
#include "ui/HelpPropertyPage.h"
#include "ui/KitMessages.h"

#include "framework/MessageMap.h"
#include "framework/WinApp.h"

#include <commctrl.h>

IMPLEMENT_DYNCREATE(CHelpPropertySheet, CPropertySheet)

BEGIN_MESSAGE_MAP(CHelpPropertySheet, CPropertySheet)
    ON_WM_HELPINFO()
    ON_WM_CONTEXTMENU()
    ON_MESSAGE(WM_COMMANDHELP, OnCommandHelp)
    ON_WM_SHOWWINDOW()
    ON_MESSAGE(WM_KIT_ASSIGN_ACCESS_KEYS, OnAssignAccessKeys)
    ON_NOTIFY_EX_RANGE(TCN_SELCHANGE, 1, 0xFFFF, OnTabSelChange)
    ON_WM_DESTROY()
END_MESSAGE_MAP()

CAccessKeyAssigner* CHelpPropertySheet::s_accessKeyAssigner = nullptr;

CHelpPropertySheet::CHelpPropertySheet(UINT captionId, CWnd* parent, UINT selectPage)
    : CPropertySheet(captionId, parent, selectPage)
{}

CHelpPropertySheet::CHelpPropertySheet(const wchar_t* caption, CWnd* parent, UINT selectPage)
    : CPropertySheet(caption, parent, selectPage)
{}

CHelpPropertySheet::~CHelpPropertySheet()
{
    s_accessKeyAssigner = nullptr;
    CHelpPopupWnd::RemoveHelpWindow(m_hWnd);
}

BOOL CHelpPropertySheet::OnInitDialog()
{
    CHelpPopupWnd::AddHelpWindow(m_hWnd);
    // The low byte is the major Windows version. GetHelpIDs is virtual, so a derived class's table
    // decides whether the button appears.
    if (LOBYTE(LOWORD(::GetVersion())) >= 4 && GetHelpIDs() != nullptr)
        ModifyStyleEx(0, WS_EX_CONTEXTHELP);
    return CPropertySheet::OnInitDialog();
}

const DWORD* CHelpPropertySheet::GetHelpIDs()
{
    return nullptr;
}

BOOL CHelpPropertySheet::ShowTabHelp(HWND window, const POINT* point)
{
    const HWND tabs = reinterpret_cast<HWND>(SendMessage(PSM_GETTABCONTROL));
    if (tabs == nullptr || window != tabs)
        return FALSE;
    int index = -1;
    if (point != nullptr)
    {
        // The hit test wants client coordinates, while ShowText needs the screen point later, so a
        // copy is converted.
        TCHITTESTINFO hit = {};
        hit.pt = *point;
        ::ScreenToClient(tabs, &hit.pt);
        index = static_cast<int>(::SendMessageW(tabs, TCM_HITTEST, 0, reinterpret_cast<LPARAM>(&hit)));
    }
    // Reached without a point or when the point misses every tab, as TCM_HITTEST then returns -1.
    // The selected tab stands in, but only while the focus is on the tab control or inside it.
    if (index < 0)
    {
        const HWND focus = ::GetFocus();
        if (focus == nullptr || (focus != tabs && !::IsChild(tabs, focus)))
            return FALSE;
        index = static_cast<int>(::SendMessageW(tabs, TCM_GETCURSEL, 0, 0));
    }
    // The class check makes the cast below valid. For a page of another class the result is FALSE,
    // and OnHelpInfo and OnCommandHelp go on to the sheet's table.
    CPropertyPage* page = GetPage(index);
    if (page == nullptr || !page->IsKindOf(RUNTIME_CLASS(CHelpPropertyPage)))
        return FALSE;
    const DWORD* table = static_cast<CHelpPropertyPage*>(page)->GetHelpIDs();
    if (table == nullptr)
        return FALSE;
    // The table holds pairs of control id and help id; looking up its first control id yields the
    // help id of the page itself.
    const std::uint32_t helpId = LookupHelpId(table[0], table);
    CHelpPopupWnd* popup = CHelpPopupWnd::GetInstance();
    if (popup == nullptr)
        return FALSE;
    POINT at = {};
    if (point != nullptr)
    {
        at = *point;
    }
    else
    {
        // No point (command help from the keyboard): below the tab.
        RECT tab = {};
        ::SendMessageW(tabs, TCM_GETITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&tab));
        at = {tab.left, tab.bottom};
        ::ClientToScreen(tabs, &at);
    }
    popup->ShowText(GetHelpNoteText(*popup, helpId, true), at.x, at.y);
    return TRUE;
}

BOOL CHelpPropertySheet::OnHelpInfo(HELPINFO* info)
{
    if (info == nullptr)
        return TRUE;
    const DWORD* table = GetHelpIDs();
    if (AnswerBeforeNote(*info, table))
        return TRUE;
    const POINT mouse = info->MousePos;
    // Tabs come before the sheet's table, so a tab shows its page's note even if the table has an
    // entry for the tab control.
    if (ShowTabHelp(static_cast<HWND>(info->hItemHandle), &mouse))
        return TRUE;
    return ShowRequestNote(*info, table, true);
}

void CHelpPropertySheet::OnContextMenu(CWnd* window, CPoint point)
{
    if (window == nullptr || window->GetSafeHwnd() == m_hWnd || GetHelpIDs() == nullptr ||
        CHelpPopupWnd::GetInstance() == nullptr)
        return;
    // Windows sends -1, -1 when the menu was asked for from the keyboard; it is no place on the
    // screen.
    if (point.x == -1 && point.y == -1)
    {
        // A keyboard request: the selected tab, placed below it.
        ShowTabHelp(window->GetSafeHwnd(), nullptr);
        return;
    }
    ShowTabHelp(window->GetSafeHwnd(), &point);
}

LRESULT CHelpPropertySheet::OnCommandHelp(WPARAM, LPARAM)
{
    const DWORD* table = GetHelpIDs();
    if (table == nullptr || ::GetFocus() == nullptr)
        return FALSE;
    // This succeeds when the tab control itself has the focus; for any other control the window
    // comparison fails and the sheet's table is used.
    if (ShowTabHelp(::GetFocus(), nullptr))
        return TRUE;
    return ShowFocusedControlHelp(table);
}

void CHelpPropertySheet::OnShowWindow(BOOL show, UINT)
{
    Default();
    if (show)
        PostMessage(WM_KIT_ASSIGN_ACCESS_KEYS, 0, 0);
}

LRESULT CHelpPropertySheet::OnAssignAccessKeys(WPARAM, LPARAM)
{
    AssignHelpWindowKeys(*this, s_accessKeyAssigner);
    return 0;
}

BOOL CHelpPropertySheet::OnTabSelChange(UINT, NMHDR*, LRESULT*)
{
    // Posted so that the keys are assigned after the notification has been handled. FALSE lets the
    // notification travel on to other handlers.
    PostMessage(WM_KIT_ASSIGN_ACCESS_KEYS, 1, 0);
    return FALSE;
}

void CHelpPropertySheet::OnDestroy()
{
    Default();
    CHelpPopupWnd::RemoveHelpWindow(m_hWnd);
}
