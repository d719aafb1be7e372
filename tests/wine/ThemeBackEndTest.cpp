/*
 * Checks the theme drawers by painting into canvases and comparing pixels. Pictures come from the
 * drawers under test and from uxtheme.dll called directly through Library(), so a themed drawer
 * can be held against what the library itself paints. Behaviour without an entry point is produced
 * by copying the UxThemeEntries table and clearing or replacing pointers in the copy. The classic
 * look of a session needs two processes: ClassicLook switches the style off and starts the
 * ClassicLookChild tests by filter. The SharedThemeApi tests expect a user count of 0 at their
 * start and leave it at 0. Code page conversions are tested at the end.
 */
#include "support/ThemeTestSupport.h"

#include "ui/ClassicTheme.h"
#include "ui/ThemeApi.h"
#include "ui/ThemeTables.h"
#include "ui/UxTheme.h"
#include "ui/WideStringWin.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <memory>
#include <thread>
#include <vector>

using themetest::Canvas;
using themetest::TestWindow;

namespace {

// The colour of an untouched canvas, so CountNot(kWhite) is the number of pixels that something
// has drawn on.
constexpr COLORREF kWhite = RGB(255, 255, 255);

// Gives null when CreateThemeApi made some other kind of back-end; the local pointer still owns
// that object then and deletes it on return.
std::unique_ptr<CUxThemeApi> LoadUxThemeApi()
{
    std::unique_ptr<CThemeApi> api = CreateThemeApi();
    auto* ux = dynamic_cast<CUxThemeApi*>(api.get());
    if (ux == nullptr)
        return nullptr;
    // Ownership moves to the pointer of the derived type on the next line. Without the release
    // both pointers would delete the same object.
    static_cast<void>(api.release());
    return std::unique_ptr<CUxThemeApi>(ux);
}

// The library's own entry points for driving it directly, next to the drawers.
const UxThemeEntries& Library()
{
    // Looked up once, at the first call. The reference taken by LoadLibraryW is not given back
    // here, so the library stays loaded and the stored pointers stay valid.
    static const UxThemeEntries entries = LookUpUxThemeEntries(::LoadLibraryW(L"uxtheme.dll"));
    return entries;
}

// What the library draws for a part and state, as pixels.
std::vector<std::uint32_t> LibraryBackground(HTHEME theme, int part, int state)
{
    Canvas canvas(60, 24);
    const RECT r = canvas.rect();
    Library().drawThemeBackground(theme, canvas.dc(), part, state, &r, &r);
    return canvas.Pixels();
}

// The canvas has the same 60 x 24 size as in LibraryBackground, so the two pixel vectors can be
// compared as a whole. The state is a draw state of the drawers here, not a state number of the
// library.
std::vector<std::uint32_t> DrawerBackground(CThemeDrawer& drawer, int drawState)
{
    Canvas canvas(60, 24);
    const RECT r = canvas.rect();
    drawer.PaintBackground(canvas.dc(), drawState, &r, &r);
    return canvas.Pixels();
}

// Closes through Library() and not through a test's own table, so a handle held by a test does not
// show up in g_closed.
struct HThemeCloser {
    void operator()(HTHEME theme) const { Library().closeThemeData(theme); }
};
using UniqueTheme = std::unique_ptr<std::remove_pointer_t<HTHEME>, HThemeCloser>;

// An image list of 16 x 16 images, each filled with one colour.
HIMAGELIST SolidImages(std::initializer_list<COLORREF> colours)
{
    // Starts with room for two images and grows by one. The caller owns the list and has to
    // destroy it.
    HIMAGELIST list = ImageList_Create(16, 16, ILC_COLOR32 | ILC_MASK, 2, 1);
    for (COLORREF colour : colours)
    {
        Canvas image(16, 16);
        image.Fill(colour);
        // Made from the canvas's DC: a new memory DC holds a monochrome bitmap, and a bitmap made
        // compatible with it would be monochrome too.
        HBITMAP bitmap = ::CreateCompatibleBitmap(image.dc(), 16, 16);
        HDC copy = ::CreateCompatibleDC(image.dc());
        HGDIOBJ old = ::SelectObject(copy, bitmap);
        ::BitBlt(copy, 0, 0, 16, 16, image.dc(), 0, 0, SRCCOPY);
        ::SelectObject(copy, old);
        ::DeleteDC(copy);
        // The bitmap has been taken out of its DC by now, as the image list needs it unselected.
        // Magenta is the mask, so an image of exactly that colour would be fully transparent. The
        // list keeps its own copy, which is why the bitmap can be deleted next.
        ImageList_AddMasked(list, bitmap, RGB(255, 0, 255));
        ::DeleteObject(bitmap);
    }
    return list;
}

} // namespace

// ---- the library-backed back-end ----

TEST(UxThemeApi, TheLibraryLoadsWithItsEntryPointsAndStylesAreActive)
{
    const auto api = LoadUxThemeApi();
    ASSERT_NE(api, nullptr) << "the visual-styles library did not load";
    const UxThemeEntries& e = api->Entries();
    EXPECT_NE(e.drawThemeParentBackground, nullptr);
    EXPECT_NE(e.openThemeData, nullptr);
    EXPECT_NE(e.enableTheming, nullptr);
    EXPECT_NE(e.getWindowTheme, nullptr);
    EXPECT_NE(e.drawThemeBackground, nullptr);
    EXPECT_NE(e.drawThemeText, nullptr);
    EXPECT_NE(e.drawThemeIcon, nullptr);
    EXPECT_NE(e.drawThemeEdge, nullptr);
    EXPECT_NE(e.isAppThemed, nullptr);
    EXPECT_NE(e.isThemeActive, nullptr);
    EXPECT_TRUE(api->IsThemingActive());
}

// Each row gives a table, a window and a class id, and the drawer that must result. A theme
// already on the window is enough, even for class 99 or without OpenThemeData; otherwise the class
// must be known and OpenThemeData present. Without IsThemeActive a window gets the classic drawer,
// while the row with no window still gets a themed one.
TEST(UxThemeApi, DrawerChoiceFollowsWindowEntriesAndClassTable)
{
    const UxThemeEntries all = LookUpUxThemeEntries(::LoadLibraryW(L"uxtheme.dll"));
    // Each variant is a full copy that loses one pointer, so a different result in its rows comes
    // from that entry alone.
    UxThemeEntries noWindowTheme = all;
    noWindowTheme.getWindowTheme = nullptr;
    UxThemeEntries noOpen = all;
    noOpen.openThemeData = nullptr;
    UxThemeEntries noActiveQuery = all;
    noActiveQuery.isThemeActive = nullptr;

    TestWindow plain; // a button of the classic control library: no theme of its own
    TestWindow themed;
    ASSERT_NE(plain.get(), nullptr);
    // Opening a theme for a window also makes it the one GetWindowTheme reports, which the second
    // assertion below confirms. The "window theme" rows rest on it. The handle is declared after
    // the window and is therefore closed before the window goes.
    UniqueTheme own(Library().openThemeData(themed.get(), L"Button"));
    ASSERT_NE(own, nullptr);
    ASSERT_EQ(Library().getWindowTheme(themed.get()), own.get());

    const struct {
        const char* name;
        const UxThemeEntries* entries;
        HWND window;
        int classId;
        bool themedDrawer;
        // Compared only when a themed drawer comes back. The 0 in the classic rows is a filler,
        // but the 0 for class 99 on the themed window is checked: that drawer has a theme and no
        // part from the class table.
        int part;
    } cases[] = {
        {"push button", &all, plain.get(), kThemeClassPushButton, true, 1},
        {"caption close", &all, plain.get(), kThemeClassCaptionClose, true, 20},
        {"toolbar", &all, plain.get(), kThemeClassToolbarButton, true, 1},
        {"unknown class, window without theme", &all, plain.get(), 99, false, 0},
        {"unknown class, window with theme", &all, themed.get(), 99, true, 0},
        {"no window", &all, nullptr, kThemeClassPushButton, true, 1},
        {"no window, unknown class", &all, nullptr, 99, false, 0},
        {"no GetWindowTheme", &noWindowTheme, plain.get(), kThemeClassPushButton, true, 1},
        {"no GetWindowTheme, unknown class", &noWindowTheme, themed.get(), 99, false, 0},
        {"no OpenThemeData", &noOpen, plain.get(), kThemeClassPushButton, false, 0},
        {"no OpenThemeData, window theme", &noOpen, themed.get(), kThemeClassPushButton, true, 1},
        {"no IsThemeActive: not active", &noActiveQuery, themed.get(), kThemeClassPushButton, false, 0},
        {"no IsThemeActive, no window", &noActiveQuery, nullptr, kThemeClassPushButton, true, 1},
    };
    for (const auto& c : cases)
    {
        CUxThemeApi api(nullptr, *c.entries);
        const std::unique_ptr<CThemeDrawer> drawer = api.CreateDrawer(c.window, c.classId);
        ASSERT_NE(drawer, nullptr) << c.name;
        EXPECT_EQ(drawer->IsThemed(c.window) != FALSE, c.themedDrawer) << c.name;
        // The type of the drawer is checked apart from its IsThemed answer, so a themed drawer
        // that merely denies being themed would still fail a classic row.
        if (auto* ux = dynamic_cast<CUxThemeDrawer*>(drawer.get()))
        {
            EXPECT_TRUE(c.themedDrawer) << c.name;
            EXPECT_EQ(ux->GetPartId(), c.part) << c.name;
            // For the other windows the drawer has to open a handle of its own, whose value the
            // test cannot know.
            if (c.window == themed.get())
            {
                EXPECT_EQ(ux->GetTheme(), own.get()) << c.name << ": the window's own handle is reused";
            }
        }
        else
        {
            auto* classic = dynamic_cast<CClassicThemeDrawer*>(drawer.get());
            ASSERT_NE(classic, nullptr) << c.name;
            EXPECT_EQ(classic->GetClassId(), c.classId) << c.name;
        }
    }
}

TEST(UxThemeApi, PaintingLeavesNoThemeOnTheWindow)
{
    const auto api = LoadUxThemeApi();
    ASSERT_NE(api, nullptr);
    TestWindow window;
    {
        const auto drawer = api->CreateDrawer(window.get(), kThemeClassPushButton);
        ASSERT_TRUE(drawer->IsThemed(window.get()));
        Canvas canvas(60, 24);
        const RECT r = canvas.rect();
        EXPECT_EQ(drawer->PaintBackground(canvas.dc(), kDrawStateNormal, &r, &r), 0);
    }
    // Asked after the inner scope has destroyed the drawer, so this covers the handle opened for
    // painting as well as its closing.
    EXPECT_EQ(Library().getWindowTheme(window.get()), nullptr);
}

// The library's OpenThemeData and CloseThemeData, counting what they hand out and take back.
std::atomic<int> g_opened{0};
// Globals, because the table holds plain function pointers and a replacement has no object to keep
// its counts in.
std::atomic<int> g_closed{0};
HTHEME WINAPI CountingOpen(HWND window, LPCWSTR classList)
{
    HTHEME theme = Library().openThemeData(window, classList);
    // The comparison adds 1 or 0, so a failed open is not expected to be matched by a close.
    g_opened += theme != nullptr;
    return theme;
}
// Counts each call whatever its result, so closing a handle twice would show as one close too
// many.
HRESULT WINAPI CountingClose(HTHEME theme)
{
    ++g_closed;
    return Library().closeThemeData(theme);
}

// Rows where the drawer opens a handle must show one open and one close. The themed window's
// handle is borrowed, so both counts stay 0 there. The test's own handle comes from Library() and
// passes the counters by.
TEST(UxThemeDrawer, ClosesTheHandlesItOpensAndNoneOfTheWindows)
{
    UxThemeEntries entries = Library();
    entries.openThemeData = CountingOpen;
    entries.closeThemeData = CountingClose;
    CUxThemeApi api(nullptr, entries);
    TestWindow plain;
    TestWindow themed;
    UniqueTheme own(Library().openThemeData(themed.get(), L"Button"));
    ASSERT_NE(own, nullptr);
    const struct {
        const char* name;
        HWND window;
        int opened;
    } cases[] = {
        {"window without a theme", plain.get(), 1},
        {"no window", nullptr, 1},
        {"window with its own theme", themed.get(), 0},
    };
    for (const auto& c : cases)
    {
        // Set back for each row, since the counters are shared by the whole process and the row
        // before has left its numbers in them.
        g_opened = 0;
        g_closed = 0;
        {
            const auto drawer = api.CreateDrawer(c.window, kThemeClassPushButton);
            ASSERT_TRUE(drawer->IsThemed(c.window)) << c.name;
            // The drawer is still alive here: the handle must last as long as the drawer does and
            // be closed with it.
            EXPECT_EQ(g_closed.load(), 0) << c.name << ": closed while the drawer paints";
        }
        EXPECT_EQ(g_opened.load(), c.opened) << c.name;
        EXPECT_EQ(g_closed.load(), c.opened) << c.name;
    }
    EXPECT_EQ(Library().getWindowTheme(themed.get()), own.get()) << "the window lost its own theme";
}

// Paints each draw state through the drawer and the mapped state through the library, and wants
// identical pixels. The expected state comes from ThemeStateForDrawState, so this pins that the
// drawer applies the mapping, not which numbers the mapping holds.
TEST(UxThemeDrawer, DrawStatesReachTheLibraryAsMappedStates)
{
    const auto api = LoadUxThemeApi();
    ASSERT_NE(api, nullptr);
    UniqueTheme theme(Library().openThemeData(nullptr, L"Button"));
    ASSERT_NE(theme, nullptr);
    // The pictures of the states differ, so that a wrong mapping shows.
    ASSERT_NE(LibraryBackground(theme.get(), 1, 1), LibraryBackground(theme.get(), 1, 3));
    ASSERT_NE(LibraryBackground(theme.get(), 1, 2), LibraryBackground(theme.get(), 1, 4));
    ASSERT_NE(LibraryBackground(theme.get(), 1, 1), LibraryBackground(theme.get(), 1, 5));

    // With no window the drawer cannot borrow a handle, and it is compared with a "Button" theme
    // that was opened without a window too.
    const auto drawer = api->CreateDrawer(nullptr, kThemeClassPushButton);
    ASSERT_TRUE(drawer->IsThemed(nullptr));
    for (int drawState : {0, 1, 2, 3, 4, 5, 10, 13})
    {
        EXPECT_EQ(DrawerBackground(*drawer, drawState),
                  LibraryBackground(theme.get(), 1, ThemeStateForDrawState(drawState)))
            << "draw state " << drawState;
    }
}

// OpenThemeData stays in the table, so the drawer is still a themed one and reaches the missing
// entries. Each paint call then answers 0 and leaves the canvas white: a result of 0 does not
// prove that something was drawn.
TEST(UxThemeDrawer, MissingEntryPointsDrawNothing)
{
    UxThemeEntries entries = LookUpUxThemeEntries(::LoadLibraryW(L"uxtheme.dll"));
    entries.drawThemeBackground = nullptr;
    entries.drawThemeText = nullptr;
    entries.drawThemeEdge = nullptr;
    entries.drawThemeParentBackground = nullptr;
    CUxThemeApi api(nullptr, entries);
    const auto drawer = api.CreateDrawer(nullptr, kThemeClassPushButton);
    ASSERT_TRUE(drawer->IsThemed(nullptr));
    Canvas canvas(60, 24);
    RECT r = canvas.rect();
    RECT content{};
    TestWindow window;
    EXPECT_EQ(drawer->PaintBackground(canvas.dc(), kDrawStateNormal, &r, &r), 0);
    EXPECT_EQ(drawer->PaintText(canvas.dc(), kDrawStateNormal, L"Text", -1, DT_SINGLELINE, 0, &r), 0);
    EXPECT_EQ(drawer->PaintEdge(canvas.dc(), kDrawStateNormal, &r, EDGE_RAISED, BF_RECT, &content), 0);
    EXPECT_EQ(drawer->PaintParentBackground(window.get(), canvas.dc(), &r), 0);
    EXPECT_EQ(canvas.CountNot(kWhite), 0);
}

// ---- text and icons, in both drawers ----

class BothDrawers : public ::testing::TestWithParam<bool> {
protected:
    // The parameter chooses the drawer: true for the themed one, false for the classic one. A
    // failed assertion here keeps the test body from running with a null drawer.
    void SetUp() override
    {
        if (GetParam())
        {
            m_ux = LoadUxThemeApi();
            ASSERT_NE(m_ux, nullptr);
            m_drawer = m_ux->CreateDrawer(nullptr, kThemeClassPushButton);
            ASSERT_TRUE(m_drawer->IsThemed(nullptr));
        }
        else
        {
            // The temporary back-end is gone at the end of this statement, so a classic drawer has
            // to work without the object that made it.
            m_drawer = CClassicThemeApi().CreateDrawer(nullptr, kThemeClassPushButton);
            ASSERT_FALSE(m_drawer->IsThemed(nullptr));
        }
    }
    // Measures how much of a text was drawn as a number of pixels that are no longer white. The
    // count is in characters, with -1 for the text up to its terminator.
    int Ink(const wchar_t* text, int count)
    {
        Canvas canvas(200, 24);
        const RECT r = canvas.rect();
        m_drawer->PaintText(canvas.dc(), kDrawStateNormal, text, count, DT_LEFT | DT_SINGLELINE, 0, &r);
        return canvas.CountNot(kWhite);
    }

    // Null in the classic runs. It stands before m_drawer so that the drawer is destroyed first
    // and its back-end after it.
    std::unique_ptr<CUxThemeApi> m_ux;
    std::unique_ptr<CThemeDrawer> m_drawer;
};

// "Install now" has 11 characters, so -1 must ink as many pixels as 11 does. A count of 7 ends
// after "Install" and must ink fewer.
TEST_P(BothDrawers, TextCountMinusOneDrawsTheWholeText)
{
    const int whole = Ink(L"Install now", 11);
    ASSERT_GT(whole, 0);
    EXPECT_EQ(Ink(L"Install now", -1), whole);
    EXPECT_LT(Ink(L"Install now", 7), whole);
}

// With two images the second is the disabled one and is drawn as it is. With a single image the
// disabled look must alter it, so its centre may no longer be plain red.
TEST_P(BothDrawers, IconPicksTheDisabledImageOrTheDisabledEffect)
{
    const COLORREF red = RGB(255, 0, 0);
    const COLORREF blue = RGB(0, 0, 255);
    HIMAGELIST one = SolidImages({red});
    HIMAGELIST two = SolidImages({red, blue});
    const struct {
        const char* name;
        HIMAGELIST list;
        int drawState;
        COLORREF centre; // expected colour at the image's centre, kWhite: anything but red
        // True when all 16 x 16 = 256 pixels must have the expected colour. False for the disabled
        // effect, whose resulting colour the test leaves open.
        bool exact;
    } cases[] = {
        {"one image, normal", one, kDrawStateNormal, red, true},
        {"one image, hot", one, kDrawStateHot, red, true},
        {"one image, disabled: the effect", one, kDrawStateDisabled, red, false},
        {"two images, normal", two, kDrawStateNormal, red, true},
        {"two images, disabled: the second", two, kDrawStateDisabled, blue, true},
    };
    for (const auto& c : cases)
    {
        Canvas canvas(32, 32);
        // A 16 x 16 rectangle in the middle of the canvas: (16, 16) is inside the image, (4, 4)
        // lies outside it.
        const RECT r{8, 8, 24, 24};
        EXPECT_EQ(m_drawer->PaintIcon(canvas.dc(), c.drawState, &r, c.list), 0) << c.name;
        if (c.exact)
        {
            EXPECT_EQ(canvas.At(16, 16), c.centre) << c.name;
            EXPECT_EQ(canvas.CountOf(c.centre), 16 * 16) << c.name;
        }
        else
        {
            EXPECT_NE(canvas.At(16, 16), red) << c.name;
        }
        EXPECT_EQ(canvas.At(4, 4), kWhite) << c.name << ": drawn outside the rectangle";
    }
    Canvas canvas(32, 32);
    const RECT r{8, 8, 24, 24};
    // A list that exists but holds no image. It is refused with 1, like a null list, a null DC and
    // a null rectangle, and none of these calls may leave a mark on the canvas.
    HIMAGELIST empty = ImageList_Create(16, 16, ILC_COLOR32 | ILC_MASK, 1, 1);
    EXPECT_EQ(m_drawer->PaintIcon(canvas.dc(), kDrawStateNormal, &r, empty), 1);
    EXPECT_EQ(m_drawer->PaintIcon(canvas.dc(), kDrawStateNormal, &r, nullptr), 1);
    EXPECT_EQ(m_drawer->PaintIcon(nullptr, kDrawStateNormal, &r, one), 1);
    EXPECT_EQ(m_drawer->PaintIcon(canvas.dc(), kDrawStateNormal, nullptr, one), 1);
    EXPECT_EQ(canvas.CountNot(kWhite), 0);
    ImageList_Destroy(empty);
    ImageList_Destroy(one);
    ImageList_Destroy(two);
}

// The name function replaces the running number of each instance, so results and filters read
// Themed or Classic.
INSTANTIATE_TEST_SUITE_P(Drawers, BothDrawers, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "Themed" : "Classic"; });

// The text has 7 characters and the count says 5000. Handed on unchanged, the count would make the
// library read past the terminator, so the drawer has to cut it to the text's length.
TEST(UxThemeDrawer, TextCountBeyondTheTextIsCut)
{
    const auto api = LoadUxThemeApi();
    ASSERT_NE(api, nullptr);
    const auto drawer = api->CreateDrawer(nullptr, kThemeClassPushButton);
    Canvas whole(200, 24);
    Canvas beyond(200, 24);
    const RECT r = whole.rect();
    drawer->PaintText(whole.dc(), kDrawStateNormal, L"Install", -1, DT_SINGLELINE, 0, &r);
    drawer->PaintText(beyond.dc(), kDrawStateNormal, L"Install", 5000, DT_SINGLELINE, 0, &r);
    EXPECT_EQ(whole.Pixels(), beyond.Pixels());
}

// ---- the classic drawer ----

TEST(ClassicThemeDrawer, DefaultStateGetsABlackOutlineAndPressedAPushedFrame)
{
    CClassicThemeDrawer drawer(kThemeClassPushButton);
    // Returns the whole picture and the pixel at (30, 0), the middle of the top row, where a black
    // outline shows. The null last argument also covers painting without a clip rectangle.
    const auto paint = [&](int drawState) {
        Canvas canvas(60, 24);
        const RECT r = canvas.rect();
        EXPECT_EQ(drawer.PaintBackground(canvas.dc(), drawState, &r, nullptr), 0);
        return std::make_pair(canvas.Pixels(), canvas.At(30, 0));
    };
    const auto normal = paint(kDrawStateNormal);
    const auto pressed = paint(kDrawStatePressed);
    const auto def = paint(kDrawStateDefault);
    EXPECT_NE(normal.first, pressed.first);
    // State 6 is a second pushed state of the push button. The hot state looks like the normal
    // one, as this drawer has no hot look.
    EXPECT_EQ(paint(6).first, pressed.first);
    EXPECT_EQ(paint(kDrawStateHot).first, normal.first);
    EXPECT_EQ(def.second, RGB(0, 0, 0));
    EXPECT_NE(normal.second, RGB(0, 0, 0));

    // Class 99 in state 6 must give the push button's normal picture, so the second pushed state
    // belongs to the push button's class and not to the state number.
    CClassicThemeDrawer other(99);
    Canvas canvas(60, 24);
    const RECT r = canvas.rect();
    other.PaintBackground(canvas.dc(), 6, &r, nullptr);
    EXPECT_EQ(canvas.Pixels(), normal.first) << "another class is pushed only in state 1";
    EXPECT_EQ(drawer.PaintBackground(nullptr, 0, &r, nullptr), 1);
    EXPECT_EQ(drawer.PaintBackground(canvas.dc(), 0, nullptr, nullptr), 1);
}

// The caption button has its own picture and its own pushed state: 10 changes it, while 1 leaves
// it as in state 0.
TEST(ClassicThemeDrawer, CaptionCloseIsPushedInStateTen)
{
    CClassicThemeDrawer drawer(kThemeClassCaptionClose);
    CClassicThemeDrawer push(kThemeClassPushButton);
    const auto paint = [](CThemeDrawer& d, int drawState) {
        Canvas canvas(24, 24);
        const RECT r = canvas.rect();
        d.PaintBackground(canvas.dc(), drawState, &r, nullptr);
        return canvas.Pixels();
    };
    EXPECT_NE(paint(drawer, 0), paint(push, 0));
    EXPECT_NE(paint(drawer, 10), paint(drawer, 0));
    EXPECT_EQ(paint(drawer, 1), paint(drawer, 0));
}

// The DC starts with an opaque yellow text background on a green canvas. A single yellow pixel
// would mean the text was drawn in the mode found in the DC. Afterwards the text colour and the
// mode must be the ones set here.
TEST(ClassicThemeDrawer, DisabledTextIsGreyAndTheDcIsRestored)
{
    CClassicThemeDrawer drawer(kThemeClassPushButton);
    for (int drawState : {kDrawStateNormal, kDrawStateDisabled})
    {
        Canvas canvas(100, 24);
        canvas.Fill(RGB(0, 128, 0));
        ::SetTextColor(canvas.dc(), RGB(0, 0, 0));
        ::SetBkColor(canvas.dc(), RGB(255, 255, 0));
        ::SetBkMode(canvas.dc(), OPAQUE);
        const RECT r = canvas.rect();
        EXPECT_EQ(drawer.PaintText(canvas.dc(), drawState, L"Install", -1, DT_SINGLELINE, 0, &r), 0);
        // Normal text takes the colour already in the DC, black here; disabled text takes the
        // system's grey.
        const COLORREF ink = drawState == kDrawStateDisabled ? ::GetSysColor(COLOR_GRAYTEXT) : RGB(0, 0, 0);
        EXPECT_GT(canvas.CountOf(ink), 10) << "state " << drawState;
        EXPECT_EQ(canvas.CountOf(RGB(255, 255, 0)), 0) << "the background was not transparent";
        EXPECT_EQ(::GetTextColor(canvas.dc()), RGB(0, 0, 0));
        EXPECT_EQ(::GetBkMode(canvas.dc()), OPAQUE);
    }
    Canvas canvas(10, 10);
    const RECT r = canvas.rect();
    // A null text, a null DC and a null rectangle are each answered with 1.
    EXPECT_EQ(drawer.PaintText(canvas.dc(), 0, nullptr, -1, 0, 0, &r), 1);
    EXPECT_EQ(drawer.PaintText(nullptr, 0, L"x", -1, 0, 0, &r), 1);
    EXPECT_EQ(drawer.PaintText(canvas.dc(), 0, L"x", -1, 0, 0, nullptr), 1);
}

// ---- the classic look of the session ----

TEST(ClassicLook, WithoutAVisualStyleEveryDrawerIsClassic)
{
    if (themetest::IsChild())
        GTEST_SKIP() << "parent only";
    themetest::ScopedClassicLook classic;
    ASSERT_TRUE(classic.HadStyle()) << "the prefix has no visual style to switch off";
    // The filter runs the ClassicLookChild tests alone, while the classic look is still in force
    // in this scope.
    EXPECT_EQ(themetest::RunChild(L"--gtest_color=no --gtest_filter=ClassicLookChild.*"), 0);
}

// Skipped in an ordinary run, where the visual style is on and the expectations below would not
// hold.
TEST(ClassicLookChild, DrawersAreClassicForWindows)
{
    if (!themetest::IsChild())
        GTEST_SKIP() << "runs in the child of ClassicLook";
    // The library-backed back-end is still made without a visual style. What changes is its answer
    // to IsThemingActive and the kind of drawer it hands out.
    const auto api = LoadUxThemeApi();
    ASSERT_NE(api, nullptr);
    EXPECT_FALSE(api->IsThemingActive());
    TestWindow window;
    for (int classId : {1, 2, 3, 99})
    {
        const auto drawer = api->CreateDrawer(window.get(), classId);
        ASSERT_NE(drawer, nullptr);
        EXPECT_FALSE(drawer->IsThemed(window.get())) << "class " << classId;
    }
}

// ---- the shared back-end ----

TEST(SharedThemeApi, MadeWithTheFirstUserAndDeletedWithTheLast)
{
    // Other tests must have given back their users, or the counts below would be off.
    ASSERT_EQ(GetSharedThemeApiUserCount(), 0);
    EXPECT_EQ(GetSharedThemeApi(), nullptr);
    CThemeApi* first = AddSharedThemeApiUser();
    ASSERT_NE(first, nullptr);
    EXPECT_NE(dynamic_cast<CUxThemeApi*>(first), nullptr);
    // A second user gets the same instance and raises the count to 2. The first release leaves the
    // instance in place, the second deletes it, and the pointer in first must not be used after
    // that.
    EXPECT_EQ(AddSharedThemeApiUser(), first);
    EXPECT_EQ(GetSharedThemeApiUserCount(), 2);
    ReleaseSharedThemeApiUser();
    EXPECT_EQ(GetSharedThemeApi(), first);
    ReleaseSharedThemeApiUser();
    EXPECT_EQ(GetSharedThemeApi(), nullptr);
    EXPECT_EQ(GetSharedThemeApiUserCount(), 0);
}

// In the first half a holder keeps the count above 0, so 4 x 500 add and release pairs must all
// see one instance. In the second half the count may fall to 0 between pairs, so creation and
// deletion run against each other.
TEST(SharedThemeApi, UsersOnSeveralThreadsAtOnce)
{
    ASSERT_EQ(GetSharedThemeApiUserCount(), 0);
    CThemeApi* held = AddSharedThemeApiUser(); // keeps one instance alive through the run
    std::atomic<int> wrong{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
    {
        threads.emplace_back([&] {
            for (int i = 0; i < 500; ++i)
            {
                if (AddSharedThemeApiUser() != held)
                    ++wrong;
                ReleaseSharedThemeApiUser();
            }
        });
    }
    for (auto& thread : threads)
        thread.join();
    EXPECT_EQ(wrong.load(), 0);
    // The holder's own use is the one left.
    EXPECT_EQ(GetSharedThemeApiUserCount(), 1);
    ReleaseSharedThemeApiUser();

    // Without a holder each thread's first user makes an instance and its last deletes it.
    threads.clear();
    for (int t = 0; t < 4; ++t)
    {
        threads.emplace_back([&] {
            for (int i = 0; i < 200; ++i)
            {
                CThemeApi* api = AddSharedThemeApiUser();
                // Between its own add and release a thread is a user, so the shared instance
                // cannot be exchanged under it. The pointer may differ from one round to the next,
                // which is why it is not compared across rounds.
                if (api == nullptr || GetSharedThemeApi() != api)
                    ++wrong;
                ReleaseSharedThemeApiUser();
            }
        });
    }
    for (auto& thread : threads)
        thread.join();
    EXPECT_EQ(wrong.load(), 0);
    EXPECT_EQ(GetSharedThemeApiUserCount(), 0);
    EXPECT_EQ(GetSharedThemeApi(), nullptr);
}

// ---- code pages ----

TEST(CodePageConversion, RoundTripAndBoundedDestinations)
{
    // Four characters, the last outside ASCII; code page 1252 stores it as the single byte 0xE9.
    const wchar_t* text = L"Caf\u00e9";
    const auto narrow = ConvertWideToCodePage(1252, text);
    ASSERT_NE(narrow, nullptr);
    EXPECT_STREQ(narrow.get(), "Caf\xe9");
    EXPECT_EQ(ConvertWideToCodePage(1252, nullptr), nullptr);

    // Exactly enough: four characters and the terminator.
    char fits[5];
    EXPECT_EQ(ConvertWideToCodePage(1252, text, fits, sizeof fits), fits);
    EXPECT_STREQ(fits, "Caf\xe9");
    // One byte short. The narrow conversion then gives null and an empty string, not a cut one;
    // the untouched '#' behind it shows that no partial text was written.
    char small[4] = {'#', '#', '#', '#'};
    EXPECT_EQ(ConvertWideToCodePage(1252, text, small, sizeof small), nullptr);
    EXPECT_EQ(small[0], '\0');
    EXPECT_EQ(small[1], '#');

    const auto wide = ConvertCodePageToWide(1252, "Caf\xe9");
    ASSERT_NE(wide, nullptr);
    EXPECT_STREQ(wide.get(), text);
    // The count limits the source: 3 takes "Caf", and the result is still terminated.
    const auto part = ConvertCodePageToWide(1252, "Caf\xe9 au lait", 3);
    ASSERT_NE(part, nullptr);
    EXPECT_STREQ(part.get(), L"Caf");
    // The wide conversion into a buffer does cut, unlike the narrow one: three places hold "Ca"
    // and the terminator, and the call still succeeds.
    wchar_t two[3];
    EXPECT_EQ(ConvertCodePageToWide(1252, "Caf\xe9", -1, two, 3), two);
    EXPECT_STREQ(two, L"Ca");
    EXPECT_EQ(ConvertCodePageToWide(1252, nullptr, -1), nullptr);
}
