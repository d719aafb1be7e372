#include "presentation/DlgSpecialOffer.h"

#include "advertising/AdvertisingPolicyWin.h"
#include "advertising/OfferUrlWin.h"
#include "advertising/OpenUrlWin.h"
#include "advertising/RegistryValues.h"
#include "application/TranslatedStringWin.h"
#include "application/WindowTranslation.h"
#include "framework/DC.h"
#include "framework/MessageMap.h"
#include "framework/ModuleFileName.h"
#include "framework/ModuleState.h"
#include "framework/StartProcess.h"
#include "language/TranslationTableWin.h"
#include "presentation/OfferText.h"
#include "resources/resource.h"

#include <cstdint>
#include <string>

namespace {

/// Converts narrow text of the thread's ANSI code page; null and undecodable text give empty text.
std::wstring FromThreadAnsi(const char* text)
{
    if (text == nullptr)
        return {};
    return ToWideString(CodePageText{text, CP_THREAD_ACP});
}

/// Now in seconds since 1970 UTC; the C library's time() of this build is 32-bit and wraps in 2038.
std::int64_t CurrentUnixSeconds()
{
    FILETIME now = {};
    ::GetSystemTimeAsFileTime(&now);
    return UnixSecondsFromFileTime((static_cast<std::uint64_t>(now.dwHighDateTime) << 32) | now.dwLowDateTime);
}

UINT TemplateOf(LONG offerId)
{
    const SpecialOfferInfo* row = FindSpecialOfferInfo(offerId);
    return row != nullptr ? row->templateId : 0;
}

} // namespace

BEGIN_MESSAGE_MAP(CDlgSpecialOffer, CDlgUpgradeOfferBase)
    ON_BN_CLICKED(IDC_OFFER_NEVER_SHOW_AGAIN, OnBnClickedNeverShowAgain)
    ON_BN_CLICKED(IDC_OFFER_BUY, OnOK)
    ON_BN_CLICKED(IDC_OFFER_UPGRADE, OnOK)
END_MESSAGE_MAP()

CDlgSpecialOffer::CDlgSpecialOffer(LONG offerId, CWnd* parent)
    : CDlgUpgradeOfferBase(TemplateOf(offerId), parent), m_offerId(offerId), m_rowIndex(FindSpecialOfferIndex(offerId))
{
    if (m_rowIndex < 0 || m_rowIndex >= GetSpecialOfferCount())
        return;
    m_row = SpecialOfferTable[m_rowIndex];
    if (m_row.neverShowAgainValue != nullptr)
        m_neverShowValueName = m_row.neverShowAgainValue;
    const AdvertisingPolicy policy = GetAdvertisingPolicy();
    if (policy)
        m_productName = policy.GetProductName();
    m_initResult = S_OK;
}

CDlgSpecialOffer::~CDlgSpecialOffer() = default;

INT_PTR CDlgSpecialOffer::DoModal()
{
    if (FAILED(m_initResult))
        return IDCANCEL;
    if (m_row.neverShowAgainAllowed && !m_neverShowValueName.IsEmpty() &&
        ReadRegistryDWORD(HKEY_CURRENT_USER, kNeverShowAgainKeyPath, m_neverShowValueName, 0) != 0)
        return IDCANCEL;
    return CDlgUpgradeOfferBase::DoModal();
}

void CDlgSpecialOffer::AddMissingFeature(const char* displayName)
{
    AddMissingFeatureName(FromThreadAnsi(displayName));
}

void CDlgSpecialOffer::AddMissingFeature(const AdvertisingEvent& event)
{
    AddMissingFeatureName(event.itemName);
}

void CDlgSpecialOffer::AddMissingFeatureName(const std::wstring& name)
{
    std::wstring list = m_missingFeatures.GetStdString();
    AppendMissingFeature(list, name);
    m_missingFeatures = std::move(list);
    ++m_missingFeatureCount;
}

CString CDlgSpecialOffer::ExpandOfferText(UINT textId, UINT alternativeId) const
{
    const OfferTextChoice choice = ChooseOfferText(textId, alternativeId, m_row.discount, CurrentUnixSeconds());
    CString text;
    LoadTranslatedString(text, choice.textId);
    return CString(ExpandOfferTextCore(text.GetStdString(), choice, m_row.discount, m_productName.GetStdString(),
                                       m_missingFeatures.GetStdString()));
}

void CDlgSpecialOffer::DoDataExchange(CDataExchange* dx)
{
    CDlgUpgradeOfferBase::DoDataExchange(dx);
}

BOOL CDlgSpecialOffer::OnInitDialog()
{
    TranslateWindowTree(this, nullptr);
    CDlgUpgradeOfferBase::OnInitDialog();
    if (!m_row.neverShowAgainAllowed)
    {
        if (CWnd* box = GetDlgItem(IDC_OFFER_NEVER_SHOW_AGAIN))
            box->ShowWindow(SW_HIDE);
    }
    SetDlgItemText(IDC_OFFER_TITLE, ExpandOfferText(m_row.title, 0));
    if (m_body.GetSafeHwnd() != nullptr)
        m_body.SetMarkupText(ExpandOfferText(m_row.body, m_row.bodyNoDiscount));
    const CString footer = ExpandOfferText(m_row.footer, 0);
    SetDlgItemText(IDC_OFFER_FOOTER, footer);
    if (m_row.caption != 0)
        SetWindowText(ExpandOfferText(m_row.caption, 0));
    FitFooter(footer);
    BringToFront();
    return TRUE;
}

void CDlgSpecialOffer::FitFooter(const CString& text)
{
    CWnd* footer = GetDlgItem(IDC_OFFER_FOOTER);
    if (footer == nullptr)
        return;
    RECT client = {};
    footer->GetClientRect(&client);
    RECT frame = {};
    footer->GetWindowRect(&frame);
    ScreenToClient(&frame);
    const int width = frame.right - frame.left;
    if (width <= 0)
        return;
    CDC measure;
    if (!measure.CreateCompatibleDC(nullptr))
        return;
    CFont* font = GetFooterFont();
    const CSelectObject selected(measure.GetSafeHdc(), font != nullptr ? font->GetSafeHandle() : nullptr);
    RECT extent = client;
    measure.DrawText(text, &extent, DT_CALCRECT | DT_SINGLELINE | DT_NOPREFIX);
    const int lines = (extent.right - extent.left) / width + 2;
    frame.top = frame.bottom - ((extent.bottom - extent.top) * lines + 2);
    footer->MoveWindow(&frame, TRUE);
}

void CDlgSpecialOffer::BringToFront()
{
    const HWND foreground = ::GetForegroundWindow();
    DWORD foregroundProcess = 0;
    const DWORD foregroundThread = ::GetWindowThreadProcessId(foreground, &foregroundProcess);
    if (foreground == nullptr || foregroundProcess == ::GetCurrentProcessId())
    {
        ::SetForegroundWindow(m_hWnd);
        TakeFocus();
        return;
    }
    const DWORD thisThread = ::GetCurrentThreadId();
    ::AttachThreadInput(thisThread, foregroundThread, TRUE);
    ::SetForegroundWindow(m_hWnd);
    TakeFocus();
    ::AttachThreadInput(thisThread, foregroundThread, FALSE);
}

void CDlgSpecialOffer::TakeFocus()
{
    // Activation has usually handed the focus to one of the dialog's controls already; taking it
    // back to the frame would only hand it straight back to that control.
    const HWND focus = ::GetFocus();
    if (focus != m_hWnd && !::IsChild(m_hWnd, focus))
        ::SetFocus(m_hWnd);
}

void CDlgSpecialOffer::OnBnClickedNeverShowAgain()
{
    if (m_neverShowValueName.IsEmpty())
        return;
    const DWORD checked = IsDlgButtonChecked(IDC_OFFER_NEVER_SHOW_AGAIN) == BST_CHECKED ? 1 : 0;
    WriteRegistryDWORD(HKEY_CURRENT_USER, kNeverShowAgainKeyPath, m_neverShowValueName, checked);
}

void CDlgSpecialOffer::OnOK()
{
    if ((m_row.flags & kOfferFlagBuyStartsUpgrade) != 0)
    {
        BuildUpgradeCommandLine();
        RunUpgradeProgram();
    }
    else
    {
        const std::wstring url = BuildSpecialOfferURL(m_row);
        OpenURL(url.c_str(), SW_SHOW, FALSE);
    }
    CDlgUpgradeOfferBase::OnOK();
}

void CDlgSpecialOffer::BuildUpgradeCommandLine()
{
    m_programPath = UpgradeProgramPath(ReadModuleFileName(AfxGetInstanceHandle()));
    m_commandLine = UpgradeCommandLine(m_programPath.GetStdString(), FromThreadAnsi(m_row.code));
}

void CDlgSpecialOffer::RunUpgradeProgram()
{
    if (m_programPath.IsEmpty())
        return;
    // The program opens on the host's own desktop, in the show state it chooses; a failed start is silent.
    StartDetachedProcess(m_programPath, m_commandLine.GetStdString(), STARTUPINFOW{});
}
