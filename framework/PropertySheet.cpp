#include "framework/PropertySheet.h"

#include "framework/ActivationContext.h"
#include "framework/FirstUseLibraries.h"
#include "framework/MessageMap.h"
#include "framework/ModuleState.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CPropertySheet, CWnd)

BEGIN_MESSAGE_MAP(CPropertySheet, CWnd)
    ON_MESSAGE(WM_INITDIALOG, HandleInitDialog)
END_MESSAGE_MAP()

namespace {

bool IsInputMessage(UINT message) noexcept
{
    return (message >= WM_KEYFIRST && message <= WM_KEYLAST) || (message >= WM_MOUSEFIRST && message <= WM_MOUSELAST);
}

} // namespace

CPropertySheet::CPropertySheet()
{
    Construct(nullptr, 0);
}

CPropertySheet::CPropertySheet(UINT captionId, CWnd* parent, UINT selectPage)
{
    m_caption.LoadString(captionId);
    Construct(parent, selectPage);
}

CPropertySheet::CPropertySheet(const wchar_t* caption, CWnd* parent, UINT selectPage) : m_caption(caption)
{
    Construct(parent, selectPage);
}

void CPropertySheet::Construct(CWnd* parent, UINT selectPage)
{
    m_pParentWnd = parent;
    m_psh.dwSize = sizeof(m_psh);
    m_psh.dwFlags = PSH_PROPSHEETPAGE;
    m_psh.hInstance = framework::GetResourceModule();
    m_psh.nStartPage = selectPage;
}

void CPropertySheet::AddPage(CPropertyPage* page)
{
    if (page == nullptr)
        return;
    m_pages.push_back(page);
    page->m_pSheet = this;
    if (m_hWnd != nullptr)
        ::SendMessageW(m_hWnd, PSM_ADDPAGE, 0,
                       reinterpret_cast<LPARAM>(framework::controls::CreatePropertySheetPageW(&page->m_psp)));
}

CPropertyPage* CPropertySheet::GetPage(int index) const noexcept
{
    return index >= 0 && index < GetPageCount() ? m_pages[static_cast<std::size_t>(index)] : nullptr;
}

int CPropertySheet::GetPageIndex(const CPropertyPage* page) const noexcept
{
    const auto found = std::find(m_pages.begin(), m_pages.end(), page);
    return found != m_pages.end() ? static_cast<int>(found - m_pages.begin()) : -1;
}

int CPropertySheet::GetActiveIndex() const
{
    if (m_hWnd == nullptr)
        return static_cast<int>(m_psh.nStartPage);
    HWND current = reinterpret_cast<HWND>(SendMessage(PSM_GETCURRENTPAGEHWND));
    return static_cast<int>(SendMessage(PSM_HWNDTOINDEX, reinterpret_cast<WPARAM>(current)));
}

BOOL CPropertySheet::SetActivePage(int index)
{
    if (index < 0 || index >= GetPageCount())
        return FALSE;
    if (m_hWnd == nullptr)
    {
        m_psh.nStartPage = static_cast<UINT>(index);
        return TRUE;
    }
    return static_cast<BOOL>(SendMessage(PSM_SETCURSEL, static_cast<WPARAM>(index), 0));
}

BOOL CPropertySheet::CreateSheet(HWND owner)
{
    if (m_hWnd != nullptr || m_pages.empty())
        return FALSE;
    m_built.clear();
    for (CPropertyPage* page : m_pages)
        m_built.push_back(page->m_psp);
    m_psh.dwFlags |= PSH_PROPSHEETPAGE | PSH_MODELESS;
    m_psh.hwndParent = owner;
    m_psh.pszCaption = m_caption;
    m_psh.nPages = static_cast<UINT>(m_built.size());
    m_psh.ppsp = m_built.data();
    if (m_psh.nStartPage >= m_psh.nPages)
        m_psh.nStartPage = 0;

    framework::CActivationContextScope context;
    INT_PTR created = 0;
    {
        CWndCreationHook hook(this);
        created = framework::controls::PropertySheetW(&m_psh);
    }
    if (created <= 0 && m_hWnd != nullptr)
        DestroyWindow();
    return created > 0 && m_hWnd == reinterpret_cast<HWND>(created);
}

BOOL CPropertySheet::Create(CWnd* parent)
{
    if (parent != nullptr)
        m_pParentWnd = parent;
    return CreateSheet(m_pParentWnd->GetSafeHwnd());
}

INT_PTR CPropertySheet::DoModal()
{
    if (m_hWnd != nullptr || m_pages.empty())
        return -1;
    m_applied = false;
    return RunModalWindow(m_pParentWnd, IDCANCEL, [this](HWND owner) { return CreateSheet(owner); });
}

BOOL CPropertySheet::ContinueModal()
{
    if (!CWnd::ContinueModal())
        return FALSE;
    if (m_hWnd != nullptr && SendMessage(PSM_GETCURRENTPAGEHWND) == 0)
    {
        // OK or Cancel: the sheet has let go of its pages.
        m_nModalResult = m_applied ? IDOK : IDCANCEL;
        m_bModalLoopRunning = FALSE;
        return FALSE;
    }
    return TRUE;
}

BOOL CPropertySheet::OnInitDialog()
{
    return static_cast<BOOL>(Default());
}

LRESULT CPropertySheet::HandleInitDialog(WPARAM /*wParam*/, LPARAM /*lParam*/)
{
    return OnInitDialog();
}

void CPropertySheet::EndDialog(int result)
{
    if (m_bInDoModal)
        EndModalLoop(result);
    else
        DestroyWindow();
}

BOOL CPropertySheet::PreTranslateMessage(MSG* msg)
{
    if (m_hWnd == nullptr || !IsInputMessage(msg->message))
        return FALSE;
    if (msg->hwnd != m_hWnd && !::IsChild(m_hWnd, msg->hwnd))
        return FALSE;
    return static_cast<BOOL>(SendMessage(PSM_ISDIALOGMESSAGE, 0, reinterpret_cast<LPARAM>(msg)));
}
