/*
 * Answers the mouse messages the shell reports for the tray icon. A right button release shows the
 * context menu at the cursor, and a left double-click posts the default item's command to the
 * target window. The menu is loaded anew for each use, so the default item is kept in two fields
 * and applied to each menu before it shows.
 */
#include "ui/SystemTray.h"

// The icon's menu: its default item, and the mouse messages the shell sends to the icon's window.

#include "framework/Menu.h"

CMenu* CSystemTray::LoadIconMenu(CMenu& menu) const
{
    return menu.LoadMenu(m_tnd.uID) ? menu.GetSubMenu(0) : nullptr;
}

BOOL CSystemTray::SetMenuDefaultItem(UINT item, BOOL byPosition)
{
    if (m_DefaultMenuItemID == item && m_DefaultMenuItemByPos == byPosition)
        return TRUE;
    m_DefaultMenuItemID = item;
    m_DefaultMenuItemByPos = byPosition;
    CMenu menu;
    CMenu* submenu = LoadIconMenu(menu);
    // The new default is already stored, so it stays in force even when FALSE is returned.
    if (submenu == nullptr)
        return FALSE;
    submenu->SetDefaultItem(item, byPosition);
    return TRUE;
}

void CSystemTray::GetMenuDefaultItem(UINT& item, BOOL& byPosition) const noexcept
{
    item = m_DefaultMenuItemID;
    byPosition = m_DefaultMenuItemByPos;
}

LRESULT CSystemTray::OnTrayNotification(WPARAM wParam, LPARAM lParam)
{
    if (wParam != m_tnd.uID)
        return 0;
    CWnd* target = GetTargetWnd();
    if (target == nullptr)
        return 0;
    const UINT mouse = LOWORD(lParam);
    if (mouse == WM_RBUTTONUP)
    {
        CMenu menu;
        CMenu* submenu = LoadIconMenu(menu);
        if (submenu == nullptr)
            return 0;
        submenu->SetDefaultItem(m_DefaultMenuItemID, m_DefaultMenuItemByPos);
        // Runs after the default is set, so an override sees it and can replace it.
        CustomizeMenu(submenu);
        POINT cursor{};
        ::GetCursorPos(&cursor);
        ::SetForegroundWindow(target->GetSafeHwnd());
        submenu->TrackPopupMenu(0, cursor.x, cursor.y, target->GetSafeHwnd());
        // Lets the menu close when the user clicks elsewhere.
        target->PostMessage(WM_NULL);
    }
    else if (mouse == WM_LBUTTONDBLCLK)
    {
        ::SetForegroundWindow(target->GetSafeHwnd());
        UINT command = m_DefaultMenuItemID;
        // A position has to be turned into a command id through the menu; a stored id is posted
        // without loading one.
        if (m_DefaultMenuItemByPos)
        {
            CMenu menu;
            CMenu* submenu = LoadIconMenu(menu);
            if (submenu == nullptr)
                return 0;
            command = submenu->GetMenuItemID(static_cast<int>(m_DefaultMenuItemID));
        }
        target->PostMessage(WM_COMMAND, command, 0);
    }
    return 1;
}

void CSystemTray::CustomizeMenu(CMenu* /*menu*/) {}
