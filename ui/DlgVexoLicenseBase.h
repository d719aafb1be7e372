#pragma once

// CDlgVexoLicenseBase: the base of the module's branded dialogs. Paints a banner bitmap into the
// template's placeholder, turns the template's standard buttons into owner-drawn theme buttons
// with the glyphs of the button table, makes title controls bold and can put its buttons in one
// row from the right. A derived dialog gives the template and may change the banner id in its
// constructor.

#include "framework/Dialog.h"
#include "framework/GdiObject.h"
#include "ui/DlgButtonTable.h"
#include "ui/ThemeButton.h"

#include <cstdint>
#include <vector>

class CDlgVexoLicenseBase : public CDialog {
    DECLARE_DYNAMIC(CDlgVexoLicenseBase)
    DECLARE_MESSAGE_MAP()

public:
    /// A dialog of the template with the parent; banner 110, the table's buttons in ascending order.
    CDlgVexoLicenseBase(UINT templateId, CWnd* parent);
    ~CDlgVexoLicenseBase() override;

    /// Returns the button member of the flag, or null for any other value.
    CThemeButton* GetButtonByFlag(std::uint32_t flag) noexcept;
    /// Sets the shared bold font on the control, making it from this control's font the first time.
    void SetBoldFont(CWnd* control);
    /// SetBoldFont on the window's title controls 1002, 1003 and 1004 that exist.
    void SetBoldTitles(CWnd* window);
    /// Replaces the row's order (when flags is not null and count positive) and switches the custom
    /// row layout on; force lays the row out even when no buttons overlap.
    void SetButtonOrder(const std::uint32_t* flags, int count, BOOL force);
    /// A copy of the table row of the flag, or of the first row.
    DlgButtonInfo FindDlgButtonInfo(std::uint32_t flag) const noexcept;

protected:
    /// Binds each button member whose control the template has.
    void DoDataExchange(CDataExchange* dx) override;
    /// Binds the buttons, loads the banner, makes the bound buttons owner-drawn with their glyphs.
    BOOL OnInitDialog() override;

    /// Draws the banner into the placeholder after the default erase.
    BOOL OnEraseBkgnd(CDC* dc);
    void OnShowWindow(BOOL show, UINT status);
    /// Puts the bound buttons in one row from the right when they overlap or the layout is forced.
    void LayoutButtons();

    CThemeButton m_okButton;
    CThemeButton m_cancelButton;
    CThemeButton m_nextButton;
    CThemeButton m_backButton;
    CThemeButton m_buyNowButton;
    CThemeButton m_downloadButton;
    CThemeButton m_upgradeButton;
    CThemeButton m_installButton;
    CThemeButton m_closeButton;
    std::uint16_t m_bannerId;
    CBitmap m_banner;
    BOOL m_boldFontMade = FALSE;
    CFont m_boldFont;
    BOOL m_customLayout = FALSE;
    BOOL m_forceLayout = FALSE;
    std::vector<std::uint32_t> m_buttonOrder;
};
