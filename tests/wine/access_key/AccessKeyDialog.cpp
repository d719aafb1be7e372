#include "access_key/AccessKeyDialog.h"

#include "application/WindowTranslation.h"
#include "ui/AccessKeyAssigner.h"
#include "ui/KitMessages.h"

BEGIN_MESSAGE_MAP(CAccessKeyDialog, CDialog)
    ON_MESSAGE(WM_KIT_QUERY_ACCESS_KEY, OnQueryAccessKey)
    ON_MESSAGE(WM_KIT_ASSIGN_ACCESS_KEYS, OnAssignAccessKeys)
END_MESSAGE_MAP()

BOOL CAccessKeyDialog::OnInitDialog()
{
    CDialog::OnInitDialog();
    TranslateWindowTree(this, nullptr);
    // The controls count as hidden until the dialog shows: the run comes after that.
    if (m_runWhenShown)
        PostMessage(WM_KIT_ASSIGN_ACCESS_KEYS, 0, 0);
    return TRUE;
}

LRESULT CAccessKeyDialog::OnQueryAccessKey(WPARAM id, LPARAM answer)
{
    ++m_questions;
    if (m_excludedId != 0 && static_cast<int>(id) == m_excludedId && answer != 0)
        *reinterpret_cast<DWORD*>(answer) = 0;
    return 0;
}

LRESULT CAccessKeyDialog::OnAssignAccessKeys(WPARAM, LPARAM)
{
    // The modal loop would show the dialog only once its queue is empty, after this message.
    if (!IsWindowVisible())
        ShowWindow(SW_SHOWNORMAL);
    SendMessage(WM_CHANGEUISTATE, MAKEWPARAM(UIS_CLEAR, UISF_HIDEACCEL), 0);
    CAccessKeyAssigner* assigner = GetAccessKeyAssigner();
    assigner->SetWindow(m_hWnd);
    m_assigned = assigner->AssignAccessKeys();
    return 0;
}
