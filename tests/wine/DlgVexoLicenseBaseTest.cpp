// The branded dialog base and the generic advert message dialog inside the test's process, on
// templates of the test's own: which buttons are bound and drawn with which glyphs, the banner as
// painted, the bold titles, the button row, and what the dialogs hold and give back.

#include "DlgVexoLicenseBaseIds.h"
#include "support/OfferDialogDriver.h"
#include "support/ThemeTestSupport.h"
#include "support/UserKeyFixture.h"

#include "framework/DllStartup.h"
#include "framework/GdiObject.h"
#include "framework/ModuleState.h"
#include "presentation/DlgGenericAdverMessage.h"
#include "resources/resource.h"
#include "ui/DlgVexoLicenseBase.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

using themetest::Canvas;

namespace {

// A branded dialog whose banner id and inner state the tests can set and read.
class TestDialog : public CDlgVexoLicenseBase {
public:
    explicit TestDialog(UINT templateId, std::uint16_t banner = IDB_BANNER_DEFAULT)
        : CDlgVexoLicenseBase(templateId, nullptr)
    {
        m_bannerId = banner;
    }
    ~TestDialog() override
    {
        if (m_hWnd != nullptr)
            DestroyWindow();
    }

    bool HasBanner() const { return m_banner.GetSafeHandle() != nullptr; }
    HFONT BoldFont() const { return m_boldFontMade ? static_cast<HFONT>(m_boldFont.GetSafeHandle()) : nullptr; }

    /// Where a control is, in client coordinates.
    RECT ClientRectOf(int id) const
    {
        RECT frame{};
        ::GetWindowRect(::GetDlgItem(m_hWnd, id), &frame);
        ::MapWindowPoints(nullptr, m_hWnd, reinterpret_cast<POINT*>(&frame), 2);
        return frame;
    }
    /// The outer window rectangle in client coordinates.
    RECT OuterRect() const
    {
        RECT outer{};
        ::GetWindowRect(m_hWnd, &outer);
        ::MapWindowPoints(nullptr, m_hWnd, reinterpret_cast<POINT*>(&outer), 2);
        return outer;
    }
};

/// What a button's DrawItem paints for an owner-draw state.
std::vector<std::uint32_t> Render(CThemeButton& button, UINT itemState)
{
    RECT client{};
    button.GetClientRect(&client);
    Canvas canvas(client.right, client.bottom);
    DRAWITEMSTRUCT item{};
    item.CtlType = ODT_BUTTON;
    item.CtlID = static_cast<UINT>(button.GetDlgCtrlID());
    item.itemAction = ODA_DRAWENTIRE;
    item.itemState = itemState;
    item.hwndItem = button.m_hWnd;
    item.hDC = canvas.dc();
    item.rcItem = client;
    button.DrawItem(&item);
    return canvas.Pixels();
}

class DlgVexoLicenseBase : public testreg::UserKeyFixture {
protected:
    void SetUp() override
    {
        UserKeyFixture::SetUp();
        ASSERT_TRUE(AfxWinInit(::GetModuleHandleW(nullptr)));
    }
};

} // namespace

TEST_F(DlgVexoLicenseBase, BindsAndDrawsOnlyTheTemplatesButtonsWithTheirGlyphs)
{
    TestDialog dialog(IDD_TEST_THREE_BUTTONS);
    ASSERT_TRUE(dialog.Create(IDD_TEST_THREE_BUTTONS));
    const struct {
        std::uint32_t flag;
        UINT bitmap, disabled;
    } bound[] = {{DlgButtonInstall, IDB_GLYPH_INSTALL, 0},
                 {DlgButtonBuyNow, IDB_GLYPH_BUY, 0},
                 {DlgButtonCancel, IDB_GLYPH_CANCEL, IDB_GLYPH_CANCEL_DISABLED}};
    for (const auto& b : bound)
    {
        SCOPED_TRACE("flag " + std::to_string(b.flag));
        CThemeButton* button = dialog.GetButtonByFlag(b.flag);
        ASSERT_NE(button, nullptr);
        ASSERT_NE(button->GetSafeHwnd(), nullptr) << "bound";
        EXPECT_EQ(button->GetStyle() & BS_TYPEMASK, static_cast<DWORD>(BS_OWNERDRAW));
        const auto shown = Render(*button, 0);
        const auto shownDisabled = Render(*button, ODS_DISABLED);
        // The same button with the expected glyphs set by hand draws the same pixels...
        button->SetBitmaps(b.bitmap, b.disabled, kDlgButtonGlyphSize, kDlgButtonGlyphSize, kDlgButtonGlyphMask);
        EXPECT_EQ(shown, Render(*button, 0));
        EXPECT_EQ(shownDisabled, Render(*button, ODS_DISABLED));
        // ...and without a glyph it draws others.
        button->SetBitmaps(0, 0, kDlgButtonGlyphSize, kDlgButtonGlyphSize, kDlgButtonGlyphMask);
        EXPECT_NE(shown, Render(*button, 0)) << "a glyph was drawn";
    }
    for (const std::uint32_t flag :
         {DlgButtonNext, DlgButtonBack, DlgButtonDownload, DlgButtonUpgrade, DlgButtonOK, DlgButtonClose})
    {
        ASSERT_NE(dialog.GetButtonByFlag(flag), nullptr);
        EXPECT_EQ(dialog.GetButtonByFlag(flag)->GetSafeHwnd(), nullptr) << "flag " << flag << " has no control";
    }
    EXPECT_EQ(dialog.GetButtonByFlag(0), nullptr);
    EXPECT_EQ(dialog.GetButtonByFlag(32), nullptr);
    EXPECT_EQ(dialog.GetButtonByFlag(DlgButtonInstall | DlgButtonCancel), nullptr);
}

TEST_F(DlgVexoLicenseBase, BannerFillsThePlaceholdersWidthAndKeepsItsRows)
{
    // The test banner is 20 x 40: blue rows 0-19, green rows 20-39.
    constexpr COLORREF kBlue = RGB(0, 0, 255), kGreen = RGB(0, 160, 0), kWhite = RGB(255, 255, 255);
    const struct {
        const char* what;
        std::uint16_t banner;
        SIZE place; // 0 x 0: the template has no placeholder
        POINT probe;
        bool expectColour;
        COLORREF colour;
    } cases[] = {
        {"scaled to a wider place", IDB_TEST_BANNER_BANDS, {60, 40}, {55, 5}, true, kBlue},
        {"unscaled in height", IDB_TEST_BANNER_BANDS, {60, 40}, {30, 30}, true, kGreen},
        {"a lower place shows the upper part", IDB_TEST_BANNER_BANDS, {60, 20}, {30, 18}, true, kBlue},
        {"white below the banner in a taller place", IDB_TEST_BANNER_BANDS, {60, 80}, {30, 60}, true, kWhite},
        {"white to the place's bottom row", IDB_TEST_BANNER_BANDS, {60, 80}, {59, 79}, true, kWhite},
        {"nothing outside the place", IDB_TEST_BANNER_BANDS, {60, 20}, {30, 30}, false, kBlue},
        {"no banner resource", IDB_TEST_MISSING, {60, 40}, {30, 5}, false, kBlue},
        {"no placeholder", IDB_TEST_BANNER_BANDS, {0, 0}, {5, 5}, false, kBlue},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        TestDialog dialog(IDD_TEST_BANNER, c.banner);
        ASSERT_TRUE(dialog.Create(IDD_TEST_BANNER));
        EXPECT_EQ(dialog.HasBanner(), c.banner != IDB_TEST_MISSING);
        HWND place = ::GetDlgItem(dialog.m_hWnd, IDC_BANNER);
        if (c.place.cx == 0)
            ::DestroyWindow(place);
        else
            ::MoveWindow(place, 0, 0, c.place.cx, c.place.cy, FALSE);
        RECT client{};
        dialog.GetClientRect(&client);
        Canvas canvas(client.right, client.bottom);
        canvas.Fill(RGB(1, 2, 3));
        ::SendMessageW(dialog.m_hWnd, WM_ERASEBKGND, reinterpret_cast<WPARAM>(canvas.dc()), 0);
        const COLORREF seen = canvas.At(c.probe.x, c.probe.y);
        if (c.expectColour)
        {
            EXPECT_EQ(seen, c.colour) << std::hex << seen;
        }
        else
        {
            EXPECT_NE(seen, c.colour) << std::hex << seen;
        }
    }
}

TEST_F(DlgVexoLicenseBase, BoldTitlesShareOneFontMadeFromTheFirstTitle)
{
    LOGFONTW large{};
    large.lfHeight = -20;
    lstrcpyW(large.lfFaceName, L"Tahoma");
    CFont source;
    ASSERT_TRUE(source.CreateFontIndirect(&large));
    const struct {
        const char* what;
        UINT templateId;
        int fontFrom;
        std::vector<int> titles;
    } cases[] = {
        {"only the second title", IDD_TEST_TITLE_3_ONLY, IDC_TITLE_2, {IDC_TITLE_2}},
        {"all three titles", IDD_TEST_TITLES, IDC_TITLE_1, {IDC_TITLE_1, IDC_TITLE_2, IDC_TITLE_3}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        TestDialog dialog(c.templateId);
        ASSERT_TRUE(dialog.Create(c.templateId));
        ::SendDlgItemMessageW(dialog.m_hWnd, c.fontFrom, WM_SETFONT, reinterpret_cast<WPARAM>(source.m_hObject), 0);
        dialog.SetBoldTitles(&dialog);
        ASSERT_NE(dialog.BoldFont(), nullptr);
        LOGFONTW made{};
        ::GetObjectW(dialog.BoldFont(), sizeof made, &made);
        EXPECT_EQ(made.lfWeight, FW_BOLD);
        EXPECT_EQ(made.lfHeight, -20) << "made from the first title's font";
        for (const int id : c.titles)
        {
            EXPECT_EQ(reinterpret_cast<HFONT>(::SendDlgItemMessageW(dialog.m_hWnd, id, WM_GETFONT, 0, 0)),
                      dialog.BoldFont())
                << "title " << id;
        }
    }
}

TEST_F(DlgVexoLicenseBase, ATitleWithoutAFontMakesNoBoldFont)
{
    TestDialog dialog(IDD_TEST_TITLES);
    ASSERT_TRUE(dialog.Create(IDD_TEST_TITLES));
    CWnd* first = dialog.GetDlgItem(IDC_TITLE_1);
    first->SendMessage(WM_SETFONT, 0, 0);
    dialog.SetBoldFont(first);
    EXPECT_EQ(dialog.BoldFont(), nullptr);
    dialog.SetBoldFont(dialog.GetDlgItem(IDC_TITLE_2));
    EXPECT_NE(dialog.BoldFont(), nullptr);
}

TEST_F(DlgVexoLicenseBase, ButtonRow)
{
    using Flags = std::vector<std::uint32_t>;
    const struct {
        const char* what;
        UINT templateId;
        bool customLayout;
        Flags order; // empty: the default order
        BOOL force;
        Flags placed; // from the right; the others stay where the template put them
    } cases[] = {
        {"default order, all overlapping",
         IDD_TEST_ALL_BUTTONS,
         true,
         {},
         FALSE,
         {DlgButtonNext, DlgButtonBack, DlgButtonCancel, DlgButtonBuyNow, DlgButtonDownload, DlgButtonUpgrade,
          DlgButtonInstall, DlgButtonOK, DlgButtonClose}},
        {"custom layout off", IDD_TEST_ALL_BUTTONS, false, {}, FALSE, {}},
        {"touching buttons do not move", IDD_TEST_TOUCHING, true, {}, FALSE, {}},
        {"forced, in the given order",
         IDD_TEST_TOUCHING,
         true,
         {DlgButtonBack, DlgButtonNext},
         TRUE,
         {DlgButtonBack, DlgButtonNext}},
        {"a button past the left edge stays", IDD_TEST_TOO_WIDE, true, {}, FALSE, {DlgButtonNext, DlgButtonCancel}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        TestDialog dialog(c.templateId);
        ASSERT_TRUE(dialog.Create(c.templateId));
        std::vector<std::pair<std::uint32_t, RECT>> before;
        for (std::uint32_t flag = 1; flag <= DlgButtonClose; flag <<= 1)
        {
            if (CThemeButton* button = dialog.GetButtonByFlag(flag); button != nullptr && button->m_hWnd != nullptr)
                before.emplace_back(flag, dialog.ClientRectOf(button->GetDlgCtrlID()));
        }
        if (c.customLayout)
            dialog.SetButtonOrder(c.order.empty() ? nullptr : c.order.data(), static_cast<int>(c.order.size()),
                                  c.force);
        dialog.ShowWindow(SW_SHOW);
        const RECT outer = dialog.OuterRect();
        LONG referenceLeft = outer.right - 10;
        for (const std::uint32_t flag : c.placed)
        {
            SCOPED_TRACE("flag " + std::to_string(flag));
            const RECT at = dialog.ClientRectOf(dialog.GetButtonByFlag(flag)->GetDlgCtrlID());
            EXPECT_EQ(at.right, referenceLeft - 11);
            EXPECT_EQ(at.bottom, outer.bottom - 13);
            referenceLeft = at.left;
        }
        for (const auto& [flag, rect] : before)
        {
            if (std::find(c.placed.begin(), c.placed.end(), flag) != c.placed.end())
                continue;
            const RECT at = dialog.ClientRectOf(dialog.GetButtonByFlag(flag)->GetDlgCtrlID());
            EXPECT_TRUE(::EqualRect(&at, &rect)) << "flag " << flag << " moved";
        }
        dialog.ShowWindow(SW_HIDE);
    }
}

TEST_F(DlgVexoLicenseBase, FindDlgButtonInfoAndTheRunTimeClasses)
{
    const TestDialog base(IDD_TEST_THREE_BUTTONS);
    EXPECT_EQ(base.FindDlgButtonInfo(DlgButtonInstall).controlId, 1023u);
    EXPECT_EQ(base.FindDlgButtonInfo(2048).flag, static_cast<std::uint32_t>(DlgButtonNext)) << "the first row";
    const CDlgGenericAdverMessage message(2, nullptr);
    EXPECT_STREQ(RUNTIME_CLASS(CDlgVexoLicenseBase)->m_lpszClassName, "CDlgVexoLicenseBase");
    EXPECT_STREQ(message.GetRuntimeClass()->m_lpszClassName, "CDlgGenericAdverMessage");
    EXPECT_EQ(message.GetRuntimeClass()->m_wSchema, 0xFFFFu);
    EXPECT_EQ(message.GetRuntimeClass()->CreateObject(), nullptr) << "not creatable by run-time class";
    EXPECT_TRUE(message.IsKindOf(RUNTIME_CLASS(CDlgVexoLicenseBase)));
    EXPECT_TRUE(message.IsKindOf(RUNTIME_CLASS(CDialog)));
}

TEST_F(DlgVexoLicenseBase, MessageWithoutItsTemplateGivesMinusOne)
{
    // A resource module without template 171.
    const HMODULE other = ::GetModuleHandleW(L"kernel32.dll");
    ASSERT_EQ(::FindResourceW(other, MAKEINTRESOURCEW(IDD_GENERIC_ADVER_MESSAGE), RT_DIALOG), nullptr);
    const HINSTANCE resources = AfxGetResourceHandle();
    AfxSetResourceHandle(other);
    {
        CDlgGenericAdverMessage dialog(2, nullptr);
        EXPECT_FALSE(dialog.IsSuppressed());
        EXPECT_EQ(dialog.DoModal(), -1);
    }
    AfxSetResourceHandle(resources);
}

// The banner, the bold font, the glyphs and the body are all given back when the dialog goes,
// however it was closed; each button ends it with its own result.
TEST_F(DlgVexoLicenseBase, NoGdiObjectIsLeftAfterTheMessageCloses)
{
    const struct {
        const char* how;
        offerui::Action action;
        INT_PTR result;
    } cases[] = {
        {"Install", [](HWND dialog) { offerui::Click(dialog, IDC_BUTTON_INSTALL); }, 256},
        {"Cancel", [](HWND dialog) { offerui::Click(dialog, IDC_BUTTON_CANCEL); }, IDCANCEL},
        {"close box", [](HWND dialog) { ::PostMessageW(dialog, WM_SYSCOMMAND, SC_CLOSE, 0); }, IDCANCEL},
        // Hidden for this message, but its handler still ends the dialog with its flag.
        {"Buy Now", [](HWND dialog) { offerui::Click(dialog, IDC_BUTTON_BUY_NOW); }, 8},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.how);
        const long before = framework::GetHeldGdiObjectCount();
        long whileShown = 0;
        bool bannerHeld = false;
        {
            CDlgGenericAdverMessage dialog(2, nullptr);
            offerui::Driver driver([&](HWND window) {
                whileShown = framework::GetHeldGdiObjectCount();
                bannerHeld = ::IsWindowVisible(::GetDlgItem(window, IDC_BANNER)) == FALSE;
                c.action(window);
            });
            EXPECT_EQ(dialog.DoModal(), c.result);
            EXPECT_TRUE(driver.Finish().shown);
        }
        EXPECT_TRUE(bannerHeld) << "the placeholder stays hidden";
        EXPECT_GT(whileShown, before) << "the dialog's banner and fonts are held while it shows";
        EXPECT_EQ(framework::GetHeldGdiObjectCount(), before);
    }
}
