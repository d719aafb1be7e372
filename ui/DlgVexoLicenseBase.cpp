#include "ui/DlgVexoLicenseBase.h"

#include "framework/DC.h"
#include "framework/DataExchange.h"
#include "framework/MessageMap.h"
#include "framework/ModuleState.h"
#include "resources/resource.h"
#include "ui/DlgButtonLayout.h"

#include <algorithm>

namespace {

// Assumed when the banner's size cannot be read.
constexpr int kDefaultBannerWidth = 194;
constexpr int kDefaultBannerHeight = 338;

LayoutRect ToLayout(const RECT& r) noexcept
{
    return {r.left, r.top, r.right, r.bottom};
}

} // namespace

IMPLEMENT_DYNAMIC(CDlgVexoLicenseBase, CDialog)

BEGIN_MESSAGE_MAP(CDlgVexoLicenseBase, CDialog)
    ON_WM_SYSCOMMAND()
    ON_WM_ERASEBKGND()
    ON_WM_SHOWWINDOW()
END_MESSAGE_MAP()

CDlgVexoLicenseBase::CDlgVexoLicenseBase(UINT templateId, CWnd* parent)
    : CDialog(templateId, parent), m_bannerId(IDB_BANNER_DEFAULT)
{
    const DlgButtonInfo* table = nullptr;
    int count = 0;
    GetDlgButtonTable(&table, &count);
    m_buttonOrder.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i)
        m_buttonOrder.push_back(table[i].flag);
    std::sort(m_buttonOrder.begin(), m_buttonOrder.end());
}

CDlgVexoLicenseBase::~CDlgVexoLicenseBase()
{
    m_banner.DeleteObject();
    m_boldFont.DeleteObject();
    m_buttonOrder.clear();
}

CThemeButton* CDlgVexoLicenseBase::GetButtonByFlag(std::uint32_t flag) noexcept
{
    switch (flag)
    {
    case DlgButtonNext:
        return &m_nextButton;
    case DlgButtonBack:
        return &m_backButton;
    case DlgButtonCancel:
        return &m_cancelButton;
    case DlgButtonBuyNow:
        return &m_buyNowButton;
    case DlgButtonDownload:
        return &m_downloadButton;
    case DlgButtonUpgrade:
        return &m_upgradeButton;
    case DlgButtonInstall:
        return &m_installButton;
    case DlgButtonOK:
        return &m_okButton;
    case DlgButtonClose:
        return &m_closeButton;
    default:
        return nullptr;
    }
}

void CDlgVexoLicenseBase::DoDataExchange(CDataExchange* dx)
{
    const struct {
        int id;
        CThemeButton& button;
    } buttons[] = {{IDC_BUTTON_OK, m_okButton},           {IDC_BUTTON_CANCEL, m_cancelButton},
                   {IDC_BUTTON_NEXT, m_nextButton},       {IDC_BUTTON_BACK, m_backButton},
                   {IDC_BUTTON_BUY_NOW, m_buyNowButton},  {IDC_BUTTON_DOWNLOAD, m_downloadButton},
                   {IDC_BUTTON_UPGRADE, m_upgradeButton}, {IDC_BUTTON_INSTALL, m_installButton},
                   {IDC_BUTTON_CLOSE, m_closeButton}};
    for (const auto& entry : buttons)
    {
        if (::GetDlgItem(m_hWnd, entry.id) != nullptr)
            DDX_Control(dx, entry.id, entry.button);
    }
}

BOOL CDlgVexoLicenseBase::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_banner.DeleteObject();
    const HANDLE banner =
        ::LoadImageW(AfxGetInstanceHandle(), MAKEINTRESOURCEW(m_bannerId), IMAGE_BITMAP, 0, 0, LR_DEFAULTSIZE);
    if (banner != nullptr)
        m_banner.Attach(banner);
    const DlgButtonInfo* table = nullptr;
    int count = 0;
    GetDlgButtonTable(&table, &count);
    for (int i = 0; i < count; ++i)
    {
        CThemeButton* button = GetButtonByFlag(table[i].flag);
        if (button == nullptr || button->GetSafeHwnd() == nullptr)
            continue;
        button->SendMessage(BM_SETSTYLE, BS_OWNERDRAW, TRUE);
        button->SetBitmaps(table[i].bitmapId, table[i].disabledBitmapId, kDlgButtonGlyphSize, kDlgButtonGlyphSize,
                           kDlgButtonGlyphMask);
    }
    return TRUE;
}

void CDlgVexoLicenseBase::SetBoldFont(CWnd* control)
{
    if (control == nullptr)
        return;
    if (!m_boldFontMade)
    {
        if (!m_boldFont.CreateWeightedCopy(control->GetFont(), FW_BOLD))
            return;
        m_boldFontMade = TRUE;
    }
    control->SetFont(&m_boldFont, TRUE);
}

void CDlgVexoLicenseBase::SetBoldTitles(CWnd* window)
{
    if (window == nullptr)
        return;
    for (const int id : {IDC_TITLE_1, IDC_TITLE_2, IDC_TITLE_3})
    {
        if (CWnd* title = window->GetDlgItem(id))
            SetBoldFont(title);
    }
}

void CDlgVexoLicenseBase::SetButtonOrder(const std::uint32_t* flags, int count, BOOL force)
{
    if (flags != nullptr && count > 0)
        m_buttonOrder.assign(flags, flags + count);
    m_customLayout = TRUE;
    m_forceLayout = force;
}

DlgButtonInfo CDlgVexoLicenseBase::FindDlgButtonInfo(std::uint32_t flag) const noexcept
{
    return FindDlgButtonRow(flag);
}

BOOL CDlgVexoLicenseBase::OnEraseBkgnd(CDC* dc)
{
    CDialog::OnEraseBkgnd(dc);
    CWnd* placeholder = GetDlgItem(IDC_BANNER);
    if (m_banner.GetSafeHandle() == nullptr || placeholder == nullptr)
        return TRUE;
    RECT place = {};
    placeholder->GetWindowRect(&place);
    ScreenToClient(&place);
    BITMAP size = {};
    if (!m_banner.GetBitmap(&size) || size.bmWidth <= 0 || size.bmHeight <= 0)
    {
        size.bmWidth = kDefaultBannerWidth;
        size.bmHeight = kDefaultBannerHeight;
    }
    CDC source;
    if (!source.CreateCompatibleDC(dc))
        return TRUE;
    const int placeHeight = place.bottom - place.top;
    // Scaled to the place's width, unscaled in height; only rows the bitmap has are read, and a
    // taller place shows white below the banner.
    const int rows = std::min(placeHeight, static_cast<int>(size.bmHeight));
    if (rows < placeHeight)
    {
        const RECT below = {place.left, place.top + rows, place.right, place.bottom};
        dc->FillSolidRect(&below, RGB(255, 255, 255));
    }
    const CSelectObject selected(source.GetSafeHdc(), m_banner.GetSafeHandle());
    const int previousMode = dc->SetStretchBltMode(HALFTONE);
    ::SetBrushOrgEx(dc->GetSafeHdc(), 0, 0, nullptr);
    dc->StretchBlt(place.left, place.top, place.right - place.left, rows, &source, 0, 0, size.bmWidth, rows, SRCCOPY);
    dc->SetStretchBltMode(previousMode);
    return TRUE;
}

void CDlgVexoLicenseBase::OnShowWindow(BOOL, UINT)
{
    Default();
    if (m_customLayout)
        LayoutButtons();
}

void CDlgVexoLicenseBase::LayoutButtons()
{
    std::vector<RowButton> candidates;
    std::vector<CThemeButton*> windows;
    for (const std::uint32_t flag : m_buttonOrder)
    {
        CThemeButton* button = GetButtonByFlag(flag);
        if (button == nullptr || button->GetSafeHwnd() == nullptr)
            continue;
        RECT frame = {};
        button->GetWindowRect(&frame);
        ScreenToClient(&frame);
        candidates.push_back({flag, ToLayout(frame)});
        windows.push_back(button);
    }
    if (!ButtonRowNeedsLayout(candidates, m_forceLayout != FALSE))
        return;
    RECT outer = {};
    GetWindowRect(&outer);
    ScreenToClient(&outer);
    std::vector<LayoutRect> rects;
    rects.reserve(candidates.size());
    for (const RowButton& candidate : candidates)
        rects.push_back(candidate.rect);
    const std::vector<std::optional<LayoutRect>> placed = PlaceButtonRow(rects, ToLayout(outer));
    for (std::size_t i = 0; i < placed.size(); ++i)
    {
        if (placed[i])
            windows[i]->MoveWindow(placed[i]->left, placed[i]->top, placed[i]->Width(), placed[i]->Height(), TRUE);
    }
}
