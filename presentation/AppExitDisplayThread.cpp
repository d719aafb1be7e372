#include "presentation/AppExitDisplayThread.h"

#include "advertising/SpecialOfferTableWin.h"
#include "framework/Wnd.h"
#include "presentation/DlgSpecialOffer.h"

#include <objbase.h>

IMPLEMENT_DYNCREATE(CAppExitDisplayThread, CWinThread)

BOOL CAppExitDisplayThread::InitInstance()
{
    // "$PRODUCT" and the Buy path's web link are reached through COM from here.
    m_comInitialised = SUCCEEDED(::CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED));
    CWnd* owner = nullptr;
    if (m_hHostWnd != nullptr && ::IsWindow(m_hHostWnd) && ::IsWindowVisible(m_hHostWnd))
        owner = CWnd::FromHandle(m_hHostWnd);
    if (FAILED(ValidateSpecialOfferId(m_nOfferId)))
        return FALSE;
    CDlgSpecialOffer dialog(m_nOfferId, owner);
    dialog.DoModal();
    return FALSE;
}

int CAppExitDisplayThread::ExitInstance()
{
    if (m_comInitialised)
        ::CoUninitialize();
    m_comInitialised = false;
    return CWinThread::ExitInstance();
}
