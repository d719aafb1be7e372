/*
 * Tests the owner-drawn CThemeButton in real windows. ProbeButton exposes its inner flags and
 * hands DrawItem a record made by hand, so a test gets the picture for a chosen item state as a
 * pixel vector. Pictures are judged by counting the colours of the test images or by the box in
 * which two of them differ. ShownDialog tests talk directly to the buttons of a modeless dialog,
 * while most ThemeButtonDialog tests run DoModal with a script that posts input and then IDCANCEL.
 * The lifetime and thread tests check that the GDI object count and the back-end's user count
 * return to where they began.
 */
#include "support/ThemeTestSupport.h"
#include "theme_button/ThemeButtonIds.h"

#include "framework/DataExchange.h"
#include "framework/Dialog.h"
#include "framework/DllStartup.h"
#include "framework/GdiObject.h"
#include "framework/MessageMap.h"
#include "ui/ThemeApi.h"
#include "ui/ThemeButton.h"

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <thread>
#include <vector>

using themetest::Canvas;

namespace {

// The mask colour of most test bitmaps: it is given to the setters and must not turn up in a
// picture.
constexpr COLORREF kMagenta = RGB(255, 0, 255);
constexpr COLORREF kRed = RGB(255, 0, 0);
// The colours the tests look for in IDB_CHECK and IDB_CHECK_DISABLED. They are compared exactly,
// so a change to the bitmaps needs the same change here.
constexpr COLORREF kCheckGreen = RGB(46, 160, 67);
constexpr COLORREF kDisabledGrey = RGB(150, 150, 150);

// A theme button whose inner state the tests can read and set.
class ProbeButton : public CThemeButton {
public:
    using CThemeButton::CThemeButton;
    bool Hot() const { return m_hot != FALSE; }
    bool Default() const { return m_default != FALSE; }
    bool Themed() const { return m_themed != FALSE; }
    int ImageCount() const { return m_images.GetImageCount(); }
    // Sets the flag without touching the system's setting. It lasts until a WM_SYSCOLORCHANGE
    // makes the button read the real setting again.
    void SetHighContrast(bool on) { m_highContrast = on; }
    // Sets just the flag; the cursor stays where it is and no mouse message is handled.
    void MakeHot() { m_hot = TRUE; }

    /// What DrawItem paints for an owner-draw record state, as pixels of the client area.
    std::vector<std::uint32_t> Render(UINT itemState, Canvas* kept = nullptr)
    {
        RECT client{};
        GetClientRect(&client);
        Canvas local(client.right, client.bottom);
        // A canvas passed in receives the picture and stays with the caller, who can then ask for
        // single pixels. It has to cover the client area, as DrawItem is given the full client
        // rectangle.
        Canvas& canvas = kept != nullptr ? *kept : local;
        DRAWITEMSTRUCT item{};
        item.CtlType = ODT_BUTTON;
        item.CtlID = static_cast<UINT>(GetDlgCtrlID());
        item.itemAction = ODA_DRAWENTIRE;
        item.itemState = itemState;
        item.hwndItem = m_hWnd;
        item.hDC = canvas.dc();
        item.rcItem = client;
        // Called directly, without a paint message, so the window on the screen is not involved.
        // Focus and disabled looks come from itemState; hot, default and high contrast come from
        // the button's own members, which tests change between two renders.
        DrawItem(&item);
        return canvas.Pixels();
    }
};

// Five probe buttons bound to the controls of the dialog resource; the toggle alone is constructed
// as a toggle button. Each test drives it from outside, through the members or through the script.
class ButtonDialog : public CDialog {
public:
    ButtonDialog() : CDialog(IDD_THEME_BUTTONS), toggle(CThemeButton::kToggleButton) {}

    ProbeButton install;
    ProbeButton buy;
    ProbeButton toggle;
    ProbeButton plain;
    ProbeButton empty;
    // Clicks by control id. An entry appears with the first click, so the size of the map also
    // shows clicks from an unexpected button.
    std::map<UINT, int> clicks;
    std::function<void(ButtonDialog&)> script; // runs at the end of OnInitDialog

    void DoDataExchange(CDataExchange* dx) override
    {
        DDX_Control(dx, IDC_INSTALL, install);
        DDX_Control(dx, IDC_BUY, buy);
        DDX_Control(dx, IDC_TOGGLE, toggle);
        DDX_Control(dx, IDC_PLAIN, plain);
        DDX_Control(dx, IDC_EMPTY, empty);
    }
    BOOL OnInitDialog() override
    {
        // The base class goes first, because the script works with the buttons and needs them
        // attached to their controls.
        CDialog::OnInitDialog();
        if (script)
            script(*this);
        return FALSE; // the script sets the focus
    }

protected:
    void OnButton(UINT id) { ++clicks[id]; }
    DECLARE_MESSAGE_MAP()
};

// The range counts on the ids of the buttons being consecutive, with IDC_INSTALL the lowest and
// IDC_EMPTY the highest. A button outside it would not be counted.
BEGIN_MESSAGE_MAP(ButtonDialog, CDialog)
    ON_CONTROL_RANGE(BN_CLICKED, IDC_INSTALL, IDC_EMPTY, OnButton)
END_MESSAGE_MAP()

void Pump()
{
    // Handles what is queued for this thread and returns as soon as the queue is empty; it does
    // not wait for further messages.
    MSG msg;
    while (::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE))
    {
        ::TranslateMessage(&msg);
        ::DispatchMessageW(&msg);
    }
}

// A shown modeless dialog for the tests that talk to the buttons directly.
class ShownDialog : public ::testing::Test {
protected:
    // Creates, shows and paints the dialog, then empties the queue, so that messages left from
    // showing it do not disturb the test body.
    void SetUp() override
    {
        ASSERT_TRUE(AfxWinInit(::GetModuleHandleW(nullptr)));
        // Away from where the dialog comes up: a button under the cursor would turn hot by itself.
        ::SetCursorPos(1000, 700);
        ASSERT_TRUE(dialog.Create(IDD_THEME_BUTTONS));
        dialog.ShowWindow(SW_SHOW);
        dialog.UpdateWindow();
        Pump();
    }
    void TearDown() override
    {
        dialog.DestroyWindow();
        Pump();
    }

    // Moves the mouse over (or off) a button as the system would tell it.
    static void MouseAt(ProbeButton& button, POINT client, WPARAM keys = 0)
    {
        // The real cursor is moved along with the message, so code that asks for the cursor
        // position and code that reads the message agree. Sending the message means it has been
        // handled on return, and Hot() can be checked at once.
        POINT screen = client;
        ::ClientToScreen(button.m_hWnd, &screen);
        ::SetCursorPos(screen.x, screen.y);
        // Points outside the button work too: -20 is packed as the 16-bit value 0xFFEC and reads
        // as -20 again when taken as signed.
        button.SendMessage(WM_MOUSEMOVE, keys, MAKELPARAM(client.x, client.y));
    }
    static POINT Centre(ProbeButton& button)
    {
        RECT r{};
        button.GetClientRect(&r);
        return {r.right / 2, r.bottom / 2};
    }

    ButtonDialog dialog;
};

// The bounding box of the pixels in which two pictures differ.
RECT DifferenceBox(const std::vector<std::uint32_t>& a, const std::vector<std::uint32_t>& b, int width)
{
    // Starts inside out, so the first differing pixel sets all four sides; equal pictures leave it
    // that way. Right and bottom are exclusive: at width 100 a single difference at index 205 is x
    // = 5, y = 2 and gives {5, 2, 6, 3}.
    RECT box{INT_MAX, INT_MAX, -1, -1};
    for (std::size_t i = 0; i < a.size() && i < b.size(); ++i)
    {
        if (a[i] == b[i])
            continue;
        const int x = static_cast<int>(i) % width;
        const int y = static_cast<int>(i) / width;
        box.left = std::min<LONG>(box.left, x);
        box.top = std::min<LONG>(box.top, y);
        box.right = std::max<LONG>(box.right, x + 1);
        box.bottom = std::max<LONG>(box.bottom, y + 1);
    }
    return box;
}

int CountColour(const std::vector<std::uint32_t>& pixels, COLORREF colour)
{
    // The pixels hold red in the high colour byte, a COLORREF holds it in the low one.
    // kCheckGreen, RGB(46, 160, 67), is 0x0043A02E as a COLORREF and 0x002EA043 as a pixel.
    // Blended shades are not counted, as the values must be equal.
    const std::uint32_t p = (GetRValue(colour) << 16) | (GetGValue(colour) << 8) | GetBValue(colour);
    int count = 0;
    for (std::uint32_t q : pixels)
        count += q == p;
    return count;
}

// One image (and its disabled form) given to the button: what the setter answers, how many images stay.
struct ImageCase {
    const char* name;
    UINT image, disabled;
    // FALSE as soon as a requested image is missing, even if another one was loaded; the image
    // count tells the two apart.
    BOOL result;
    int images;
};

} // namespace

// ---- the class ----

TEST(ThemeButton, CarriesItsRunTimeClass)
{
    ProbeButton button;
    ASSERT_NE(button.GetRuntimeClass(), nullptr);
    // ProbeButton declares no run-time class of its own, so the name reported is that of its base.
    EXPECT_STREQ(button.GetRuntimeClass()->m_lpszClassName, "CThemeButton");
    EXPECT_TRUE(button.IsKindOf(RUNTIME_CLASS(CButton)));
}

// ---- images ----

TEST_F(ShownDialog, SetBitmapsReportsWhatItCouldLoad)
{
    // The normal image decides: without it nothing is kept, even when the disabled one exists. If
    // just the disabled one is missing, the result is FALSE but the normal image stays. A disabled
    // id of 0 means none was asked for and is no failure.
    const ImageCase cases[] = {
        {"bitmap", IDB_CHECK, 0, TRUE, 1},
        {"bitmap and disabled bitmap", IDB_CHECK, IDB_CHECK_DISABLED, TRUE, 2},
        {"no bitmap", 0, IDB_CHECK_DISABLED, FALSE, 0},
        {"missing bitmap", 999, IDB_CHECK_DISABLED, FALSE, 0},
        {"missing disabled bitmap", IDB_CHECK, 999, FALSE, 1},
    };
    for (const auto& c : cases)
    {
        dialog.install.SetBitmaps(IDB_ARROW, 0, 24, 24, kMagenta); // an old image that must go
        EXPECT_EQ(dialog.install.SetBitmaps(c.image, c.disabled, 24, 24, kMagenta), c.result) << c.name;
        EXPECT_EQ(dialog.install.ImageCount(), c.images) << c.name;
    }
    EXPECT_TRUE(dialog.install.SetBitmap(IDB_CHECK, 24, 24, kMagenta));
    EXPECT_EQ(dialog.install.ImageCount(), 1);
}

// Same rules as for bitmaps. No old image is set between the rows: the row before leaves two
// images, so the 0 after a missing icon also shows that they were dropped.
TEST_F(ShownDialog, SetIconsPicksTheIconsOfTheModule)
{
    const ImageCase cases[] = {
        {"icon", IDI_DOT, 0, TRUE, 1},
        {"icon twice", IDI_DOT, IDI_DOT, TRUE, 2},
        {"missing icon", 999, IDI_DOT, FALSE, 0},
        {"missing disabled icon", IDI_DOT, 999, FALSE, 1},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(dialog.install.SetIcons(c.image, c.disabled, 24, 24), c.result) << c.name;
        EXPECT_EQ(dialog.install.ImageCount(), c.images) << c.name;
    }
    EXPECT_TRUE(dialog.install.SetIcon(IDI_DOT, 24, 24));
    // Loading is not enough; the icon's blue must also appear in the picture.
    const auto pixels = dialog.install.Render(0);
    EXPECT_GT(CountColour(pixels, RGB(40, 110, 200)), 50) << "the icon is not drawn";
}

TEST_F(ShownDialog, ImagesAreDrawnWithTheirMaskColourTransparent)
{
    ASSERT_TRUE(dialog.install.SetBitmap(IDB_CHECK, 24, 24, kMagenta));
    // A second bitmap with another mask colour shows that the colour passed in is the one made
    // transparent, not a fixed magenta.
    ASSERT_TRUE(dialog.buy.SetBitmap(IDB_CROSS_RED_MASK, 24, 24, kRed));
    RECT client{};
    dialog.install.GetClientRect(&client);
    Canvas canvas(client.right, client.bottom);
    const auto install = dialog.install.Render(0, &canvas);
    EXPECT_EQ(CountColour(install, kMagenta), 0);
    // The image sits 4 pixels from the left edge, centred in height.
    EXPECT_EQ(canvas.At(4 + 12, (client.bottom - 24) / 2 + 3), kCheckGreen);
    EXPECT_EQ(CountColour(dialog.buy.Render(0), kRed), 0);
}

// One button has a separate disabled image and must show its grey. The other has a single image,
// which the effect must change so far that no pixel keeps the original green.
TEST_F(ShownDialog, DisabledLookUsesTheDisabledImageOrTheEffect)
{
    ASSERT_TRUE(dialog.install.SetBitmaps(IDB_CHECK, IDB_CHECK_DISABLED, 24, 24, kMagenta));
    ASSERT_TRUE(dialog.buy.SetBitmap(IDB_CHECK, 24, 24, kMagenta));
    const auto twoImages = dialog.install.Render(ODS_DISABLED);
    EXPECT_GT(CountColour(twoImages, kDisabledGrey), 100);
    EXPECT_EQ(CountColour(twoImages, kCheckGreen), 0);
    const auto effect = dialog.buy.Render(ODS_DISABLED);
    EXPECT_EQ(CountColour(effect, kCheckGreen), 0);
    // The same button when enabled does show green, so the zero above is the work of the effect
    // and not of a missing image.
    EXPECT_GT(CountColour(dialog.buy.Render(0), kCheckGreen), 100);
}

TEST_F(ShownDialog, ANewImageShowsAtTheNextPaint)
{
    // Each step replaces the image of a button that has been painted with the image before.
    constexpr COLORREF kArrowBlue = RGB(40, 110, 200);
    ProbeButton& button = dialog.install;
    ASSERT_TRUE(button.SetBitmap(IDB_CHECK, 24, 24, kMagenta));
    EXPECT_GT(CountColour(button.Render(0), kCheckGreen), 100);
    // The order matters: each step starts from the image the step before has left, and the gone
    // colour is one that a stale picture would still contain.
    const struct {
        const char* name;
        UINT image, disabled;
        UINT itemState;
        COLORREF shown, gone;
    } steps[] = {
        {"arrow for check", IDB_ARROW, 0, 0, kArrowBlue, kCheckGreen},
        {"check for arrow", IDB_CHECK, 0, 0, kCheckGreen, kArrowBlue},
        {"a disabled image added", IDB_CHECK, IDB_CHECK_DISABLED, ODS_DISABLED, kDisabledGrey, kCheckGreen},
        {"arrow alone, normal", IDB_ARROW, 0, 0, kArrowBlue, kDisabledGrey},
    };
    for (const auto& step : steps)
    {
        button.SetBitmaps(step.image, step.disabled, 24, 24, kMagenta);
        const auto pixels = button.Render(step.itemState);
        EXPECT_GT(CountColour(pixels, step.shown), 100) << step.name;
        EXPECT_EQ(CountColour(pixels, step.gone), 0) << step.name;
    }
    // The disabled look of a single image is the effect on it, not a disabled image from before.
    const auto effect = button.Render(ODS_DISABLED);
    // The arrow is the one image left, so neither its plain blue nor the grey of the earlier
    // disabled image may appear. Counts cannot be negative, so a sum of 0 means that both are 0.
    EXPECT_EQ(CountColour(effect, kArrowBlue) + CountColour(effect, kDisabledGrey), 0);
    button.SetBitmaps(0, 0, 24, 24, kMagenta);
    const auto none = button.Render(0);
    EXPECT_EQ(CountColour(none, kArrowBlue) + CountColour(none, kCheckGreen), 0) << "no image";
}

// When the text does not fit and may be hidden, the picture must be the same, pixel for pixel, as
// that of a button with an image and no text.
TEST_F(ShownDialog, CrampedTextIsLeftOutAndTheImageCentred)
{
    ProbeButton& button = dialog.install;
    ASSERT_TRUE(button.SetBitmap(IDB_CHECK, 24, 24, kMagenta));
    button.SetWindowText(L"A text far too wide for this button");
    button.SetHideCrampedText(TRUE);
    RECT client{};
    button.GetClientRect(&client);
    Canvas hidden(client.right, client.bottom);
    button.Render(0, &hidden);
    // This point lies on the check mark only if the image is centred in the button.
    EXPECT_EQ(hidden.At(client.right / 2, client.bottom / 2 - 8), kCheckGreen) << "the image is not centred";
    button.SetWindowText(L"");
    const auto imageOnly = button.Render(0);
    EXPECT_EQ(hidden.Pixels(), imageOnly) << "text was drawn beside the image";

    button.SetHideCrampedText(FALSE);
    button.SetWindowText(L"A text far too wide for this button");
    // With hiding switched off the long text is drawn again, so the equality above came from the
    // setting.
    EXPECT_NE(button.Render(0), imageOnly);
}

// ---- focus and access keys ----

TEST_F(ShownDialog, FocusRectangleSitsAQuarterOfTheShortSideInside)
{
    // The inset is a quarter of the shorter side, but at most 3. At 100 x 10 it is 10 / 4 = 2, so
    // the box runs from (2, 2) to (98, 8). At 100 x 40 a quarter would be 10, and 3 is used.
    const struct {
        int width, height, inset;
    } cases[] = {{100, 10, 2}, {100, 40, 3}};
    for (const auto& c : cases)
    {
        dialog.install.SetWindowPos(nullptr, 0, 0, c.width, c.height, SWP_NOMOVE | SWP_NOZORDER);
        const auto plain = dialog.install.Render(0);
        const auto focused = dialog.install.Render(ODS_FOCUS);
        // The focus rectangle is what differs between the two pictures, so their difference box is
        // its outline. The width passed is the window's, which fits because the button's client
        // area fills its window.
        const RECT box = DifferenceBox(plain, focused, c.width);
        EXPECT_EQ(box.left, c.inset) << c.width << " x " << c.height;
        EXPECT_EQ(box.top, c.inset) << c.width << " x " << c.height;
        EXPECT_EQ(box.right, c.width - c.inset) << c.width << " x " << c.height;
        EXPECT_EQ(box.bottom, c.height - c.inset) << c.width << " x " << c.height;
        EXPECT_EQ(dialog.install.Render(ODS_FOCUS | ODS_DISABLED), dialog.install.Render(ODS_DISABLED))
            << "a disabled button shows no focus";
    }
}

// The access key's underline is the only difference between "&Install" and "Install".
void ExpectAccessKeyUnderlined(ProbeButton& button, const char* look)
{
    // Leaves "Install" as the button's text. A failed assertion ends this helper but not the test
    // that called it.
    RECT client{};
    button.GetClientRect(&client);
    button.SetWindowText(L"&Install");
    const auto marked = button.Render(0);
    button.SetWindowText(L"Install");
    const auto bare = button.Render(0);
    // Has to come before the size checks: for equal pictures the box is inside out, its width and
    // height are negative, and both limits would be met.
    ASSERT_NE(marked, bare) << look << ": no underline";
    const RECT box = DifferenceBox(marked, bare, client.right);
    EXPECT_LE(box.bottom - box.top, 2) << look << ": more than an underline differs";
    EXPECT_LE(box.right - box.left, 8) << look << ": the underline is wider than the letter";
}

TEST_F(ShownDialog, AccessKeysAreUnderlinedThemedAndInHighContrast)
{
    ExpectAccessKeyUnderlined(dialog.install, "themed");
    // High contrast is tested for itself, as the button looks different there and must still mark
    // the access key.
    dialog.install.SetHighContrast(true);
    ExpectAccessKeyUnderlined(dialog.install, "high contrast");
}

// ---- high contrast ----

TEST_F(ShownDialog, HighContrastDrawsNoImageTracksNothingAndFallsBackToTheCaption)
{
    // In high contrast the button drops its image and does not turn hot under the mouse.
    ProbeButton& button = dialog.install;
    ASSERT_TRUE(button.SetBitmap(IDB_CHECK, 24, 24, kMagenta));
    button.SetHighContrast(true);
    EXPECT_EQ(CountColour(button.Render(0), kCheckGreen), 0);
    button.RedrawNow();
    MouseAt(button, Centre(button));
    EXPECT_FALSE(button.Hot());

    ProbeButton& empty = dialog.empty;
    empty.SetHighContrast(true);
    const auto blank = empty.Render(0);
    // Stands in when the window text is empty. The comparison below needs the string resource to
    // read "Caption"; once a window text is set, it must give the same picture.
    empty.SetCaptionStringId(IDS_EMPTY_CAPTION);
    const auto caption = empty.Render(0);
    EXPECT_NE(blank, caption) << "the caption string is not drawn";
    empty.SetWindowText(L"Caption");
    EXPECT_EQ(empty.Render(0), caption) << "the caption string is not the one drawn";

    // The system's setting is read again when the colours change (it is off here).
    button.SendMessage(WM_SYSCOLORCHANGE);
    EXPECT_GT(CountColour(button.Render(0), kCheckGreen), 100);
    // The system tells top-level windows only; the dialog hands it on to its buttons.
    button.SetHighContrast(true);
    dialog.SendMessage(WM_SYSCOLORCHANGE);
    EXPECT_GT(CountColour(button.Render(0), kCheckGreen), 100) << "the dialog kept the change from its buttons";
}

// ---- hot tracking ----

TEST_F(ShownDialog, TheMouseMakesAThemedButtonHotAndLeavingEndsIt)
{
    // Covers how a button turns hot and each way it must stop being so. A hot flag left behind
    // would keep the highlight on a button that the mouse has left.
    ProbeButton& button = dialog.install;
    button.RedrawNow();
    ASSERT_TRUE(button.Themed());
    const auto normal = button.Render(0);

    // The left button is already down when the mouse arrives, as in a drag that began somewhere
    // else.
    MouseAt(button, Centre(button), MK_LBUTTON);
    EXPECT_FALSE(button.Hot()) << "a press from elsewhere does not make it hot";
    MouseAt(button, Centre(button));
    EXPECT_TRUE(button.Hot());
    EXPECT_NE(button.Render(0), normal) << "the hot look is the normal look";
    // Sent by hand, so the test does not depend on when the system would report the mouse leaving.
    button.SendMessage(WM_MOUSELEAVE);
    EXPECT_FALSE(button.Hot());

    const struct {
        const char* name;
        std::function<void()> act;
    } endings[] = {
        {"cancel mode", [&] { button.SendMessage(WM_CANCELMODE); }},
        {"deactivation", [&] { button.SendMessage(WM_ACTIVATE, WA_INACTIVE); }},
        {"the mouse elsewhere",
         [&] {
             // The message still goes to this button, with a point outside its client area, so the
             // button has to notice that itself.
             MouseAt(button, {-20, -20});
         }},
        {"disabling", [&] { button.EnableWindow(FALSE); }},
    };
    for (const auto& e : endings)
    {
        // Undoes the "disabling" ending, so the rows can stand in any order; a disabled button
        // could not be made hot for the next one.
        button.EnableWindow(TRUE);
        MouseAt(button, Centre(button));
        ASSERT_TRUE(button.Hot()) << e.name;
        e.act();
        EXPECT_FALSE(button.Hot()) << e.name;
    }
}

TEST_F(ShownDialog, DisablingTheFocusedButtonMovesTheFocusOn)
{
    ::SetFocus(dialog.install.m_hWnd);
    ASSERT_EQ(::GetFocus(), dialog.install.m_hWnd);
    // A disabled window that kept the focus would leave the dialog deaf to the keyboard, so the
    // focus has to go on to another button.
    dialog.install.EnableWindow(FALSE);
    EXPECT_EQ(::GetFocus(), dialog.buy.m_hWnd);
}

// RedrawNow paints without an owner-draw request from the system, so the button must find out for
// itself that it has the focus. The test copies the pixels from the window and compares them with
// rendered ones.
TEST_F(ShownDialog, AnImmediatePaintKeepsTheFocusLook)
{
    ProbeButton& button = dialog.install;
    ::SetFocus(button.m_hWnd);
    Pump();
    button.RedrawNow();
    HDC dc = ::GetDC(button.m_hWnd);
    RECT client{};
    button.GetClientRect(&client);
    Canvas seen(client.right, client.bottom);
    ::BitBlt(seen.dc(), 0, 0, client.right, client.bottom, dc, 0, 0, SRCCOPY);
    ::ReleaseDC(button.m_hWnd, dc);
    // Where the focus rectangle lies, the screen shows it.
    const auto focused = button.Render(ODS_FOCUS);
    const auto unfocused = button.Render(0);
    const auto screen = seen.Pixels();
    // Counts the pixels compared. If the two renders were equal, the loop would check nothing and
    // pass, which the minimum after it prevents.
    int ring = 0;
    for (std::size_t i = 0; i < focused.size(); ++i)
    {
        // Where both renders agree, a pixel says nothing about the focus and is passed over.
        if (focused[i] == unfocused[i])
            continue;
        ++ring;
        EXPECT_EQ(screen[i], focused[i]) << "pixel " << i % client.right << "," << i / client.right;
    }
    EXPECT_GT(ring, 20);
}

// ---- the default button ----

TEST_F(ShownDialog, TheDefaultMovesWithTheFocusAndButtonsStayOwnerDrawn)
{
    ::SendMessageW(dialog.m_hWnd, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(dialog.install.m_hWnd), TRUE);
    // Lets the dialog finish moving the focus and the default before the flags are read.
    Pump();
    EXPECT_TRUE(dialog.install.Default());
    const auto asDefault = dialog.install.Render(0);
    ::SendMessageW(dialog.m_hWnd, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(dialog.buy.m_hWnd), TRUE);
    Pump();
    EXPECT_TRUE(dialog.buy.Default());
    EXPECT_FALSE(dialog.install.Default());
    EXPECT_NE(dialog.install.Render(0), asDefault) << "the look did not change";
    for (ProbeButton* button : {&dialog.install, &dialog.buy})
    {
        // The low four bits hold the button type, so BS_DEFPUSHBUTTON would replace BS_OWNERDRAW
        // and end the button's own painting. The default is therefore kept in the flag and told to
        // the dialog through WM_GETDLGCODE.
        EXPECT_EQ(button->GetStyle() & 0xF, static_cast<DWORD>(BS_OWNERDRAW));
        const UINT code = static_cast<UINT>(button->SendMessage(WM_GETDLGCODE));
        EXPECT_EQ((code & DLGC_DEFPUSHBUTTON) != 0, button->Default());
        EXPECT_EQ((code & DLGC_UNDEFPUSHBUTTON) != 0, !button->Default());
    }

    // SetDefault answers with the state before the call: FALSE here, then TRUE when the toggle
    // gives the default up again.
    EXPECT_FALSE(dialog.toggle.SetDefault(TRUE));
    // The id is in the low word of the answer; the high word tells whether there is a default at
    // all.
    EXPECT_EQ(LOWORD(dialog.GetDefID()), IDC_TOGGLE);
    EXPECT_TRUE(dialog.toggle.Default());
    EXPECT_TRUE(dialog.toggle.SetDefault(FALSE));
    EXPECT_FALSE(dialog.toggle.Default());
    // The buy button had the default earlier. FALSE shows that it lost it when the toggle became
    // the default.
    EXPECT_FALSE(dialog.buy.SetDefault(FALSE));
    EXPECT_EQ(LOWORD(dialog.GetDefID()), IDC_TOGGLE) << "giving up the default moved the dialog's default";
    EXPECT_FALSE(dialog.buy.Default());
}

// A plain button takes the new type into its style and its flag stays clear. An owner-drawn one
// does the reverse: the style stays and the request changes the flag.
TEST_F(ShownDialog, StyleRequestsToAButtonNotOwnerDrawnPassUnchanged)
{
    dialog.plain.SendMessage(BM_SETSTYLE, BS_DEFPUSHBUTTON, TRUE);
    EXPECT_EQ(dialog.plain.GetStyle() & 0xF, static_cast<DWORD>(BS_DEFPUSHBUTTON));
    EXPECT_FALSE(dialog.plain.Default());
    dialog.install.SendMessage(BM_SETSTYLE, BS_DEFPUSHBUTTON, TRUE);
    EXPECT_EQ(dialog.install.GetStyle() & 0xF, static_cast<DWORD>(BS_OWNERDRAW));
    EXPECT_TRUE(dialog.install.Default());
    dialog.install.SendMessage(BM_SETSTYLE, BS_PUSHBUTTON, TRUE);
    EXPECT_FALSE(dialog.install.Default());
}

// ---- keyboard and mouse, through the dialog's own loop ----

TEST(ThemeButtonDialog, EnterSpaceAndClicksReachTheParentOnce)
{
    // Each way of pressing must give exactly one BN_CLICKED, and a toggle must end up checked. Two
    // clicks from one press would show in the count, and on a toggle also as a check mark switched
    // on and off again.
    ASSERT_TRUE(AfxWinInit(::GetModuleHandleW(nullptr)));
    const struct {
        const char* name;
        UINT id;
        std::function<void(HWND button)> press;
        bool toggled;
    } cases[] = {
        {"Enter", IDC_INSTALL, [](HWND b) { ::PostMessageW(b, WM_KEYDOWN, VK_RETURN, 1); }, false},
        {"Enter on a toggle", IDC_TOGGLE, [](HWND b) { ::PostMessageW(b, WM_KEYDOWN, VK_RETURN, 1); }, true},
        {"Space", IDC_BUY,
         [](HWND b) {
             ::PostMessageW(b, WM_KEYDOWN, VK_SPACE, 0x00390001);
             ::PostMessageW(b, WM_KEYUP, VK_SPACE, 0xC0390001);
         },
         false},
        {"Space on a toggle", IDC_TOGGLE,
         [](HWND b) {
             ::PostMessageW(b, WM_KEYDOWN, VK_SPACE, 0x00390001);
             ::PostMessageW(b, WM_KEYUP, VK_SPACE, 0xC0390001);
         },
         true},
        {"click", IDC_INSTALL, [](HWND b) { ::PostMessageW(b, BM_CLICK, 0, 0); }, false},
        {"click on a toggle", IDC_TOGGLE, [](HWND b) { ::PostMessageW(b, BM_CLICK, 0, 0); }, true},
    };
    for (const auto& c : cases)
    {
        // A new dialog for each row, so the clicks and the toggle's check start from nothing.
        ButtonDialog dialog;
        // Runs before the modal loop and therefore posts instead of sending. Posted messages keep
        // their order, so the loop handles the press first and the closing IDCANCEL after it.
        dialog.script = [&](ButtonDialog& d) {
            HWND button = ::GetDlgItem(d.m_hWnd, static_cast<int>(c.id));
            ::SetFocus(button);
            c.press(button);
            ::PostMessageW(d.m_hWnd, WM_COMMAND, IDCANCEL, 0);
        };
        EXPECT_EQ(dialog.DoModal(), IDCANCEL) << c.name;
        EXPECT_EQ(dialog.clicks[c.id], 1) << c.name;
        // No other button of the range has reported a click.
        EXPECT_EQ(dialog.clicks.size(), 1u) << c.name;
        EXPECT_EQ(dialog.toggle.GetCheck(), c.toggled) << c.name;
    }
}

// Enter normally becomes a click for the parent. With no parent there is nobody to tell, and the
// key must still count as handled. Space is left to the ordinary processing.
TEST(ThemeButtonDialog, EnterWithoutAParentIsConsumed)
{
    ProbeButton button;
    ASSERT_TRUE(button.CreateEx(0, L"BUTTON", L"Alone", WS_POPUP | BS_OWNERDRAW, 0, 0, 80, 24, nullptr, nullptr));
    MSG msg{button.m_hWnd, WM_KEYDOWN, VK_RETURN, 1, 0, {}};
    EXPECT_TRUE(button.PreTranslateMessage(&msg));
    msg.wParam = VK_SPACE;
    EXPECT_FALSE(button.PreTranslateMessage(&msg));
    button.DestroyWindow();
}

// ---- lifetime ----

TEST(ThemeButtonDialog, ADialogOfButtonsLeavesNoGdiObjectBehind)
{
    // Takes the count before the dialog, while its images are in use, after its window has closed
    // and after its destruction. Calls that replace, disable and repaint are mixed in because each
    // could leave an object behind.
    ASSERT_TRUE(AfxWinInit(::GetModuleHandleW(nullptr)));
    const long before = framework::GetHeldGdiObjectCount();
    long during = 0;
    {
        ButtonDialog dialog;
        dialog.script = [&during](ButtonDialog& d) {
            d.install.SetBitmaps(IDB_CHECK, IDB_CHECK_DISABLED, 24, 24, kMagenta);
            d.buy.SetBitmap(IDB_ARROW, 24, 24, kMagenta);
            d.toggle.SetIcons(IDI_DOT, IDI_DOT, 24, 24);
            d.buy.SetBitmap(IDB_CHECK, 24, 24, kMagenta); // replaces the first list
            d.install.EnableWindow(FALSE);
            d.UpdateWindow();
            d.buy.MakeHot();
            d.buy.RedrawNow();
            d.toggle.RedrawNow();
            // Read inside the script, while the window and all images still exist; after DoModal
            // it would be too late.
            during = framework::GetHeldGdiObjectCount();
            ::PostMessageW(d.m_hWnd, WM_COMMAND, IDCANCEL, 0);
        };
        EXPECT_EQ(dialog.DoModal(), IDCANCEL);
        // One image list each for install, buy and toggle makes at least three more than before.
        EXPECT_GE(during, before + 3) << "the image lists are not counted";
        // The C++ objects still exist here, so the buttons must free their objects when their
        // window goes and not wait for the destructor. The check after the scope shows that the
        // destructors do not change the count again.
        EXPECT_EQ(framework::GetHeldGdiObjectCount(), before) << "the dialog's window is gone";
    }
    EXPECT_EQ(framework::GetHeldGdiObjectCount(), before);
    EXPECT_EQ(GetSharedThemeApiUserCount(), 0);
}

// Two threads make and drop buttons at the same time, so the shared back-end's user count rises
// and falls from both sides. At the end no user and no instance may be left.
TEST(ThemeButtonThreads, ButtonsOnTwoThreadsShareOneBackEnd)
{
    ASSERT_EQ(GetSharedThemeApiUserCount(), 0);
    std::atomic<int> failures{0};
    const auto run = [&] {
        // Each thread needs an owner of its own: a window gets its messages on the thread that
        // created it and can be destroyed only there.
        CWnd owner;
        if (!owner.CreateEx(0, nullptr, L"Owner", WS_POPUP, 0, 0, 200, 100, nullptr, nullptr))
        {
            ++failures;
            return;
        }
        for (int i = 0; i < 100; ++i)
        {
            auto button = std::make_unique<ProbeButton>();
            const RECT r{0, 0, 80, 24};
            if (!button->Create(L"Go", WS_CHILD | WS_VISIBLE | BS_OWNERDRAW, r, &owner, 1))
            {
                ++failures;
                break;
            }
            button->RedrawNow();
            // This thread's button is alive, so whatever the other thread does there must be an
            // instance and at least one user.
            if (GetSharedThemeApi() == nullptr || GetSharedThemeApiUserCount() < 1 || !button->Themed())
                ++failures;
        }
        owner.DestroyWindow();
    };
    // The threads only count their failures; the result is judged after both have ended.
    std::thread first(run);
    std::thread second(run);
    first.join();
    second.join();
    EXPECT_EQ(failures.load(), 0);
    EXPECT_EQ(GetSharedThemeApiUserCount(), 0);
    EXPECT_EQ(GetSharedThemeApi(), nullptr);
}

// ---- the classic look ----

TEST(ThemeButtonClassic, ButtonsInTheClassicLook)
{
    if (themetest::IsChild())
        GTEST_SKIP() << "parent only";
    themetest::ScopedClassicLook classic;
    ASSERT_TRUE(classic.HadStyle());
    // The button tests for the classic look run in a child started while the style is off, as in
    // the back-end tests.
    EXPECT_EQ(themetest::RunChild(L"--gtest_color=no --gtest_filter=ThemeButtonClassicChild.*"), 0);
}

class ThemeButtonClassicChild : public ShownDialog {
protected:
    // Skipping returns before the base class's SetUp, so no dialog is created in an ordinary run.
    void SetUp() override
    {
        if (!themetest::IsChild())
            GTEST_SKIP() << "runs in the child of ThemeButtonClassic";
        ShownDialog::SetUp();
    }
    void TearDown() override
    {
        // TearDown also runs after a skip in SetUp. The same condition keeps it from destroying a
        // dialog that was not created.
        if (themetest::IsChild())
            ShownDialog::TearDown();
    }
};

// Without a visual style the button still draws its image and marks its access key, but the mouse
// does not make it hot.
TEST_F(ThemeButtonClassicChild, PaintsClassicNeverHotAndUnderlinesAccessKeys)
{
    ProbeButton& button = dialog.install;
    ASSERT_TRUE(button.SetBitmap(IDB_CHECK, 24, 24, kMagenta));
    button.RedrawNow();
    EXPECT_FALSE(button.Themed());
    MouseAt(button, Centre(button));
    EXPECT_FALSE(button.Hot());
    EXPECT_GT(CountColour(button.Render(0), kCheckGreen), 100);
    // The classic default look: a black outline.
    RECT client{};
    button.GetClientRect(&client);
    // The button is owner-drawn, so this request sets its default flag and leaves its type alone.
    button.SendMessage(BM_SETSTYLE, BS_DEFPUSHBUTTON, TRUE);
    Canvas canvas(client.right, client.bottom);
    button.Render(0, &canvas);
    // The middle of the top row belongs to the outline, the same place that the classic drawer's
    // own test looks at.
    EXPECT_EQ(canvas.At(client.right / 2, 0), RGB(0, 0, 0));
    ExpectAccessKeyUnderlined(button, "classic");
}
