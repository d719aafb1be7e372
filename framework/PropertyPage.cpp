#include "framework/PropertyPage.h"

#include "framework/ModuleState.h"
#include "framework/PropertySheet.h"
#include "framework/ThreadState.h"

IMPLEMENT_DYNAMIC(CPropertyPage, CDialog)

CPropertyPage::CPropertyPage(UINT templateId, UINT captionId) : CDialog(templateId)
{
    Construct(MAKEINTRESOURCEW(templateId), captionId);
}

CPropertyPage::CPropertyPage(const wchar_t* templateName, UINT captionId)
{
    if (IS_INTRESOURCE(templateName))
    {
        m_nIDTemplate = static_cast<UINT>(reinterpret_cast<UINT_PTR>(templateName));
        Construct(templateName, captionId);
        return;
    }
    m_templateName = templateName;
    Construct(m_templateName, captionId);
}

CPropertyPage::CPropertyPage()
{
    Construct(nullptr, 0);
}

void CPropertyPage::Construct(const wchar_t* templateName, UINT captionId)
{
    m_psp.dwSize = sizeof(m_psp);
    m_psp.dwFlags = PSP_DEFAULT;
    m_psp.hInstance = framework::GetResourceModule();
    m_psp.pszTemplate = templateName;
    m_psp.pfnDlgProc = PageDialogProc;
    m_psp.lParam = reinterpret_cast<LPARAM>(this);
    if (captionId != 0 && m_caption.LoadString(captionId))
    {
        m_psp.dwFlags |= PSP_USETITLE;
        m_psp.pszTitle = m_caption;
    }
}

INT_PTR CALLBACK CPropertyPage::PageDialogProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message != WM_INITDIALOG)
        return FALSE;
    const auto* description = reinterpret_cast<const PROPSHEETPAGEW*>(lParam);
    auto* page = description != nullptr ? reinterpret_cast<CPropertyPage*>(description->lParam) : nullptr;
    if (page == nullptr)
        return TRUE;
    // Nothing may leave the procedure; a page that cannot be tied stays a plain dialog.
    try
    {
        if (page->m_hWnd == nullptr && !page->SubclassWindow(hwnd))
            return TRUE;
    }
    catch (...)
    {
        if (page->m_hWnd == hwnd)
            page->Detach();
        return TRUE;
    }
    // The page's first routed message; Default inside OnInitDialog must see it.
    AFX_THREAD_STATE* state = AfxGetThreadState();
    const MSG saved = state->lastSentMsg;
    state->lastSentMsg = MSG{hwnd, message, wParam, lParam, 0, {0, 0}};
    INT_PTR result = TRUE;
    try
    {
        result = page->OnInitDialog();
    }
    catch (...)
    {
        result = TRUE;
    }
    state->lastSentMsg = saved;
    return result;
}

BOOL CPropertyPage::OnSetActive()
{
    return TRUE;
}

BOOL CPropertyPage::OnKillActive()
{
    return UpdateData(TRUE);
}

BOOL CPropertyPage::OnApply()
{
    OnOK();
    return TRUE;
}

void CPropertyPage::OnReset()
{
    OnCancel();
}

BOOL CPropertyPage::OnQueryCancel()
{
    return TRUE;
}

void CPropertyPage::OnOK() {}

void CPropertyPage::OnCancel() {}

void CPropertyPage::SetModified(BOOL changed)
{
    HWND sheet = ::GetParent(m_hWnd);
    if (sheet != nullptr)
        ::SendMessageW(sheet, changed ? PSM_CHANGED : PSM_UNCHANGED, reinterpret_cast<WPARAM>(m_hWnd), 0);
}

BOOL CPropertyPage::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    const auto* header = reinterpret_cast<const NMHDR*>(lParam);
    if (header != nullptr && header->hwndFrom == ::GetParent(m_hWnd))
    {
        switch (header->code)
        {
        case PSN_SETACTIVE:
            *result = OnSetActive() ? 0 : -1;
            return TRUE;
        case PSN_KILLACTIVE:
            *result = OnKillActive() ? FALSE : TRUE;
            return TRUE;
        case PSN_APPLY:
        {
            const BOOL applied = OnApply();
            if (applied && m_pSheet != nullptr)
                m_pSheet->OnPageApplied();
            *result = applied ? PSNRET_NOERROR : PSNRET_INVALID_NOCHANGEPAGE;
            return TRUE;
        }
        case PSN_RESET:
            OnReset();
            *result = 0;
            return TRUE;
        case PSN_QUERYCANCEL:
            *result = OnQueryCancel() ? FALSE : TRUE;
            return TRUE;
        default:
            break;
        }
    }
    return CDialog::OnNotify(wParam, lParam, result);
}

BOOL CPropertyPage::PreTranslateMessage(MSG* /*msg*/)
{
    return FALSE;
}
