#include "framework/DataExchange.h"

#include "framework/Wnd.h"

HWND CDataExchange::PrepareCtrl(int id) noexcept
{
    HWND control = ::GetDlgItem(m_pDlgWnd->GetSafeHwnd(), id);
    if (control == nullptr)
        Fail();
    return control;
}

void DDX_Control(CDataExchange* dx, int id, CWnd& control)
{
    if (control.m_hWnd != nullptr)
        return;
    HWND hwnd = dx->PrepareCtrl(id);
    if (hwnd != nullptr && !control.SubclassWindow(hwnd))
        dx->Fail();
}

namespace {

/// Exchanges a number the control reads with get and takes with set (in wParam).
void ExchangeNumber(CDataExchange* dx, int id, int& value, UINT get, UINT set)
{
    HWND control = dx->PrepareCtrl(id);
    if (control == nullptr)
        return;
    if (dx->m_bSaveAndValidate)
        value = static_cast<int>(::SendMessageW(control, get, 0, 0));
    else
        ::SendMessageW(control, set, static_cast<WPARAM>(value), 0);
}

} // namespace

void DDX_Check(CDataExchange* dx, int id, int& value)
{
    ExchangeNumber(dx, id, value, BM_GETCHECK, BM_SETCHECK);
}

void DDX_Text(CDataExchange* dx, int id, CString& value)
{
    HWND control = dx->PrepareCtrl(id);
    if (control == nullptr)
        return;
    if (dx->m_bSaveAndValidate)
        CWnd::FromHandle(control)->GetWindowText(value);
    else
        ::SetWindowTextW(control, value);
}

void DDX_CBIndex(CDataExchange* dx, int id, int& index)
{
    ExchangeNumber(dx, id, index, CB_GETCURSEL, CB_SETCURSEL);
}
