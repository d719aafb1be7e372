// The mark-up static control on a shown dialog: its style, the colours it draws, clicks on links,
// web-link topics through the registered module, the thread's COM, hovering and what it holds.

#include "ui/MarkupStatic.h"

#include "framework/DataExchange.h"
#include "framework/Dialog.h"
#include "framework/DllStartup.h"
#include "framework/GdiObject.h"
#include "application/QuorlWinApp.h"

#include "support/LaunchRecords.h"
#include "support/LoadedModule.h"
#include "support/ThemeTestSupport.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {
constexpr UINT kDialogId = 100;
constexpr int kTextId = 1001;
const wchar_t kPageClass[] = L"BrenthaxTests.MarkupPage";

class CTextDialog : public CDialog {
public:
    CTextDialog() : CDialog(kDialogId) {}
    CMarkupStatic m_text;

protected:
    void DoDataExchange(CDataExchange* exchange) override
    {
        CDialog::DoDataExchange(exchange);
        DDX_Control(exchange, kTextId, m_text);
    }
};

void Pump()
{
    MSG msg;
    while (::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE))
    {
        ::TranslateMessage(&msg);
        ::DispatchMessageW(&msg);
    }
}

bool ComIsInitialized()
{
    APTTYPE type{};
    APTTYPEQUALIFIER qualifier{};
    return SUCCEEDED(::CoGetApartmentType(&type, &qualifier));
}

POINT CentreOnScreen(HWND window, const MarkupRect& rect)
{
    POINT point = {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
    ::ClientToScreen(window, &point);
    return point;
}

class MarkupStatic : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(AfxWinInit(::GetModuleHandleW(nullptr)));
        ::SetCursorPos(1000, 700);
        ASSERT_TRUE(dialog.Create(kDialogId, nullptr));
        dialog.ShowWindow(SW_SHOW);
        Pump();
    }
    void TearDown() override
    {
        dialog.DestroyWindow();
        Pump();
    }

    /// Sets the text and paints it now.
    void Show(const CString& markup)
    {
        text.SetMarkupText(markup);
        text.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
        Pump();
    }

    /// The colours on screen inside an area of the control.
    std::vector<COLORREF> PixelsIn(const MarkupRect& area) const
    {
        RECT client{};
        text.GetClientRect(&client);
        themetest::Canvas seen(client.right, client.bottom);
        HDC dc = ::GetDC(text.m_hWnd);
        ::BitBlt(seen.dc(), 0, 0, client.right, client.bottom, dc, 0, 0, SRCCOPY);
        ::ReleaseDC(text.m_hWnd, dc);
        std::vector<COLORREF> pixels;
        for (int y = area.top; y < area.bottom && y < client.bottom; ++y)
            for (int x = area.left; x < area.right && x < client.right; ++x)
                pixels.push_back(seen.At(x, y));
        return pixels;
    }

    /// Clicks the control where the cursor is put, as the system reports a click on it.
    void ClickAt(POINT screen)
    {
        ::SetCursorPos(screen.x, screen.y);
        POINT client = screen;
        ::ScreenToClient(text.m_hWnd, &client);
        text.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(client.x, client.y));
        text.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(client.x, client.y));
        Pump();
    }

    ComApartment apartment;
    CTextDialog dialog;
    CMarkupStatic& text = dialog.m_text;
};

/// The dialog with a stub browser for ".htm" and a stub mail program for "mailto".
class MarkupStaticOpening : public MarkupStatic {
protected:
    void SetUp() override
    {
        MarkupStatic::SetUp();
        ASSERT_TRUE(launch::SetClassDefault(L".htm", kPageClass));
        ASSERT_TRUE(launch::SetClassDefault(std::wstring(kPageClass) + L"\\shell\\open\\command",
                                            L"\"" + browser.Path() + L"\" \"%1\""));
        ASSERT_TRUE(launch::SetClassDefault(L"mailto\\shell\\open\\command", L"\"" + mail.Path() + L"\" \"%1\""));
    }

    launch::ScopedClassKeys classes{{L".htm", kPageClass, L"http", L"https", L"mailto"}};
    launch::Stub browser{kStubBrowserFileName};
    launch::Stub mail{kStubMailFileName};
};
} // namespace

TEST_F(MarkupStatic, ReportsClicksAndIsAStaticByClass)
{
    EXPECT_NE(text.GetStyle() & SS_NOTIFY, 0u);
    EXPECT_EQ(text.GetRuntimeClass(), RUNTIME_CLASS(CStatic));
}

TEST_F(MarkupStatic, DrawsRunsInTheirColoursOnTheirBackgrounds)
{
    const COLORREF yellow = RGB(255, 255, 0);
    text.SetBackgroundColor(yellow);
    EXPECT_EQ(text.SetTextColor(RGB(0, 128, 0)), ::GetSysColor(COLOR_WINDOWTEXT));
    Show(L"<a href=http://x/>WWWWW</a><br><font color=\"red\" bgcolor=\"0,0,255\">MMMMMMMMMMMM</font> <b>HHHHH</b>");
    ASSERT_EQ(text.GetLinks().size(), 1u);
    const MarkupRect link = text.GetLinks()[0].rect;
    const auto count = [](const std::vector<COLORREF>& pixels, COLORREF colour) {
        return std::count(pixels.begin(), pixels.end(), colour);
    };
    const std::vector<COLORREF> linkPixels = PixelsIn(link);
    EXPECT_GT(count(linkPixels, RGB(0, 0, 255)), 0) << "link text is blue";
    EXPECT_GT(count(linkPixels, yellow), 0) << "on the control's background";
    EXPECT_EQ(count(linkPixels, RGB(255, 0, 0)), 0);

    // The line below the link: the red run on blue, then green text on yellow.
    const int height = link.bottom - link.top;
    const std::vector<COLORREF> coloured = PixelsIn({0, link.bottom, link.right, link.bottom + height});
    EXPECT_GT(count(coloured, RGB(255, 0, 0)), 0);
    EXPECT_GT(count(coloured, RGB(0, 0, 255)), 0);
    EXPECT_EQ(count(coloured, yellow), 0);
    const std::vector<COLORREF> after = PixelsIn({link.right + 20, link.bottom, 500, link.bottom + height});
    EXPECT_GT(count(after, RGB(0, 128, 0)), 0);
    EXPECT_GT(count(after, yellow), 0);
}

TEST_F(MarkupStaticOpening, EachLineOfAWrappedLinkOpensItsPage)
{
    const std::wstring url = L"http://example.com/Products?id=1";
    Show((L"Read <a href=" + url + L">the whole page about our products and services and much more</a> now").c_str());
    const std::vector<MarkupLink> links = text.GetLinks();
    ASSERT_GE(links.size(), 2u) << "the link wraps";
    EXPECT_LT(links[0].rect.top, links[1].rect.top);
    for (const MarkupLink& line : links)
    {
        ClickAt(CentreOnScreen(text.m_hWnd, line.rect));
        EXPECT_EQ(launch::ArgumentOf(browser), url);
    }
    // Beside the link nothing opens.
    ClickAt(CentreOnScreen(text.m_hWnd, {0, links[0].rect.top, 4, links[0].rect.bottom}));
    EXPECT_EQ(launch::ArgumentOf(browser, 1500), L"(not started)");
}

TEST_F(MarkupStaticOpening, OnlyPagesAndMailAddressesOpen)
{
    const struct {
        const wchar_t* target;
        const launch::Stub* opens;
        const wchar_t* argument;
    } cases[] = {
        {L"https://example.com/secure", &browser, L"https://example.com/secure"},
        {L"MAILTO:Sales@Example.com", &mail, L"MAILTO:Sales@Example.com"},
        {L"mailto:Sales@Example.com", &mail, L"mailto:Sales@Example.com"},
        {L"ftp://example.com/", nullptr, nullptr},
        {L"file:///c:/windows/notepad.exe", nullptr, nullptr},
        {L"c:\\windows\\notepad.exe", nullptr, nullptr},
        {L"Sales@Example.com", nullptr, nullptr},
        {L"weblinkid:12", nullptr, nullptr},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::PrintToString(std::wstring(c.target)));
        Show((std::wstring(L"<a href=") + c.target + L">open</a>").c_str());
        ASSERT_EQ(text.GetLinks().size(), 1u);
        ClickAt(CentreOnScreen(text.m_hWnd, text.GetLinks()[0].rect));
        if (c.opens != nullptr)
        {
            EXPECT_EQ(launch::ArgumentOf(*c.opens), c.argument);
        }
        const launch::Stub& other = c.opens == &browser ? mail : browser;
        EXPECT_EQ(launch::ArgumentOf(other, c.opens != nullptr ? 0 : 1500), L"(not started)");
        if (c.opens == nullptr)
        {
            EXPECT_EQ(launch::ArgumentOf(mail, 0), L"(not started)");
        }
    }
}

TEST_F(MarkupStatic, WebLinkTopicsBecomeLinksInTheCurrentLanguage)
{
    CQuorlWinApp app(L"Markup");
    ASSERT_NE(app.GetSession(), nullptr);
    const std::wstring base = L"http://weblinks.quorl.example/link.php?zone=UE";
    text.SetMarkupText(L"<a weblinkid=12>help</a> <A WEBLINKID=7>shop</A> <a weblinkid=\"3\">x</a>");
    CString shown;
    text.GetWindowText(shown);
    EXPECT_EQ(shown.GetStdString(), L"<a href=" + base + L"&language=&topic_id=7012&oem_id=0>help</a> <a href=" + base +
                                        L"&language=&topic_id=7007&oem_id=0>shop</A> <a weblinkid=\"3\">x</a>");

    app.GetSession()->SetCurrentLanguage(LanguageFromCode("DEU"));
    text.SetMarkupText(L"<a weblinkid=12>Hilfe</a>");
    text.GetWindowText(shown);
    EXPECT_EQ(shown.GetStdString(), L"<a href=" + base + L"&language=DEU&topic_id=7012&oem_id=0>Hilfe</a>");
}

TEST(MarkupStaticThreads, TheThreadsComIsAsBefore)
{
    ASSERT_TRUE(AfxWinInit(::GetModuleHandleW(nullptr)));
    // The thread's own COM: none, or the apartment model it starts.
    const auto setOnThread = [](std::optional<DWORD> com) {
        std::thread([com] {
            const bool expectInitialized = com.has_value();
            const bool own = com && SUCCEEDED(::CoInitializeEx(nullptr, *com));
            HWND window =
                ::CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 200, 40, nullptr, nullptr, nullptr, nullptr);
            ASSERT_NE(window, nullptr);
            {
                CMarkupStatic text;
                ASSERT_TRUE(text.SubclassWindow(window));
                text.SetMarkupText(L"<a weblinkid=12>help</a>");
                CString shown;
                text.GetWindowText(shown);
                EXPECT_EQ(shown.GetStdString().find(L"<a href=http://"), 0u) << "the topic was resolved";
                EXPECT_EQ(ComIsInitialized(), expectInitialized) << "model " << com.value_or(99);
                text.DestroyWindow();
            }
            if (own)
                ::CoUninitialize();
            EXPECT_FALSE(ComIsInitialized());
        }).join();
    };
    setOnThread(std::nullopt);
    setOnThread(COINIT_APARTMENTTHREADED);
    setOnThread(COINIT_MULTITHREADED);
}

TEST_F(MarkupStatic, HoveringALinkShowsTheHandAndLeavingRestoresTheCursor)
{
    // Wine's help program has no hand cursor: the control has none, and hovering changes nothing.
    EXPECT_EQ(text.GetHandCursor(), nullptr);
    Show(L"go <a href=http://x/>there</a>");
    ASSERT_EQ(text.GetLinks().size(), 1u);
    const POINT onLink = CentreOnScreen(text.m_hWnd, text.GetLinks()[0].rect);
    HCURSOR arrow = ::LoadCursorW(nullptr, IDC_ARROW);
    ::SetCursor(arrow);
    ::SetCursorPos(onLink.x, onLink.y);
    text.SendMessage(WM_TIMER, 1);
    EXPECT_EQ(::GetCursor(), arrow);

    text.SetHandCursor(::LoadCursorW(nullptr, IDC_HAND));
    ASSERT_NE(text.GetHandCursor(), nullptr);
    text.SendMessage(WM_TIMER, 1);
    EXPECT_EQ(::GetCursor(), text.GetHandCursor());
    EXPECT_EQ(text.SendMessage(WM_SETCURSOR, reinterpret_cast<WPARAM>(text.m_hWnd), MAKELPARAM(HTCLIENT, WM_MOUSEMOVE)),
              0)
        << "the hand stays while over the link";
    text.SendMessage(WM_TIMER, 1);
    EXPECT_EQ(::GetCursor(), text.GetHandCursor());

    ::SetCursorPos(1000, 700);
    text.SendMessage(WM_TIMER, 1);
    EXPECT_EQ(::GetCursor(), arrow);
    EXPECT_EQ(text.GetLinks().size(), 1u) << "the repaint rebuilt the same links";
}

TEST(MarkupStaticResources, NothingIsLeftWhenTheControlGoes)
{
    ASSERT_TRUE(AfxWinInit(::GetModuleHandleW(nullptr)));
    const long before = framework::GetHeldGdiObjectCount();
    {
        CTextDialog dialog;
        ASSERT_TRUE(dialog.Create(kDialogId, nullptr));
        dialog.ShowWindow(SW_SHOW);
        dialog.m_text.SetHandCursor(::LoadCursorW(nullptr, IDC_HAND));
        for (int i = 0; i < 3; ++i)
        {
            dialog.m_text.SetMarkupText(L"<b>a</b><font face=\"Arial\" size=\"4\">b<a href=http://x/>c</a></font>");
            dialog.m_text.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
            Pump();
        }
        EXPECT_GT(framework::GetHeldGdiObjectCount(), before);
        dialog.DestroyWindow();
        Pump();
    }
    EXPECT_EQ(framework::GetHeldGdiObjectCount(), before);
}
