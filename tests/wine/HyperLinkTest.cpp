// The hyperlink button and the hyperlink static bound to controls of a shown dialog: sizes, the
// tooltip, colours, hovering, clicks that open a page or notify the parent, and the error box.

#include "ui/HyperLink.h"
#include "ui/HyperLinkButton.h"

#include "application/ModuleLanguage.h"
#include "application/QuorlWinApp.h"
#include "framework/DataExchange.h"
#include "framework/Dialog.h"
#include "framework/DllStartup.h"

#include "support/HostClassFactory.h"
#include "support/LaunchRecords.h"
#include "support/LoadedModule.h"
#include "support/ThemeTestSupport.h"
#include "support/UserKeyFixture.h"

#include <gtest/gtest.h>

#include <commctrl.h>

#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

namespace {
// Has to be the id of the dialog template in the test's resources; CLinkDialog passes it to its
// base and Open() passes it to Create.
constexpr UINT kDialogId = 100;
const wchar_t kPageClass[] = L"BrenthaxTests.HyperLinkPage";
// The part of the expected link that is the same for every topic and language used here; the tests
// append the language, topic and OEM fields to it.
const std::wstring kTopicBase = L"http://weblinks.quorl.example/link.php?zone=UE";

// The application, with the framework's message boxes recorded and answered instead of shown.
class CRecordingApp : public CQuorlWinApp {
public:
    CRecordingApp() : CQuorlWinApp(L"Link Test") {}
    // Answering at once keeps a modal box from blocking the run. Both vectors grow in the same
    // call, so boxes[i] and types[i] describe the same box.
    int DoMessageBox(const wchar_t* prompt, UINT type, UINT) override
    {
        boxes.push_back(prompt);
        types.push_back(type);
        return IDOK;
    }
    std::vector<std::wstring> boxes;
    std::vector<UINT> types;
};

// Owns the control objects, which exist before the dialog has a window. A test can therefore
// configure a member first and then call Open(), as the binding test does with the empty button's
// URL. The ids 1001 to 1003 and 1010 to 1013 must match the template.
class CLinkDialog : public CDialog {
public:
    CLinkDialog() : CDialog(kDialogId) {}
    CHyperLinkButton site;
    CHyperLinkButton empty;
    CHyperLinkButton wrapped;
    CHyperLink left;
    CHyperLink centred;
    CHyperLink right;
    CHyperLink narrow;

protected:
    void DoDataExchange(CDataExchange* dx) override
    {
        CDialog::DoDataExchange(dx);
        DDX_Control(dx, 1001, site);
        DDX_Control(dx, 1002, empty);
        DDX_Control(dx, 1003, wrapped);
        DDX_Control(dx, 1010, left);
        DDX_Control(dx, 1011, centred);
        DDX_Control(dx, 1012, right);
        DDX_Control(dx, 1013, narrow);
    }
};

// Dispatches what is queued for this thread and returns once the queue is empty. It does not wait,
// so messages posted later need another call.
void Pump()
{
    MSG msg;
    while (::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE))
    {
        ::TranslateMessage(&msg);
        ::DispatchMessageW(&msg);
    }
}

// Gives a control's rectangle in its parent's client coordinates, the same system TemplateRect()
// returns, so that the two can be compared directly. MapWindowPoints gets the RECT as two POINTs,
// which is why the count is 2.
RECT InParent(HWND window)
{
    RECT rect{};
    ::GetWindowRect(window, &rect);
    ::MapWindowPoints(nullptr, ::GetParent(window), reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

// The extent of a window's text in the window's own font.
SIZE TextExtent(HWND window)
{
    wchar_t text[256] = {};
    const int length = ::GetWindowTextW(window, text, 256);
    HDC dc = ::GetDC(window);
    // A fresh DC carries the system font, whose extents would differ from those the control
    // measures with its own font.
    HGDIOBJ old = ::SelectObject(dc, reinterpret_cast<HGDIOBJ>(::SendMessageW(window, WM_GETFONT, 0, 0)));
    SIZE size{};
    ::GetTextExtentPoint32W(dc, text, length, &size);
    ::SelectObject(dc, old);
    ::ReleaseDC(window, dc);
    return size;
}

// A control's rectangle from the template's x, y, width and height, as the dialog maps them.
RECT TemplateRect(HWND dialog, int x, int y, int width, int height)
{
    // Width and height travel in the right and bottom fields and are scaled on their own, then
    // added to the mapped corner. Mapping x + width in one step can round differently: with a base
    // unit of 6, x 1 and width 1 map to 2 each and give a right edge of 4, while 2 maps to 3.
    RECT units{x, y, width, height};
    ::MapDialogRect(dialog, &units);
    return {units.left, units.top, units.left + units.right, units.top + units.bottom};
}

// Text beyond 511 characters is cut. The zeroed buffer makes a window without text give an empty
// string.
std::wstring WindowText(HWND window)
{
    wchar_t text[512] = {};
    ::GetWindowTextW(window, text, 512);
    return text;
}

// Carries the control into the window enumeration and the matching tooltip out of it, through the
// callback's LPARAM.
struct ToolTipSearch {
    HWND owner;
    HWND found = nullptr;
};

// Returning FALSE ends the enumeration at the first match, TRUE goes on to the next window. The
// class name is tested before the message is sent, because the number of TTM_GETTOOLINFOW can mean
// something else to a window of another class.
BOOL CALLBACK FindToolTip(HWND window, LPARAM param)
{
    auto* search = reinterpret_cast<ToolTipSearch*>(param);
    wchar_t name[64] = {};
    ::GetClassNameW(window, name, 64);
    TOOLINFOW info{};
    // The tooltip control uses cbSize to tell the structure's version; hwnd and uId together
    // identify the tool.
    info.cbSize = sizeof info;
    info.hwnd = search->owner;
    info.uId = 1;
    // The tooltip that has tool 1 of the control.
    if (std::wstring(name) == TOOLTIPS_CLASSW &&
        ::SendMessageW(window, TTM_GETTOOLINFOW, 0, reinterpret_cast<LPARAM>(&info)))
    {
        search->found = window;
        return FALSE;
    }
    return TRUE;
}

// The text of the control's tool 1, or "(no tooltip)".
std::wstring ToolTipText(HWND control)
{
    ToolTipSearch search{control};
    ::EnumThreadWindows(::GetCurrentThreadId(), FindToolTip, reinterpret_cast<LPARAM>(&search));
    // A separate marker keeps a missing tooltip apart from one with empty text, which is what the
    // tests expect after a refused web link.
    if (search.found == nullptr)
        return L"(no tooltip)";
    wchar_t text[512] = {};
    TOOLINFOW info{};
    info.cbSize = sizeof info;
    info.hwnd = control;
    info.uId = 1;
    // TTM_GETTEXTW copies into this buffer; the count sent with it stays one below the buffer's
    // 512 characters.
    info.lpszText = text;
    ::SendMessageW(search.found, TTM_GETTEXTW, 511, reinterpret_cast<LPARAM>(&info));
    return text;
}

// Sets up the application without a dialog; a test that needs the controls calls Open() itself,
// after any settings that must precede binding. The base fixture is set up first and torn down
// last, so the dialog is gone before the base cleans up.
class HyperLinks : public testreg::UserKeyFixture {
protected:
    void SetUp() override
    {
        UserKeyFixture::SetUp();
        // A failure here is fatal, and googletest then skips the test body.
        ASSERT_TRUE(AfxWinInit(::GetModuleHandleW(nullptr)));
        app.SetRegistryKey(L"Quorl");
        app.GetSession()->SetDictionaryResourceId(kModuleDictionaryResourceId);
        ::SetCursorPos(1000, 700);
    }
    void TearDown() override
    {
        // Tests that do not call Open() have no window to destroy.
        if (dialog.m_hWnd != nullptr)
            dialog.DestroyWindow();
        // Handles what the destruction left in the queue, so that it does not reach the next test.
        Pump();
        UserKeyFixture::TearDown();
    }

    // Binds the controls through the dialog's data exchange, then paints and drains the queue, so
    // that tests start from a settled window. The assertion needs a void function, which is why
    // nothing is returned.
    void Open()
    {
        ASSERT_TRUE(dialog.Create(kDialogId, nullptr));
        dialog.ShowWindow(SW_SHOW);
        dialog.UpdateWindow();
        Pump();
    }

    /// The text colour the control sets when its parent asks through WM_CTLCOLOR.
    COLORREF TextColour(const CWnd& control, UINT message)
    {
        // A memory DC is enough, since only its attributes are read back. The colour 1, 2, 3 set
        // on it beforehand would come back if the control set none, where the default black could
        // pass for a real choice.
        HDC dc = ::CreateCompatibleDC(nullptr);
        ::SetTextColor(dc, RGB(1, 2, 3));
        const LRESULT brush =
            dialog.SendMessage(message, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(control.m_hWnd));
        // With the null brush and transparent mode, neither the control's background nor its text
        // cells cover what the parent painted.
        EXPECT_EQ(reinterpret_cast<HGDIOBJ>(brush), ::GetStockObject(NULL_BRUSH));
        EXPECT_EQ(::GetBkMode(dc), TRANSPARENT);
        const COLORREF colour = ::GetTextColor(dc);
        ::DeleteDC(dc);
        return colour;
    }

    /// Registers a browser for pages: the stub, or a program that does not exist.
    void RegisterBrowser(const std::wstring& program)
    {
        // Two steps lead from a page to the program: the extension names a class, and the class
        // holds the open command. The quotes around %1 keep an address in one argument.
        ASSERT_TRUE(launch::SetClassDefault(L".htm", kPageClass));
        ASSERT_TRUE(launch::SetClassDefault(std::wstring(kPageClass) + L"\\shell\\open\\command",
                                            L"\"" + program + L"\" \"%1\""));
    }

    // Members are destroyed in reverse order, so COM outlives all the others, and the application
    // outlives the dialog.
    ComApartment apartment;
    CRecordingApp app;
    CLinkDialog dialog;
    // Lists the two class keys that RegisterBrowser() writes to.
    launch::ScopedClassKeys classes{{L".htm", kPageClass}};
    launch::Stub browser{kStubBrowserFileName};
};
} // namespace

TEST_F(HyperLinks, BindingMakesAnOwnerDrawnTabStopWithTheCaptionAsUrl)
{
    // Given while the button has no window, so the URL has to be kept by the object until Open()
    // binds it.
    dialog.empty.SetURL(L"http://example.com/given");
    Open();
    for (const CHyperLinkButton* button : {&dialog.site, &dialog.empty})
    {
        EXPECT_NE(button->GetStyle() & WS_TABSTOP, 0u);
        EXPECT_EQ(button->GetStyle() & BS_TYPEMASK, static_cast<DWORD>(BS_OWNERDRAW));
    }
    // No URL was given to this button, so its caption serves as one, and the tooltip shows the
    // same text.
    EXPECT_EQ(dialog.site.GetURL(), L"Visit our web site");
    EXPECT_EQ(ToolTipText(dialog.site.m_hWnd), L"Visit our web site");
    // An empty caption shows the URL given before binding.
    EXPECT_EQ(WindowText(dialog.empty.m_hWnd), L"http://example.com/given");
    // Without SS_NOTIFY a static control sends its parent no STN_CLICKED, and the link could not
    // be clicked.
    EXPECT_NE(dialog.left.GetStyle() & SS_NOTIFY, 0u);
    EXPECT_STREQ(dialog.site.GetRuntimeClass()->m_lpszClassName, "CHyperLinkButton");
    EXPECT_STREQ(dialog.left.GetRuntimeClass()->m_lpszClassName, "CHyperLink");
    // The class carries its name at run time but cannot be created from it.
    EXPECT_EQ(RUNTIME_CLASS(CHyperLinkButton)->CreateObject(), nullptr);
    LOGFONTW font{};
    ::GetObjectW(reinterpret_cast<HGDIOBJ>(dialog.site.SendMessage(WM_GETFONT)), sizeof font, &font);
    // The underline comes from the font the button reports, not from its drawing code alone.
    EXPECT_TRUE(font.lfUnderline);
}

TEST_F(HyperLinks, ButtonsFitTheirTextFromTheirFirstRectangle)
{
    Open();
    // Default alignment: the text's width and height with a pixel around, centred vertically.
    const auto expectFitted = [](HWND window, const RECT& first) {
        // For a first rectangle with left 20, top 20 and height 32, and a text 100 by 16, the
        // button must be at left 19 and top 20 + 8 - 1 = 27, with a size of 102 by 18.
        const SIZE text = TextExtent(window);
        const RECT now = InParent(window);
        EXPECT_EQ(now.left, first.left - 1);
        EXPECT_EQ(now.right - now.left, text.cx + 2);
        EXPECT_EQ(now.bottom - now.top, text.cy + 2);
        EXPECT_EQ(now.top, first.top + (first.bottom - first.top - text.cy) / 2 - 1);
    };
    // The first rectangle of the dialog template, before any sizing.
    const RECT first = TemplateRect(dialog.m_hWnd, 10, 10, 160, 20);
    expectFitted(dialog.site.m_hWnd, first);

    // A second URL sizes again from the first rectangle, not from the shrunken one.
    dialog.site.SetWindowText(L"A much longer caption for the link");
    // The caption is changed first and SetURL then fits the button. Fitting from the already
    // shrunken rectangle would move the left edge out by a second pixel, to first.left - 2.
    dialog.site.SetURL(L"http://example.com/second");
    expectFitted(dialog.site.m_hWnd, first);

    // The sizing call follows because the test wants the new alignment applied to the rectangle at
    // once.
    dialog.site.SetTextAlignment(BS_CENTER | BS_VCENTER);
    dialog.site.SizeToText();
    const RECT centred = InParent(dialog.site.m_hWnd);
    // left + right is twice the centre, so a difference of 1 is half a pixel, the rounding when
    // one width is odd and the other even.
    EXPECT_LE(std::abs((centred.left + centred.right) - (first.left + first.right)), 1);

    const RECT wrappedFirst = TemplateRect(dialog.m_hWnd, 10, 62, 80, 40);
    dialog.wrapped.SetTextAlignment(BS_LEFT | BS_TOP | BS_MULTILINE);
    dialog.wrapped.SizeToText();
    const RECT wrapped = InParent(dialog.wrapped.m_hWnd);
    EXPECT_EQ(wrapped.left, wrappedFirst.left) << "no margin for wrapped text";
    EXPECT_LE(wrapped.right - wrapped.left, wrappedFirst.right - wrappedFirst.left) << "wrapped at the first width";
    // The single-line caption of the other button serves as the measure of a line, with 4 pixels
    // of slack: for a line of 16 the wrapped button must be at least 28 high.
    EXPECT_GE(wrapped.bottom - wrapped.top, 2 * TextExtent(dialog.site.m_hWnd).cy - 4) << "more than one line";
}

TEST_F(HyperLinks, AWebLinkKeepsTheCaptionAndShowsTheUrlInTheTooltip)
{
    Open();
    // Taken before the link is set. The caption stays, so the button must still have this width
    // plus the margin, although the URL is much longer.
    const SIZE before = TextExtent(dialog.site.m_hWnd);
    ASSERT_TRUE(dialog.site.SetWebLink(12, L"DEU"));
    // Topic 12 appears as 7012, and topic 7 below as 7007: the number is added to 7000.
    const std::wstring url = kTopicBase + L"&language=DEU&topic_id=7012&oem_id=0";
    EXPECT_EQ(dialog.site.GetURL(), url);
    EXPECT_EQ(ToolTipText(dialog.site.m_hWnd), url);
    EXPECT_EQ(WindowText(dialog.site.m_hWnd), L"Visit our web site");
    const RECT now = InParent(dialog.site.m_hWnd);
    EXPECT_EQ(now.right - now.left, before.cx + 2);

    ASSERT_TRUE(dialog.left.SetWebLink(7, L"FRA"));
    EXPECT_EQ(dialog.left.GetURL(), kTopicBase + L"&language=FRA&topic_id=7007&oem_id=0");
    // A null language is refused. The control must then lose the link set just before, so that a
    // click cannot open a page for the wrong topic.
    EXPECT_FALSE(dialog.left.SetWebLink(7, nullptr));
    EXPECT_EQ(dialog.left.GetURL(), L"") << "a refused web link kept the earlier target";
    EXPECT_EQ(ToolTipText(dialog.left.m_hWnd), L"");
}

TEST_F(HyperLinks, AFailedWebLinkLeavesNoLinkAndAClickOpensNothing)
{
    // A working browser is registered so that a launch, if one happened, would leave a trace in
    // the stub.
    RegisterBrowser(browser.Path());
    Open();
    // A thread without COM of its own gets the link all the same: COM is started for the call.
    std::thread([] {
        // The button has no window here, so the link is made without any binding.
        CHyperLinkButton unbound;
        EXPECT_TRUE(unbound.SetWebLink(12, L"DEU"));
        EXPECT_EQ(unbound.GetURL(), kTopicBase + L"&language=DEU&topic_id=7012&oem_id=0");
        APTTYPE type{};
        APTTYPEQUALIFIER qualifier{};
        // CoGetApartmentType fails on a thread where COM is not started, so success would mean
        // that the call did not balance its own start.
        EXPECT_FALSE(SUCCEEDED(::CoGetApartmentType(&type, &qualifier))) << "the call left COM started";
    }).join();

    // A web-link class that cannot make its object.
    hostcom::CFailingClassFactory failing(E_FAIL);
    DWORD cookie = 0;
    ASSERT_EQ(::CoRegisterClassObject(CLSID_WebLink, &failing, CLSCTX_INPROC_SERVER, REGCLS_MULTIPLEUSE, &cookie),
              S_OK);
    EXPECT_FALSE(dialog.site.SetWebLink(12, L"DEU"));
    ::CoRevokeClassObject(cookie);
    // The caption stands in for a URL at binding, but not after a failed web link.
    EXPECT_EQ(dialog.site.GetURL(), L"") << "not the caption taken as URL";
    EXPECT_EQ(ToolTipText(dialog.site.m_hWnd), L"");

    // BM_CLICK makes the button go through a press and a release, so the click takes the normal
    // path through the parent's notification.
    dialog.site.SendMessage(BM_CLICK);
    Pump();
    EXPECT_EQ(launch::ArgumentOf(browser, 1500), L"(not started)");
    EXPECT_TRUE(app.boxes.empty()) << "no box for a control without a link";
}

TEST_F(HyperLinks, AClickOpensThePageAndShowsTheVisitedColour)
{
    RegisterBrowser(browser.Path());
    Open();
    // The colour before any click. The mouse must not be over the button here, or the hover colour
    // would be returned.
    EXPECT_EQ(TextColour(dialog.site, WM_CTLCOLORBTN), RGB(0, 0, 238));
    dialog.site.SetURL(L"http://example.com/page");
    dialog.site.SendMessage(BM_CLICK);
    Pump();
    EXPECT_EQ(launch::ArgumentOf(browser), L"http://example.com/page");
    EXPECT_TRUE(dialog.site.IsVisited());
    EXPECT_EQ(TextColour(dialog.site, WM_CTLCOLORBTN), RGB(85, 26, 139));

    // The static does the same on its click.
    dialog.left.SetURL(L"http://example.com/static");
    // The notification a static sends on a click is handed to the dialog directly, with the
    // control's handle in lParam, which tells the dialog whom it concerns.
    dialog.SendMessage(WM_COMMAND, MAKEWPARAM(1010, STN_CLICKED), reinterpret_cast<LPARAM>(dialog.left.m_hWnd));
    Pump();
    EXPECT_EQ(launch::ArgumentOf(browser), L"http://example.com/static");
    // Statics ask for their colour through another message than buttons, so the helper takes the
    // message as a parameter.
    EXPECT_EQ(TextColour(dialog.left, WM_CTLCOLORSTATIC), RGB(85, 26, 139));
}

TEST_F(HyperLinks, HoveringShowsTheHoverColourUntilTheMouseLeavesOrTheCaptureGoes)
{
    Open();
    // Link, visited and hover colour, in this order. Three different values show which state the
    // control is in.
    dialog.site.SetLinkColors(RGB(1, 1, 1), RGB(2, 2, 2), RGB(3, 3, 3));
    dialog.site.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(2, 2));
    // The capture lets the button receive mouse moves outside its own area, and that is how it
    // notices that the mouse has left.
    EXPECT_EQ(::GetCapture(), dialog.site.m_hWnd);
    EXPECT_EQ(TextColour(dialog.site, WM_CTLCOLORBTN), RGB(3, 3, 3));
    // A second move inside the button must neither end the hover state nor drop the capture.
    dialog.site.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(3, 3));
    EXPECT_EQ(TextColour(dialog.site, WM_CTLCOLORBTN), RGB(3, 3, 3));
    // MAKELPARAM keeps 16 bits of each coordinate: -5 travels as 0xFFFB and is read as -5 again
    // when the handler sign-extends it. The point lies outside the client area.
    dialog.site.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(-5, -5));
    EXPECT_NE(::GetCapture(), dialog.site.m_hWnd);
    EXPECT_EQ(TextColour(dialog.site, WM_CTLCOLORBTN), RGB(1, 1, 1));

    // The button's own click takes the capture away: the hover look goes with it.
    dialog.site.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(2, 2));
    ::ReleaseCapture();
    EXPECT_EQ(TextColour(dialog.site, WM_CTLCOLORBTN), RGB(1, 1, 1));

    // CLR_INVALID as hover colour selects the system's highlight colour.
    dialog.site.SetLinkColors(RGB(1, 1, 1), RGB(2, 2, 2), CLR_INVALID);
    EXPECT_EQ(dialog.site.GetHoverColor(), ::GetSysColor(COLOR_HIGHLIGHT));
}

TEST_F(HyperLinks, ANotifyIdPostsItsLowWordAndOpensNothing)
{
    RegisterBrowser(browser.Path());
    Open();
    dialog.site.SetURL(L"http://example.com/never");
    // The id needs more than 16 bits on purpose: of 0x12345 the message carries 0x2345, and the
    // high word of wParam stays zero.
    dialog.site.SetNotifyId(0x12345);
    dialog.site.SendMessage(BM_CLICK);
    MSG msg{};
    // The message is posted, not sent, so it waits in the queue. Calling Pump() first would
    // dispatch it and leave nothing to find.
    ASSERT_TRUE(::PeekMessageW(&msg, dialog.m_hWnd, WM_COMMAND, WM_COMMAND, PM_REMOVE));
    EXPECT_EQ(msg.wParam, 0x2345u);
    EXPECT_EQ(msg.lParam, 0);
    // The link counts as visited although the parent was notified and no page was opened.
    EXPECT_TRUE(dialog.site.IsVisited());
    EXPECT_EQ(launch::ArgumentOf(browser, 1500), L"(not started)");
}

TEST_F(HyperLinks, AMissingBrowserGivesTheBoxAndClearsVisited)
{
    RegisterBrowser(launch::BesideTests(L"NoSuchBrowser.exe"));
    Open();
    dialog.site.SetURL(L"http://example.com/page");
    // Set beforehand, so that the cleared state at the end can come only from the failed launch.
    dialog.site.SetVisited(TRUE);
    dialog.site.SendMessage(BM_CLICK);
    // No Pump() is needed: SendMessage returns after the click has been handled, and the box is
    // recorded during it.
    ASSERT_EQ(app.boxes.size(), 1u);
    EXPECT_EQ(app.boxes[0], L"Unable to open hyperlink:\n\nThe specified file was not found.");
    EXPECT_EQ(app.types[0], static_cast<UINT>(MB_OK | MB_ICONEXCLAMATION));
    EXPECT_FALSE(dialog.site.IsVisited());

    // The same box in the UI language.
    ASSERT_TRUE(SetModuleLanguage(LanguageFromCode("DEU")));
    dialog.left.SetURL(L"http://example.com/page");
    // Follows the link without a click, which covers the static's own path to the box.
    dialog.left.FollowLink();
    ASSERT_EQ(app.boxes.size(), 2u);
    EXPECT_EQ(app.boxes[1],
              L"Der Hyperlink kann nicht ge\u00f6ffnet werden:\n\nDie angegebene Datei wurde nicht gefunden.");
    // The language belongs to the module, not to this fixture, and other tests compare the English
    // texts.
    ASSERT_TRUE(SetModuleLanguage(LanguageFromCode("ENG")));
}

TEST_F(HyperLinks, LeavingWithTabRepaintsTheParentUnderTheControl)
{
    Open();
    // With TRUE in lParam, wParam is the handle of the control that gets the focus; below, FALSE
    // with 0 asks for the next tab stop.
    dialog.SendMessage(WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(dialog.site.m_hWnd), TRUE);
    Pump();
    ASSERT_EQ(::GetFocus(), dialog.site.m_hWnd);
    ::ValidateRect(dialog.m_hWnd, nullptr);
    dialog.SendMessage(WM_NEXTDLGCTL, 0, FALSE);
    EXPECT_NE(::GetFocus(), dialog.site.m_hWnd);
    // The focus rectangle is erased by the parent, which paints what lies under the control.
    RECT update{};
    // The update region was emptied just before the focus moved, so what is found now comes from
    // the focus change. Pumping in between would paint the dialog and empty it again.
    ASSERT_TRUE(::GetUpdateRect(dialog.m_hWnd, &update, FALSE));
    const RECT control = InParent(dialog.site.m_hWnd);
    RECT both{};
    EXPECT_TRUE(::IntersectRect(&both, &update, &control));
    // The intersection equals the control, so the update area covers it completely and not just an
    // edge.
    EXPECT_TRUE(::EqualRect(&both, &control));
}

TEST_F(HyperLinks, OnlyAFocusedButtonDrawsTheFocusRectangle)
{
    Open();
    RECT client{};
    dialog.site.GetClientRect(&client);
    const auto font = reinterpret_cast<HGDIOBJ>(dialog.site.SendMessage(WM_GETFONT));
    // Marks on the bottom row, below the text, where only the focus rectangle reaches.
    const auto marksBelowText = [&](UINT action, UINT state) {
        // A canvas of the button's client size, so that its last row is the button's last row.
        themetest::Canvas canvas(client.right, client.bottom);
        ::SelectObject(canvas.dc(), font);
        ::SetBkMode(canvas.dc(), TRANSPARENT);
        // DrawItem is called directly with a hand-made structure, which allows combinations of
        // action and state that are hard to bring about with real input.
        DRAWITEMSTRUCT item{};
        item.CtlType = ODT_BUTTON;
        item.hwndItem = dialog.site.m_hWnd;
        item.hDC = canvas.dc();
        item.rcItem = client;
        item.itemAction = action;
        item.itemState = state;
        dialog.site.DrawItem(&item);
        int marks = 0;
        // Counts the pixels that are not white. The focus rectangle is dotted, so the test asks
        // for more than zero marks and not for a full row.
        for (int x = 0; x < client.right; ++x)
            marks += canvas.At(x, client.bottom - 1) != RGB(255, 255, 255) ? 1 : 0;
        return marks;
    };
    // ODA_FOCUS without ODS_FOCUS is the loss of the focus and must draw no rectangle. A selection
    // change draws none either, even while the button has the focus.
    const struct {
        UINT action;
        UINT state;
        bool focusRectangle;
    } cases[] = {
        {ODA_DRAWENTIRE, 0, false},
        {ODA_DRAWENTIRE, ODS_FOCUS, true},
        {ODA_FOCUS, ODS_FOCUS, true},
        {ODA_FOCUS, 0, false},
        {ODA_SELECT, ODS_FOCUS | ODS_SELECTED, false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "action " << c.action << ", state " << c.state);
        EXPECT_EQ(marksBelowText(c.action, c.state) > 0, c.focusRectangle);
    }
}

TEST_F(HyperLinks, StaticsSizeByTheirStyles)
{
    Open();
    // The positions and sizes repeat the template's, in dialog units, and must change together
    // with it.
    const RECT l = TemplateRect(dialog.m_hWnd, 10, 108, 120, 12);
    const RECT r = TemplateRect(dialog.m_hWnd, 140, 130, 110, 12);
    const RECT c = TemplateRect(dialog.m_hWnd, 140, 108, 110, 20);
    const RECT n = TemplateRect(dialog.m_hWnd, 10, 130, 60, 8);

    // Left-aligned and wider than its text: keeps its width, never shrinks.
    const RECT left = InParent(dialog.left.m_hWnd);
    EXPECT_EQ(left.left, l.left);
    EXPECT_EQ(left.right, l.right);
    // The height follows the same rule as the width: it grows to the text if the template's is
    // smaller, and otherwise stays.
    EXPECT_EQ(left.bottom - left.top, std::max<LONG>(l.bottom - l.top, TextExtent(dialog.left.m_hWnd).cy));

    // Narrower than its text: grows to the text.
    const RECT narrow = InParent(dialog.narrow.m_hWnd);
    EXPECT_EQ(narrow.left, n.left);
    // Exactly the text's width, without the extra pixel on either side that the buttons get.
    EXPECT_EQ(narrow.right - narrow.left, TextExtent(dialog.narrow.m_hWnd).cx);

    // Centred both ways: the text's size on the old centre.
    const RECT centred = InParent(dialog.centred.m_hWnd);
    const SIZE text = TextExtent(dialog.centred.m_hWnd);
    EXPECT_LE(std::abs((centred.right - centred.left) - text.cx), 1);
    EXPECT_LE(std::abs((centred.bottom - centred.top) - text.cy), 1);
    // Compares doubled centres, so the centre may move by half a pixel at most.
    EXPECT_LE(std::abs((centred.left + centred.right) - (c.left + c.right)), 1);

    // Right-aligned: the right edge stays, the window never shrinks.
    const RECT right = InParent(dialog.right.m_hWnd);
    EXPECT_EQ(right.right, r.right);
    EXPECT_EQ(right.left, r.left);
}

TEST_F(HyperLinks, EachCodeHasItsReasonInTheBox)
{
    // Values up to 32 are the failure results of ShellExecute. 4 is among them but has no text of
    // its own, so it is reported by number, just like 1234. The trailing blank in the text for 26
    // is part of the expected message.
    const struct {
        UINT code;
        const wchar_t* reason;
    } cases[] = {
        {0, L"The operating system is out\nof memory or resources."},
        {2, L"The specified file was not found."},
        {3, L"The specified path was not found."},
        {4, L"Unknown Error (4) occurred."},
        {5, L"The operating system denied\naccess to the specified file."},
        {8, L"There was not enough memory to complete the operation."},
        {11, L"The .EXE file is invalid\n(non-Win32 .EXE or error in .EXE image)."},
        {26, L"A sharing violation occurred. "},
        {27, L"The filename association is\nincomplete or invalid."},
        {28, L"The DDE transaction could not\nbe completed because the request timed out."},
        {29, L"The DDE transaction failed."},
        {30, L"The DDE transaction could not\nbe completed because other DDE transactions\nwere being processed."},
        {31, L"There is no application associated\nwith the given filename extension."},
        {32, L"The specified dynamic-link library was not found."},
        {1234, L"Unknown Error (1234) occurred."},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.code);
        // Cleared for each case, so that the count of 1 and index 0 refer to this call.
        app.boxes.clear();
        // Needs no object and no dialog, so this test does not call Open().
        CHyperLinkButton::ShowOpenError(c.code);
        ASSERT_EQ(app.boxes.size(), 1u);
        EXPECT_EQ(app.boxes[0], std::wstring(L"Unable to open hyperlink:\n\n") + c.reason);
    }
}

TEST_F(HyperLinks, KeyDefaultStringsAreCutToTheCallersBuffer)
{
    const wchar_t* path = L"SOFTWARE\\Quorl\\LinkTest";
    // A null value name writes the key's default value.
    ASSERT_TRUE(testreg::SetString(HKEY_CURRENT_USER, path, nullptr, L"abcdefghij"));
    // The capacity counts the terminator: 5 leaves room for "abcd", 11 is the exact fit for ten
    // characters, and 1 holds the terminator alone.
    const struct {
        DWORD capacity;
        const wchar_t* expected;
    } cases[] = {{1, L""}, {5, L"abcd"}, {11, L"abcdefghij"}, {64, L"abcdefghij"}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.capacity);
        // One character more than the function is told about; it must still be '#' afterwards.
        std::vector<wchar_t> buffer(c.capacity + 1, L'#');
        // Cutting the text is not an error: the short buffers get ERROR_SUCCESS too.
        EXPECT_EQ(ReadKeyDefaultString(HKEY_CURRENT_USER, path, buffer.data(), c.capacity), ERROR_SUCCESS);
        EXPECT_EQ(std::wstring(buffer.data()), c.expected);
        EXPECT_EQ(buffer[c.capacity], L'#') << "written past the capacity";
    }
    // Filled beforehand to show that a failed read empties the buffer and does not leave old text
    // in it.
    wchar_t buffer[8] = L"stale";
    EXPECT_EQ(ReadKeyDefaultString(HKEY_CURRENT_USER, L"SOFTWARE\\Quorl\\NoSuchKey", buffer, 8), ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(std::wstring(buffer), L"");
}
