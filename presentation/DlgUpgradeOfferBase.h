#pragma once

// CDlgUpgradeOfferBase: the look every upgrade offer shares. A background picture over the upper
// part, a bold title, a small-print footer, a read-only mark-up body, theme buttons with glyphs,
// and statics drawn transparently in black over the picture. It knows nothing of offers.

#include "framework/Dialog.h"
#include "framework/GdiObject.h"
#include "presentation/OfferText.h"
#include "ui/LinkRichEdit.h"
#include "ui/ThemeButton.h"

#include <cstdint>
#include <vector>

class CDlgUpgradeOfferBase : public CDialog {
public:
    /// Prepares the dialog of the template (0: none) and loads the background picture.
    CDlgUpgradeOfferBase(UINT templateId, CWnd* parent);
    ~CDlgUpgradeOfferBase() override;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;

    /// Gives the control a bold copy of its font.
    void SetTitleFont(CWnd* control);
    /// Gives the control a thin 7-point copy of its font.
    void SetFooterFont(CWnd* control);
    /// Returns the footer font once it has been made, else null.
    CFont* GetFooterFont() noexcept { return m_footerFont.GetSafeHandle() != nullptr ? &m_footerFont : nullptr; }

    HBRUSH OnCtlColor(CDC* dc, CWnd* window, UINT kind);
    BOOL OnEraseBkgnd(CDC* dc);
    /// Returns the background resampled to width x height as 32-bit pixels, rows from the top, made
    /// at the first call for that size; null when it cannot be made.
    const std::uint32_t* GetScaledBackground(CDC* dc, int width, int height, const BITMAP& size);
    /// Resamples a background of 8-bit palette indices straight from its bits; empty for any other
    /// format or when it cannot be read.
    std::vector<std::uint32_t> ScalePaletteBackground(int width, int height);

    CThemeButton m_closeButton;
    CThemeButton m_buyButton;
    CThemeButton m_upgradeButton;
    CBitmap m_background;
    // The background at the size it was last drawn, made once per size.
    std::vector<std::uint32_t> m_scaledBackground;
    SIZE m_scaledSize = {};
    CLinkRichEdit m_body;
    // Each font is made once, from the first control it is set on.
    CFont m_titleFont;
    CFont m_footerFont;

    DECLARE_MESSAGE_MAP()
};
