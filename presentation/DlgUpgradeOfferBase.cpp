#include "presentation/DlgUpgradeOfferBase.h"

#include "framework/DC.h"
#include "framework/DataExchange.h"
#include "framework/MessageMap.h"
#include "framework/ModuleState.h"
#include "presentation/PictureScaling.h"
#include "resources/resource.h"

#include <cstdint>
#include <new>
#include <vector>

namespace {

constexpr COLORREF kCloseGlyphKey = RGB(255, 0, 0);
constexpr COLORREF kGlyphKey = RGB(255, 0, 255);
constexpr int kGlyphSize = 24;
constexpr int kDefaultPictureWidth = 388;
constexpr int kDefaultPictureHeight = 301;

} // namespace

BEGIN_MESSAGE_MAP(CDlgUpgradeOfferBase, CDialog)
    ON_BN_CLICKED(IDC_OFFER_CLOSE, OnCancel)
    ON_WM_CTLCOLOR()
    ON_WM_ERASEBKGND()
END_MESSAGE_MAP()

CDlgUpgradeOfferBase::CDlgUpgradeOfferBase(UINT templateId, CWnd* parent) : CDialog(templateId, parent)
{
    // Kept in the resource's own format: its pixels are read straight from it for the scaling, and
    // a conversion to the screen's format at load would only be undone.
    const HANDLE picture = ::LoadImageW(AfxGetResourceHandle(), MAKEINTRESOURCEW(IDB_OFFER_BACKGROUND), IMAGE_BITMAP, 0,
                                        0, LR_DEFAULTSIZE | LR_CREATEDIBSECTION);
    if (picture != nullptr)
        m_background.Attach(picture);
}

CDlgUpgradeOfferBase::~CDlgUpgradeOfferBase() = default;

void CDlgUpgradeOfferBase::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_OFFER_BODY, m_body);
    // One base serves templates with different button sets: bind only the buttons there are.
    const struct {
        int id;
        CThemeButton& button;
    } buttons[] = {
        {IDC_OFFER_CLOSE, m_closeButton}, {IDC_OFFER_BUY, m_buyButton}, {IDC_OFFER_UPGRADE, m_upgradeButton}};
    for (const auto& entry : buttons)
    {
        if (::GetDlgItem(m_hWnd, entry.id) != nullptr)
            DDX_Control(dx, entry.id, entry.button);
    }
}

BOOL CDlgUpgradeOfferBase::OnInitDialog()
{
    CDialog::OnInitDialog();
    if (CWnd* title = GetDlgItem(IDC_OFFER_TITLE))
        SetTitleFont(title);
    if (CWnd* footer = GetDlgItem(IDC_OFFER_FOOTER))
        SetFooterFont(footer);
    m_body.InitControl();
    const struct {
        CThemeButton& button;
        UINT bitmap;
        COLORREF key;
    } glyphs[] = {{m_closeButton, IDB_GLYPH_CLOSE, kCloseGlyphKey},
                  {m_buyButton, IDB_GLYPH_BUY, kGlyphKey},
                  {m_upgradeButton, IDB_GLYPH_UPGRADE, kGlyphKey}};
    for (const auto& glyph : glyphs)
    {
        if (glyph.button.GetSafeHwnd() != nullptr)
            glyph.button.SetBitmap(glyph.bitmap, kGlyphSize, kGlyphSize, glyph.key);
    }
    return TRUE;
}

void CDlgUpgradeOfferBase::SetTitleFont(CWnd* control)
{
    if (m_titleFont.GetSafeHandle() == nullptr && !m_titleFont.CreateWeightedCopy(control->GetFont(), FW_BOLD))
        return;
    control->SetFont(&m_titleFont, TRUE);
}

void CDlgUpgradeOfferBase::SetFooterFont(CWnd* control)
{
    if (m_footerFont.GetSafeHandle() == nullptr)
    {
        CFont* current = control->GetFont();
        LOGFONTW description = {};
        if (current != nullptr && current->GetLogFont(&description))
        {
            CDC screen;
            screen.CreateCompatibleDC(nullptr);
            description.lfHeight = FooterFontHeight(screen.GetDeviceCaps(LOGPIXELSY));
            description.lfWeight = FW_THIN;
            m_footerFont.CreateFontIndirect(&description);
        }
    }
    if (m_footerFont.GetSafeHandle() != nullptr)
        control->SetFont(&m_footerFont, TRUE);
}

HBRUSH CDlgUpgradeOfferBase::OnCtlColor(CDC* dc, CWnd* window, UINT kind)
{
    // The check box sits on the plain band below the picture and keeps the system's look.
    const bool overPicture = (kind == CTLCOLOR_BTN || kind == CTLCOLOR_STATIC) && window != nullptr &&
                             window->GetDlgCtrlID() != IDC_OFFER_NEVER_SHOW_AGAIN;
    if (!overPicture)
        return CDialog::OnCtlColor(dc, window, kind);
    dc->SetBkMode(TRANSPARENT);
    dc->SetTextColor(RGB(0, 0, 0));
    return static_cast<HBRUSH>(::GetStockObject(NULL_BRUSH));
}

BOOL CDlgUpgradeOfferBase::OnEraseBkgnd(CDC* dc)
{
    if (m_background.GetSafeHandle() == nullptr)
        return CDialog::OnEraseBkgnd(dc);
    RECT client = {};
    GetClientRect(&client);
    BITMAP size = {};
    if (!m_background.GetBitmap(&size) || size.bmWidth <= 0 || size.bmHeight <= 0)
    {
        size.bmWidth = kDefaultPictureWidth;
        size.bmHeight = kDefaultPictureHeight;
    }
    const OfferPictureSize picture = OfferPictureFor(client.right, client.bottom, size.bmWidth, size.bmHeight);
    dc->FillSolidRect(&client, RGB(255, 255, 255));
    const RECT band = {0, picture.height, client.right, client.bottom};
    dc->FillSolidRect(&band, ::GetSysColor(COLOR_BTNFACE));

    // The picture is scaled once per size and then copied: a stretch at every erase cost most of the
    // dialog's showing.
    const bool ownSize = picture.width == size.bmWidth && picture.height == size.bmHeight;
    if (const std::uint32_t* scaled = ownSize ? nullptr : GetScaledBackground(dc, picture.width, picture.height, size))
    {
        const BITMAPINFO info = {
            {sizeof(BITMAPINFOHEADER), picture.width, -picture.height, 1, 32, BI_RGB, 0, 0, 0, 0, 0}, {}};
        ::SetDIBitsToDevice(dc->GetSafeHdc(), 0, 0, static_cast<DWORD>(picture.width),
                            static_cast<DWORD>(picture.height), 0, 0, 0, static_cast<UINT>(picture.height), scaled,
                            &info, DIB_RGB_COLORS);
        return TRUE;
    }
    CDC source;
    if (!source.CreateCompatibleDC(dc))
        return TRUE;
    const CSelectObject selected(source.GetSafeHdc(), m_background.GetSafeHandle());
    if (ownSize)
    {
        dc->BitBlt(0, 0, picture.width, picture.height, &source, 0, 0, SRCCOPY);
        return TRUE;
    }
    const int previousMode = dc->SetStretchBltMode(HALFTONE);
    ::SetBrushOrgEx(dc->GetSafeHdc(), 0, 0, nullptr);
    dc->StretchBlt(0, 0, picture.width, picture.height, &source, 0, 0, size.bmWidth, size.bmHeight, SRCCOPY);
    dc->SetStretchBltMode(previousMode);
    return TRUE;
}

const std::uint32_t* CDlgUpgradeOfferBase::GetScaledBackground(CDC* dc, int width, int height, const BITMAP& size)
{
    if (!m_scaledBackground.empty() && m_scaledSize.cx == width && m_scaledSize.cy == height)
        return m_scaledBackground.data();
    m_scaledBackground.clear();
    if (width <= 0 || height <= 0)
        return nullptr;
    try
    {
        // Resampled here: the platform's halftone stretch of the same picture took most of the
        // dialog's first showing. Kept as pixels and copied to the screen as they are: a bitmap
        // object of them would only be another copy.
        m_scaledBackground = ScalePaletteBackground(width, height);
        if (m_scaledBackground.empty())
        {
            // Any other format is read whole at 32 bits, rows from the top.
            BITMAPINFO info = {};
            info.bmiHeader = {sizeof(BITMAPINFOHEADER), size.bmWidth, -size.bmHeight, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
            std::vector<std::uint32_t> pixels(static_cast<std::size_t>(size.bmWidth) *
                                              static_cast<std::size_t>(size.bmHeight));
            if (::GetDIBits(dc->GetSafeHdc(), m_background, 0, static_cast<UINT>(size.bmHeight), pixels.data(), &info,
                            DIB_RGB_COLORS) != size.bmHeight)
                return nullptr;
            m_scaledBackground = ScalePicture(pixels, size.bmWidth, size.bmHeight, width, height);
        }
    }
    catch (const std::bad_alloc&)
    {
        return nullptr;
    }
    if (m_scaledBackground.empty())
        return nullptr;
    m_scaledSize = {width, height};
    return m_scaledBackground.data();
}

std::vector<std::uint32_t> CDlgUpgradeOfferBase::ScalePaletteBackground(int width, int height)
{
    DIBSECTION dib = {};
    if (::GetObjectW(m_background, sizeof dib, &dib) != sizeof dib || dib.dsBm.bmBits == nullptr ||
        dib.dsBmih.biBitCount != 8 || dib.dsBm.bmWidth <= 0 || dib.dsBm.bmHeight <= 0)
        return {};
    RGBQUAD colors[256] = {};
    UINT count = 0;
    CDC memory;
    if (memory.CreateCompatibleDC(nullptr))
    {
        const CSelectObject selected(memory.GetSafeHdc(), m_background.GetSafeHandle());
        count = ::GetDIBColorTable(memory.GetSafeHdc(), 0, 256, colors);
    }
    if (count == 0)
        return {};
    // Pixels as GetDIBits gives them at 32 bits (0x00RRGGBB); an index past the table reads as black.
    std::uint32_t palette[256] = {};
    for (UINT i = 0; i < count; ++i)
        palette[i] = (static_cast<std::uint32_t>(colors[i].rgbRed) << 16) |
                     (static_cast<std::uint32_t>(colors[i].rgbGreen) << 8) | colors[i].rgbBlue;
    const int sourceWidth = dib.dsBm.bmWidth;
    const int sourceHeight = dib.dsBm.bmHeight;
    const bool bottomUp = dib.dsBmih.biHeight > 0;
    const auto stride = static_cast<std::size_t>(dib.dsBm.bmWidthBytes);
    const auto* bits = static_cast<const unsigned char*>(dib.dsBm.bmBits);
    return ScalePictureRows(
        [&](int y, std::uint32_t* row) {
            const unsigned char* indices =
                bits + stride * static_cast<std::size_t>(bottomUp ? sourceHeight - 1 - y : y);
            for (int x = 0; x < sourceWidth; ++x)
                row[x] = palette[indices[x]];
        },
        sourceWidth, sourceHeight, width, height);
}
