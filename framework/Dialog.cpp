#include "framework/Dialog.h"

#include "framework/ActivationContext.h"
#include "framework/MessageMap.h"
#include "framework/ModuleState.h"

IMPLEMENT_DYNAMIC(CDialog, CWnd)

BEGIN_MESSAGE_MAP(CDialog, CWnd)
    ON_COMMAND(IDOK, OnOK)
    ON_COMMAND(IDCANCEL, OnCancel)
END_MESSAGE_MAP()

namespace {

// The dialog procedure under the framework's window procedure: only WM_INITDIALOG reaches here
// with work to do, everything else the message maps have already seen.
INT_PTR CALLBACK DialogProc(HWND hwnd, UINT message, WPARAM /*wParam*/, LPARAM lParam)
{
    if (message != WM_INITDIALOG)
        return FALSE;
    auto* dialog = reinterpret_cast<CDialog*>(lParam);
    if (dialog == nullptr || CWnd::FromHandlePermanent(hwnd) != dialog)
        return TRUE;
    try
    {
        return dialog->OnInitDialog();
    }
    catch (...)
    {
        // Nothing may leave the procedure; the dialog ends as if it could not be made.
        dialog->EndDialog(-1);
        return FALSE;
    }
}

const DLGTEMPLATE* FindTemplate(UINT id) noexcept
{
    if (id == 0)
        return nullptr;
    HINSTANCE module = framework::GetResourceModule();
    HRSRC resource = ::FindResourceW(module, MAKEINTRESOURCEW(id), MAKEINTRESOURCEW(5));
    if (resource == nullptr)
        return nullptr;
    HGLOBAL loaded = ::LoadResource(module, resource);
    return loaded != nullptr ? static_cast<const DLGTEMPLATE*>(::LockResource(loaded)) : nullptr;
}

bool IsInputMessage(UINT message) noexcept
{
    return (message >= WM_KEYFIRST && message <= WM_KEYLAST) || (message >= WM_MOUSEFIRST && message <= WM_MOUSELAST);
}

} // namespace

BOOL CDialog::CreateFromTemplate(HWND owner)
{
    const DLGTEMPLATE* dialogTemplate = FindTemplate(m_nIDTemplate);
    if (dialogTemplate == nullptr || m_hWnd != nullptr)
        return FALSE;
    framework::CActivationContextScope context;
    HWND hwnd = nullptr;
    {
        CWndCreationHook hook(this);
        hwnd = ::CreateDialogIndirectParamW(framework::GetResourceModule(), dialogTemplate, owner, DialogProc,
                                            reinterpret_cast<LPARAM>(this));
    }
    return hwnd != nullptr && m_hWnd == hwnd;
}

INT_PTR CDialog::DoModal()
{
    if (FindTemplate(m_nIDTemplate) == nullptr || m_hWnd != nullptr)
        return -1;

    return RunModalWindow(m_pParentWnd, -1, [this](HWND owner) { return CreateFromTemplate(owner); });
}

BOOL CDialog::Create(UINT templateId, CWnd* parent)
{
    m_nIDTemplate = templateId;
    if (parent != nullptr)
        m_pParentWnd = parent;
    return CreateFromTemplate(m_pParentWnd->GetSafeHwnd());
}

void CDialog::EndDialog(int result)
{
    if (m_bInDoModal)
        EndModalLoop(result);
    else if (m_hWnd != nullptr)
        ::EndDialog(m_hWnd, result);
}

BOOL CDialog::OnInitDialog()
{
    UpdateData(FALSE);
    return TRUE;
}

void CDialog::OnOK()
{
    if (!UpdateData(TRUE))
        return;
    EndDialog(IDOK);
}

void CDialog::OnCancel()
{
    EndDialog(IDCANCEL);
}

BOOL CDialog::PreTranslateMessage(MSG* msg)
{
    if (m_hWnd == nullptr || !IsInputMessage(msg->message))
        return FALSE;
    if (msg->hwnd != m_hWnd && !::IsChild(m_hWnd, msg->hwnd))
        return FALSE;
    return ::IsDialogMessageW(m_hWnd, msg);
}
