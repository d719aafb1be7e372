#include "presentation/DlgGenericAdverMessage.h"

#include "advertising/OpenUrlWin.h"
#include "advertising/RegistryValues.h"
#include "advertising/SpecialOfferTable.h"
#include "framework/DataExchange.h"
#include "framework/MessageMap.h"
#include "framework/String.h"
#include "application/ModuleLanguage.h"
#include "application/TranslatedStringWin.h"
#include "application/WindowTranslation.h"
#include "resources/resource.h"

#include <cstdint>

namespace {

/// The id of the message that the module itself never keeps away: the host remembers the tick.
constexpr std::int32_t kMobileAppMessageId = 2;

} // namespace

IMPLEMENT_DYNAMIC(CDlgGenericAdverMessage, CDlgVexoLicenseBase)

BEGIN_MESSAGE_MAP(CDlgGenericAdverMessage, CDlgVexoLicenseBase)
    ON_BN_CLICKED(IDC_MESSAGE_NEVER_SHOW_AGAIN, OnBnClickedNeverShowAgain)
    ON_BN_CLICKED(IDC_BUTTON_BUY_NOW, OnBnClickedBuyNow)
    ON_BN_CLICKED(IDC_BUTTON_INSTALL, OnBnClickedInstall)
    ON_BN_CLICKED(IDC_BUTTON_CANCEL, OnCancel)
END_MESSAGE_MAP()

CDlgGenericAdverMessage::CDlgGenericAdverMessage(long messageId, CWnd* parent)
    : CDlgVexoLicenseBase(IDD_GENERIC_ADVER_MESSAGE, parent),
      m_info(GetGenericAdverMessageInfo(static_cast<std::int32_t>(messageId)))
{
    m_bannerId = static_cast<std::uint16_t>(m_info.banner);
}

CDlgGenericAdverMessage::~CDlgGenericAdverMessage()
{
    if (m_info.id == kMobileAppMessageId && m_info.neverShowAgainValue != nullptr)
        WriteRegistryDWORD(HKEY_CURRENT_USER, kNeverShowAgainKeyPath, m_info.neverShowAgainValue, 0);
}

BOOL CDlgGenericAdverMessage::IsSuppressed() const noexcept
{
    if (m_info.id == -1)
        return TRUE;
    if (m_info.neverShowAgainValue == nullptr)
        return FALSE;
    return ReadRegistryDWORD(HKEY_CURRENT_USER, kNeverShowAgainKeyPath, m_info.neverShowAgainValue, 0) != 0;
}

INT_PTR CDlgGenericAdverMessage::DoModal()
{
    if (IsSuppressed())
        return IDCANCEL;
    return CDlgVexoLicenseBase::DoModal();
}

void CDlgGenericAdverMessage::DoDataExchange(CDataExchange* dx)
{
    CDlgVexoLicenseBase::DoDataExchange(dx);
    DDX_Control(dx, IDC_MESSAGE_BODY, m_richEdit);
}

BOOL CDlgGenericAdverMessage::OnInitDialog()
{
    TranslateWindowTree(this, nullptr);
    UpdateData(FALSE);
    ShowButtons();
    SetBoldTitles(this);
    CString text;
    if (LoadTranslatedString(text, m_info.title))
        SetWindowText(text);
    if (GetDlgItem(IDC_TITLE_1) != nullptr && LoadTranslatedString(text, m_info.header))
        SetDlgItemText(IDC_TITLE_1, text);
    if (m_richEdit.GetSafeHwnd() != nullptr)
    {
        m_richEdit.InitControl();
        CString body;
        LoadTranslatedString(body, m_info.text);
        m_richEdit.SetMarkupText(body);
    }
    if (m_info.neverShowAgainValue != nullptr)
    {
        if (CWnd* box = GetDlgItem(IDC_MESSAGE_NEVER_SHOW_AGAIN))
        {
            CheckDlgButton(IDC_MESSAGE_NEVER_SHOW_AGAIN, BST_UNCHECKED);
            box->ShowWindow(SW_SHOW);
        }
    }
    return CDlgVexoLicenseBase::OnInitDialog();
}

void CDlgGenericAdverMessage::ShowButtons()
{
    const struct {
        std::uint32_t bit;
        int id;
    } buttons[] = {{DlgButtonOK, IDC_BUTTON_OK},
                   {DlgButtonCancel, IDC_BUTTON_CANCEL},
                   {DlgButtonInstall, IDC_BUTTON_INSTALL},
                   {DlgButtonBuyNow, IDC_BUTTON_BUY_NOW}};
    for (const auto& button : buttons)
    {
        if (CWnd* control = GetDlgItem(button.id))
            control->ShowWindow((m_info.buttons & button.bit) != 0 ? SW_SHOW : SW_HIDE);
    }
}

void CDlgGenericAdverMessage::OnBnClickedNeverShowAgain()
{
    if (m_info.neverShowAgainValue == nullptr)
        return;
    const DWORD checked = IsDlgButtonChecked(IDC_MESSAGE_NEVER_SHOW_AGAIN) == BST_CHECKED ? 1 : 0;
    WriteRegistryDWORD(HKEY_CURRENT_USER, kNeverShowAgainKeyPath, m_info.neverShowAgainValue, checked);
}

void CDlgGenericAdverMessage::OnBnClickedBuyNow()
{
    if (m_info.webLinkTopic != 0)
    {
        const CString language(GetModuleLanguageCode());
        OpenWebLink(static_cast<long>(m_info.webLinkTopic), language);
    }
    EndDialog(DlgButtonBuyNow);
}

void CDlgGenericAdverMessage::OnBnClickedInstall()
{
    EndDialog(DlgButtonInstall);
}

// Ending with IDOK would tell the host 1, the Next flag, for a button the message does not have.
void CDlgGenericAdverMessage::OnOK() {}
