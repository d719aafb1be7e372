/*
 * Routes a page's help messages to the shared context-help functions, passing the table from
 * GetHelpIDs each time. The page registers with the note's window count in PreSubclassWindow and
 * leaves it in OnDestroy or, at the latest, in its destructor. Each showing posts a message to the
 * page itself, and its handler assigns the access keys.
 */
#include "ui/HelpPropertyPage.h"

#include "ui/AccessKeyAssigner.h"
#include "ui/ContextHelp.h"
#include "ui/HelpPopupWnd.h"
#include "ui/KitMessages.h"

#include "framework/MessageMap.h"
#include "framework/WinApp.h"

#include <cstdint>

IMPLEMENT_DYNCREATE(CHelpPropertyPage, CPropertyPage)

BEGIN_MESSAGE_MAP(CHelpPropertyPage, CPropertyPage)
    ON_WM_HELPINFO()
    ON_WM_CONTEXTMENU()
    ON_MESSAGE(WM_COMMANDHELP, OnCommandHelp)
    ON_WM_SHOWWINDOW()
    ON_MESSAGE(WM_KIT_ASSIGN_ACCESS_KEYS, OnAssignAccessKeys)
    ON_MESSAGE(WM_KIT_QUERY_ACCESS_KEY, OnQueryAccessKeyControl)
    ON_WM_CREATE()
    ON_WM_DESTROY()
END_MESSAGE_MAP()

CAccessKeyAssigner* CHelpPropertyPage::s_accessKeyAssigner = nullptr;

CHelpPropertyPage::CHelpPropertyPage(UINT templateId, UINT captionId) : CPropertyPage(templateId, captionId) {}

CHelpPropertyPage::CHelpPropertyPage(const wchar_t* templateName, UINT captionId)
    : CPropertyPage(templateName, captionId)
{}

// The assigner pointer is static, so it is cleared for all pages at once. RemoveHelpWindow ignores
// a null handle and a window it has already forgotten.
CHelpPropertyPage::~CHelpPropertyPage()
{
    s_accessKeyAssigner = nullptr;
    CHelpPopupWnd::RemoveHelpWindow(m_hWnd);
}

void CHelpPropertyPage::PreSubclassWindow()
{
    // Pages are tied to their objects after creation, so they are counted here.
    CPropertyPage::PreSubclassWindow();
    CHelpPopupWnd::AddHelpWindow(m_hWnd);
}

const DWORD* CHelpPropertyPage::GetStoredHelpIDs()
{
    return m_pStoredHelpIDs;
}

const DWORD* CHelpPropertyPage::GetHelpIDs()
{
    return nullptr;
}

bool CHelpPropertyPage::IsAccessKeyControl(UINT)
{
    return true;
}

BOOL CHelpPropertyPage::OnHelpInfo(HELPINFO* info)
{
    if (info == nullptr)
        return TRUE;
    const DWORD* table = GetHelpIDs();
    if (AnswerBeforeNote(*info, table))
        return TRUE;
    // Pages show their fallback notices untranslated.
    return ShowRequestNote(*info, table, false);
}

void CHelpPropertyPage::OnContextMenu(CWnd* window, CPoint point)
{
    ShowContextMenuNote(*this, window, point, GetHelpIDs(), false);
}

LRESULT CHelpPropertyPage::OnCommandHelp(WPARAM, LPARAM)
{
    return ShowFocusedControlHelp(GetHelpIDs());
}

void CHelpPropertyPage::OnShowWindow(BOOL show, UINT)
{
    Default();
    // Posted, not called, so the keys are assigned after the current show message has been dealt
    // with.
    if (show)
        PostMessage(WM_KIT_ASSIGN_ACCESS_KEYS, 0, 0);
}

LRESULT CHelpPropertyPage::OnAssignAccessKeys(WPARAM, LPARAM)
{
    AssignHelpWindowKeys(*this, s_accessKeyAssigner);
    return 0;
}

LRESULT CHelpPropertyPage::OnQueryAccessKeyControl(WPARAM wParam, LPARAM lParam)
{
    // lParam carries the address of the caller's answer, so the message must be sent, not posted:
    // the variable has to exist until the handler returns. A null address gets no answer.
    if (auto* answer = reinterpret_cast<std::uint32_t*>(lParam); answer != nullptr)
        *answer = IsAccessKeyControl(static_cast<UINT>(wParam)) ? 1 : 0;
    return 0;
}

LRESULT CHelpPropertyPage::OnCreate(LPCREATESTRUCT)
{
    return Default();
}

void CHelpPropertyPage::OnDestroy()
{
    // The window still exists during WM_DESTROY, so its mark can be removed here; if it was the
    // thread's last one, the note goes too.
    Default();
    CHelpPopupWnd::RemoveHelpWindow(m_hWnd);
}
