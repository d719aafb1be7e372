/*
 * Exercises a rich edit control that shows text with simple tags, using real windows: a hidden
 * dialog binds the control, SetMarkupText fills it, and rich edit messages read back its text and
 * effects. Clicks are sent as mouse messages, and what they cause is checked either in the
 * dialog's message queue or through stub programs registered to open pages and mail. The queue
 * belongs to the test thread and outlasts each click, so TakePosted empties it before a test and
 * after the clicks it checks. Character positions count the shown text, without its tags.
 */
#include "ui/LinkRichEdit.h"

#include "framework/DataExchange.h"
#include "framework/Dialog.h"

#include "support/LaunchRecords.h"
#include "support/LoadedModule.h"

#include <gtest/gtest.h>

#include <richedit.h>

#include <string>
#include <vector>

namespace {
// Both numbers must match the dialog template in the test's resources, where the second one is the
// rich edit.
constexpr UINT kDialogId = 100;
constexpr int kBodyId = 1037;

// Keeps the low byte of each character, which is enough for the plain ASCII used here, and spells
// a carriage return as "\r" so that a failure message stays on one line.
std::string Narrow(std::wstring_view text)
{
    std::string narrow;
    for (const wchar_t c : text)
        narrow += c == L'\r' ? std::string("\\r") : std::string(1, static_cast<char>(c));
    return narrow;
}

/// A dialog with the control bound to its rich edit, made modeless (and hidden) on the test thread.
class CBodyDialog : public CDialog {
public:
    CBodyDialog() : CDialog(kDialogId) {}

    CLinkRichEdit m_body;

protected:
    void DoDataExchange(CDataExchange* exchange) override
    {
        CDialog::DoDataExchange(exchange);
        DDX_Control(exchange, kBodyId, m_body);
    }
    BOOL OnInitDialog() override
    {
        CDialog::OnInitDialog();
        // Has to follow the base call: that one runs the data exchange which binds m_body to its
        // window, and before it there is no window to prepare.
        m_body.InitControl();
        return TRUE;
    }
};

/// The characters the control holds, as it counts them.
std::wstring Shown(const CLinkRichEdit& edit)
{
    // Precise counting in characters, with 1200 for UTF-16; a paragraph break counts as the single
    // '\r' the control stores, so the count matches the positions used by the selection messages.
    GETTEXTLENGTHEX length{GTL_NUMCHARS | GTL_PRECISE, 1200};
    const auto count = static_cast<LONG>(edit.SendMessage(EM_GETTEXTLENGTHEX, reinterpret_cast<WPARAM>(&length)));
    // One character more than counted, because EM_GETTEXTRANGE also writes a closing zero; the
    // resize to the returned length takes it off again.
    std::wstring text(static_cast<std::size_t>(count) + 1, L'\0');
    TEXTRANGEW range{{0, count}, text.data()};
    text.resize(static_cast<std::size_t>(edit.SendMessage(EM_GETTEXTRANGE, 0, reinterpret_cast<LPARAM>(&range))));
    return text;
}

/// One letter per character: 'x' where the character carries the effect bit, '.' elsewhere.
std::string EffectMap(const CLinkRichEdit& edit, DWORD effect)
{
    std::string map;
    const std::size_t count = Shown(edit).size();
    for (LONG i = 0; i < static_cast<LONG>(count); ++i)
    {
        CHARRANGE range{i, i + 1};
        edit.SendMessage(EM_EXSETSEL, 0, reinterpret_cast<LPARAM>(&range));
        CHARFORMAT2W format{};
        format.cbSize = sizeof(format);
        edit.SendMessage(EM_GETCHARFORMAT, SCF_SELECTION, reinterpret_cast<LPARAM>(&format));
        map += (format.dwEffects & effect) != 0 ? 'x' : '.';
    }
    return map;
}

/// Client coordinates inside the character at position.
LPARAM PointOf(const CLinkRichEdit& edit, LONG position)
{
    POINTL point{};
    edit.SendMessage(EM_POSFROMCHAR, reinterpret_cast<WPARAM>(&point), position);
    // A few pixels in from the character's top left corner, so the point falls on the character
    // itself and not on the border to its neighbour.
    return MAKELPARAM(point.x + 2, point.y + 3);
}

/// Presses and releases the left button on the character at position, as a user clicks.
void Click(const CLinkRichEdit& edit, LONG position, bool release = true)
{
    const LPARAM point = PointOf(edit, position);
    // The pointer arrives before the button goes down, in the order a real click has.
    edit.SendMessage(WM_MOUSEMOVE, 0, point);
    edit.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, point);
    if (release)
        edit.SendMessage(WM_LBUTTONUP, 0, point);
}

struct Posted {
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
};

/// Takes the messages in the application range that were posted to window.
std::vector<Posted> TakePosted(HWND window)
{
    std::vector<Posted> posted;
    MSG msg;
    // The range runs from WM_USER to the last application message, so system messages and
    // registered ones from 0xC000 up stay in the queue and need a check of their own.
    while (::PeekMessageW(&msg, window, WM_USER, 0xBFFF, PM_REMOVE))
        posted.push_back({msg.message, msg.wParam, msg.lParam});
    return posted;
}

class LinkRichEdit : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dialog.Create(kDialogId, nullptr));
        // Throws away what creating the dialog may have posted, so that the first check sees only
        // messages caused by the test.
        TakePosted(m_dialog.m_hWnd);
    }
    void TearDown() override { m_dialog.DestroyWindow(); }

    CBodyDialog m_dialog;
    // Declared after m_dialog because it is bound to a member of it, and members are initialised
    // in the order of their declaration.
    CLinkRichEdit& m_body = m_dialog.m_body;
};
} // namespace

TEST_F(LinkRichEdit, IsAReadOnlyTransparentBodyInTheDialogsFont)
{
    EXPECT_NE(m_body.GetExStyle() & WS_EX_TRANSPARENT, 0u);
    EXPECT_EQ(m_body.GetStyle() & WS_TABSTOP, 0u);
    EXPECT_NE(m_body.GetStyle() & ES_READONLY, 0u);

    LOGFONTW dialogFont{};
    // The font is read from the dialog and not written down here, so the test follows the template
    // whatever face it names.
    const auto font = reinterpret_cast<HFONT>(m_dialog.SendMessage(WM_GETFONT));
    ASSERT_NE(font, nullptr);
    ASSERT_NE(::GetObjectW(font, sizeof(dialogFont), &dialogFont), 0);
    CHARFORMAT2W format{};
    format.cbSize = sizeof(format);
    m_body.SendMessage(EM_GETCHARFORMAT, SCF_DEFAULT, reinterpret_cast<LPARAM>(&format));
    EXPECT_EQ(Narrow(format.szFaceName), Narrow(dialogFont.lfFaceName));
}

TEST_F(LinkRichEdit, ShowsTheTextWithItsEffectsInPlace)
{
    // Each map has one letter per shown character: "Buy <B>now</B>!" shows 8, with bold on 4 to 6.
    // Lower-case tags and tags with a blank are plain text, so that case shows all 14 characters.
    // "\r\n" and "\n" both become one "\r", which puts the bold "two" at 4 to 6 again.
    const struct {
        const wchar_t* markup;
        const wchar_t* shown;
        const char* bold;
        const char* italic;
        const char* underline;
        const char* strikeOut;
        const char* link;
    } cases[] = {
        {L"Buy <B>now</B>!", L"Buy now!", "....xxx.", "........", "........", "........", "........"},
        {L"<B>a <I>bc</I> d</B> e", L"a bc d e", "xxxxxx..", "..xx....", "........", "........", "........"},
        // The bold word after an italic one at the very end keeps its effect.
        {L"<I>one</I> <B>two</B>", L"one two", "....xxx", "xxx....", ".......", ".......", "......."},
        {L"<U>u</U><SO>s</SO>", L"us", "..", "..", "x.", ".x", ".."},
        {L"<b>x</b> <B >y", L"<b>x</b> <B >y", "..............", "..............", "..............", "..............",
         ".............."},
        {L"one\r\n<B>two</B>\nthree", L"one\rtwo\rthree", "....xxx......", ".............", ".............",
         ".............", "............."},
        {L"Go <A HREF=\"http://example.com/\">to <B>us</B></A>.", L"Go to us.", "......xx.", ".........", ".........",
         ".........", "...xxxxx."},
    };
    for (const auto& c : cases)
    {
        // The same control takes every case in turn, so an effect left over from the previous text
        // would show up in the maps of the next.
        m_body.SetMarkupText(c.markup);
        EXPECT_EQ(Narrow(Shown(m_body)), Narrow(c.shown)) << Narrow(c.markup);
        EXPECT_EQ(EffectMap(m_body, CFE_BOLD), c.bold) << Narrow(c.markup);
        EXPECT_EQ(EffectMap(m_body, CFE_ITALIC), c.italic) << Narrow(c.markup);
        EXPECT_EQ(EffectMap(m_body, CFE_UNDERLINE), c.underline) << Narrow(c.markup);
        EXPECT_EQ(EffectMap(m_body, CFE_STRIKEOUT), c.strikeOut) << Narrow(c.markup);
        EXPECT_EQ(EffectMap(m_body, CFE_LINK), c.link) << Narrow(c.markup);
    }
}

TEST_F(LinkRichEdit, WindowMessageLinksPostToTheParentOnRelease)
{
    // The shown text is "one two three four", with the links starting at 0, 4, 8 and 14. The
    // second target gives no number and falls back to message 1524; 16 is WM_CLOSE and 49152 is
    // 0xC000, one below and one above what may be posted.
    m_body.SetMarkupText(L"<A HREF=\"wndmsg:1030 wparam:7 lparam:9\">one</A> "
                         L"<A HREF=\"WNDMSGwparam:3\">two</A> "
                         L"<A HREF=\"wndmsg:16\">three</A> "
                         L"<A HREF=\"wndmsg:49152\">four</A>");
    const HWND parent = m_dialog.m_hWnd;

    // With the button only pressed nothing may be posted yet; the full click that follows must
    // then give exactly one message.
    Click(m_body, 1, false); // pressed only
    EXPECT_TRUE(TakePosted(parent).empty());

    Click(m_body, 1);
    auto posted = TakePosted(parent);
    ASSERT_EQ(posted.size(), 1u);
    EXPECT_EQ(posted[0].message, 1030u);
    EXPECT_EQ(posted[0].wParam, 7u);
    EXPECT_EQ(posted[0].lParam, 9);

    Click(m_body, 5);
    posted = TakePosted(parent);
    ASSERT_EQ(posted.size(), 1u);
    EXPECT_EQ(posted[0].message, 1524u);
    EXPECT_EQ(posted[0].wParam, 3u);

    // Messages outside the application range are never posted.
    Click(m_body, 9);
    Click(m_body, 15);
    MSG msg;
    // The two refused numbers lie outside the range TakePosted looks at, so each is searched for
    // by itself; otherwise a posted one would go unnoticed.
    EXPECT_FALSE(::PeekMessageW(&msg, parent, WM_CLOSE, WM_CLOSE, PM_REMOVE));
    EXPECT_FALSE(::PeekMessageW(&msg, parent, 0xC000, 0xC000, PM_REMOVE));
    EXPECT_TRUE(TakePosted(parent).empty());
}

TEST_F(LinkRichEdit, LinksWithTheSameTextKeepTheirOwnTargets)
{
    // Shows "go go or go", where the first word is only bold. A control that found its links by
    // searching for their text would mark that word or mix up the two targets.
    m_body.SetMarkupText(L"<B>go</B> <A HREF=\"wndmsg:1101\">go</A> or <A HREF=\"wndmsg:1102\">go</A>");
    EXPECT_EQ(EffectMap(m_body, CFE_LINK), "...xx....xx");
    EXPECT_EQ(EffectMap(m_body, CFE_BOLD), "xx.........");
    // The later link is clicked first, so the order of the posted messages also proves which click
    // reached which target.
    Click(m_body, 10);
    Click(m_body, 3);
    const auto posted = TakePosted(m_dialog.m_hWnd);
    ASSERT_EQ(posted.size(), 2u);
    EXPECT_EQ(posted[0].message, 1102u);
    EXPECT_EQ(posted[1].message, 1101u);
}

TEST_F(LinkRichEdit, AdjacentLinksOpenTheTargetOfTheClickedOne)
{
    // Link characters side by side form one run for the rich edit; each click must still reach
    // the link under the pointer, on any of its characters and either half of them.
    m_body.SetMarkupText(L"<A HREF=\"wndmsg:1101\">ab</A><A HREF=\"wndmsg:1102\">cd</A>"
                         L"<A HREF=\"wndmsg:1103\"><B>e</B>f</A> g");
    EXPECT_EQ(EffectMap(m_body, CFE_LINK), "xxxxxx..");
    // The case {1, -2} lies two pixels left of where "c" begins, in the right half of "b". A
    // lookup that rounds to the nearest gap between characters would give 1102 there, but 1101 is
    // right.
    const struct {
        LONG position;
        int dx;
        UINT message;
    } cases[] = {
        {0, 1, 1101}, {1, 1, 1101}, {1, -2, 1101}, {2, 1, 1102}, {3, -2, 1102}, {4, 1, 1103}, {5, -2, 1103},
    };
    for (const auto& c : cases)
    {
        POINTL left{};
        POINTL right{};
        m_body.SendMessage(EM_POSFROMCHAR, reinterpret_cast<WPARAM>(&left), c.position);
        // The right edge of a character is the left edge of the next one, which is why the text
        // goes on after the last link: position 5 needs a position 6.
        m_body.SendMessage(EM_POSFROMCHAR, reinterpret_cast<WPARAM>(&right), c.position + 1);
        // dx counts from the character's left edge, or from its right edge when negative.
        const LPARAM point = MAKELPARAM((c.dx >= 0 ? left.x : right.x) + c.dx, left.y + 3);
        m_body.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, point);
        m_body.SendMessage(WM_LBUTTONUP, 0, point);
        const auto posted = TakePosted(m_dialog.m_hWnd);
        ASSERT_EQ(posted.size(), 1u) << "at " << c.position << " " << c.dx;
        EXPECT_EQ(posted[0].message, c.message) << "at " << c.position << " " << c.dx;
    }
}

TEST_F(LinkRichEdit, AdjacentLinksMeetingAtALineWrap)
{
    // The first link's last character ends the first line, the second link starts the next one.
    std::wstring words;
    // 180 characters in blocks of three, meant to be wider than the control; the checks below stop
    // the test if the text does not wrap after a blank.
    for (int n = 0; n < 60; ++n)
        words += L"ab ";
    m_body.SetMarkupText(words.c_str());
    // A first pass with plain text finds where the second line begins, since that depends on the
    // font and width and the links must be split at just that place.
    const auto wrap = static_cast<LONG>(m_body.SendMessage(EM_LINEINDEX, 1));
    // Positions 2 and 3 are used below to measure a blank, so both must lie on the first line.
    ASSERT_GT(wrap, 3);
    ASSERT_EQ(words[static_cast<std::size_t>(wrap) - 1], L' ');
    m_body.SetMarkupText((L"<A HREF=\"wndmsg:1101\">" + words.substr(0, static_cast<std::size_t>(wrap)) +
                          L"</A><A HREF=\"wndmsg:1102\">" + words.substr(static_cast<std::size_t>(wrap)) + L"</A>")
                             .c_str());
    // The link format must not move the wrap; if it did, the border between the two links would no
    // longer fall on the line end.
    ASSERT_EQ(m_body.SendMessage(EM_LINEINDEX, 1), wrap);

    // The width of the last blank cannot be taken from its neighbour, which stands on the next
    // line. The blank at position 2 is measured instead, from its own left edge to that of
    // position 3.
    POINTL space{};
    POINTL afterSpace{};
    POINTL last{};
    m_body.SendMessage(EM_POSFROMCHAR, reinterpret_cast<WPARAM>(&space), 2);
    m_body.SendMessage(EM_POSFROMCHAR, reinterpret_cast<WPARAM>(&afterSpace), 3);
    m_body.SendMessage(EM_POSFROMCHAR, reinterpret_cast<WPARAM>(&last), wrap - 1);
    // The right half of the space that ends the first line.
    const LPARAM point = MAKELPARAM(last.x + (afterSpace.x - space.x) - 1, last.y + 3);
    m_body.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, point);
    m_body.SendMessage(WM_LBUTTONUP, 0, point);
    const auto posted = TakePosted(m_dialog.m_hWnd);
    ASSERT_EQ(posted.size(), 1u);
    // The place after this blank is the start of the second line and belongs to the other link, so
    // a lookup by nearest position would give 1102.
    EXPECT_EQ(posted[0].message, 1101u);
}

TEST_F(LinkRichEdit, ALinkInsideAnotherLeavesTheOuterOneClickableAroundIt)
{
    // Shows "abc d": the inner link covers "b" only, and the outer one must keep working on both
    // sides of it, on "a" and on "c".
    m_body.SetMarkupText(L"<A HREF=\"wndmsg:1101\">a<A HREF=\"wndmsg:1102\">b</A>c</A> d");
    EXPECT_EQ(EffectMap(m_body, CFE_LINK), "xxx..");
    std::vector<UINT> messages;
    // The queue is emptied after each click, so the list collects the answers in the order of the
    // positions, and a click that posts nothing makes it too short.
    for (const LONG position : {0, 1, 2})
    {
        Click(m_body, position);
        for (const Posted& posted : TakePosted(m_dialog.m_hWnd))
            messages.push_back(posted.message);
    }
    EXPECT_EQ(messages, (std::vector<UINT>{1101, 1102, 1101}));
}

TEST_F(LinkRichEdit, ANewTextReplacesTheLinksOfTheOldOne)
{
    m_body.SetMarkupText(L"<A HREF=\"wndmsg:1100\">old</A>");
    m_body.SetMarkupText(L"<A HREF=\"wndmsg:1200\">new</A> and plain");
    // Both texts carry a link at position 1, so a target kept from the first text would answer
    // with 1100.
    Click(m_body, 1);
    auto posted = TakePosted(m_dialog.m_hWnd);
    ASSERT_EQ(posted.size(), 1u);
    EXPECT_EQ(posted[0].message, 1200u);

    // A link notification for characters that the old text's link held finds nothing.
    m_body.SetMarkupText(L"plain <A HREF=\"wndmsg:1300\">link</A>");
    m_body.SetMarkupText(L"plain text only");
    // Built by hand, because the control itself sends no link notification for plain text. It goes
    // to the dialog as the control's own would, so it takes the usual way to the link lookup.
    ENLINK link{};
    link.nmhdr = {m_body.m_hWnd, static_cast<UINT_PTR>(kBodyId), EN_LINK};
    link.msg = WM_LBUTTONUP;
    // The end is exclusive: in "plain link" the word "link" fills 6 to 9. The new text is long
    // enough to have characters there as well, so only the missing link can stop the message.
    link.chrg = {6, 10};
    m_dialog.SendMessage(WM_NOTIFY, kBodyId, reinterpret_cast<LPARAM>(&link));
    EXPECT_TRUE(TakePosted(m_dialog.m_hWnd).empty());
}

TEST_F(LinkRichEdit, FindsTextUpToTheLastCharacter)
{
    m_body.SetMarkupText(L"Bold <B>end</B>");
    // The text is "Bold end", so "end" is found at 5 from a start of 0 or of 5 itself, but not
    // from 6, and "d" is first met at 3. An empty text, one longer than the content and a start
    // outside it all give -1.
    const struct {
        const wchar_t* text;
        int start;
        int found;
    } cases[] = {
        {L"end", 0, 5}, {L"Bold", 0, 0}, {L"end", 5, 5},        {L"end", 6, -1},  {L"d", 0, 3},
        {L"", 0, -1},   {L"x", 0, -1},   {L"Bold end!", 0, -1}, {L"end", -1, -1}, {L"end", 99, -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(m_body.FindTextFrom(c.text, c.start), c.found) << Narrow(c.text) << " from " << c.start;
}

TEST_F(LinkRichEdit, AppendedTextCarriesItsEffects)
{
    m_body.SetMarkupText(L"<I>a</I>");
    m_body.AppendText(L"bc", CFE_BOLD | CFE_UNDERLINE);
    // Appended with no effects right after bold, underlined text; the "d" must come out plain and
    // not take over the format of the character before it.
    m_body.AppendText(L"d", 0);
    EXPECT_EQ(Narrow(Shown(m_body)), "abcd");
    EXPECT_EQ(EffectMap(m_body, CFE_BOLD), ".xx.");
    EXPECT_EQ(EffectMap(m_body, CFE_UNDERLINE), ".xx.");
    EXPECT_EQ(EffectMap(m_body, CFE_ITALIC), "x...");
}

TEST(LinkRichEditCreated, AControlThatMakesItsOwnWindowPreparesIt)
{
    // The control comes first: it loads the rich edit library that the parent's template needs,
    // which no earlier test may have done when this one runs alone.
    CLinkRichEdit edit;
    CDialog parent;
    ASSERT_TRUE(parent.Create(kDialogId, nullptr));
    // The class declares no runtime class of its own, so the one it reports is that of its base.
    EXPECT_EQ(edit.GetRuntimeClass(), RUNTIME_CLASS(CRichEditCtrl));
    // Asks for a tab stop and does not ask for read-only, the opposite of what must result, so the
    // checks below prove that Create prepares the control without a call to InitControl here.
    ASSERT_TRUE(edit.Create(WS_CHILD | WS_TABSTOP, CRect(0, 0, 200, 60), &parent, 2000));
    EXPECT_NE(edit.GetExStyle() & WS_EX_TRANSPARENT, 0u);
    EXPECT_EQ(edit.GetStyle() & WS_TABSTOP, 0u);
    EXPECT_NE(edit.GetStyle() & ES_READONLY, 0u);
    edit.SetMarkupText(L"<U>made</U> here");
    EXPECT_EQ(EffectMap(edit, CFE_UNDERLINE), "xxxx.....");
    edit.DestroyWindow();
    parent.DestroyWindow();
}

namespace {
/// The window that holds the caret of the calling thread, or null.
HWND CaretWindow()
{
    // Starts zeroed, so if the query fails the function returns null, the same as when the thread
    // has no caret.
    GUITHREADINFO info{};
    info.cbSize = sizeof(info);
    ::GetGUIThreadInfo(::GetCurrentThreadId(), &info);
    return info.hwndCaret;
}
} // namespace

TEST_F(LinkRichEdit, OnlyAFocusableControlTakesTheFocus)
{
    m_body.SetMarkupText(L"some text to select");
    CHARRANGE range{3, 7};
    m_body.SendMessage(EM_EXSETSEL, 0, reinterpret_cast<LPARAM>(&range));
    ::DestroyCaret();
    // The message is sent straight to the control and the real focus is not moved, so the test
    // does not depend on which window is active.
    m_body.SendMessage(WM_SETFOCUS);
    EXPECT_NE(CaretWindow(), m_body.m_hWnd); // the rich edit never saw the message
    CHARRANGE now{};
    m_body.SendMessage(EM_EXGETSEL, 0, reinterpret_cast<LPARAM>(&now));
    EXPECT_EQ(now.cpMin, 3);
    EXPECT_EQ(now.cpMax, 7);

    // The first focusable control of the process starts with its selection collapsed.
    m_body.SetFocusable(TRUE);
    m_body.SendMessage(WM_SETFOCUS);
    EXPECT_EQ(CaretWindow(), m_body.m_hWnd);
    m_body.SendMessage(EM_EXGETSEL, 0, reinterpret_cast<LPARAM>(&now));
    EXPECT_EQ(now.cpMin, 0);
    EXPECT_EQ(now.cpMax, 0);

    // The second focus must leave a selection alone, so 3 to 7 is set again and has to survive.
    m_body.SendMessage(EM_EXSETSEL, 0, reinterpret_cast<LPARAM>(&range));
    m_body.SendMessage(WM_SETFOCUS);
    m_body.SendMessage(EM_EXGETSEL, 0, reinterpret_cast<LPARAM>(&now));
    EXPECT_EQ(now.cpMin, 3);
    EXPECT_EQ(now.cpMax, 7);
}

namespace {
const wchar_t kPageClass[] = L"BrenthaxTests.LinkPage";

/// The body dialog with a stub browser registered for ".htm" and a stub mail program for "mailto".
class LinkRichEditOpening : public LinkRichEdit {
protected:
    void SetUp() override
    {
        LinkRichEdit::SetUp();
        // Links the ".htm" extension to a class of the test's own, whose open command then starts
        // the stub. The quotes around "%1" keep a whole address together as one argument.
        ASSERT_TRUE(launch::SetClassDefault(L".htm", kPageClass));
        ASSERT_TRUE(launch::SetClassDefault(std::wstring(kPageClass) + L"\\shell\\open\\command",
                                            Quoted(m_browser) + L" \"%1\""));
        ASSERT_TRUE(launch::SetClassDefault(L"mailto\\shell\\open\\command", Quoted(m_mail) + L" \"%1\""));
    }

    static std::wstring Quoted(const launch::Stub& stub) { return L"\"" + stub.Path() + L"\""; }

    /// The one argument a stub was started with, or a note of what went wrong.
    static std::string ArgumentOf(const launch::Stub& stub, DWORD milliseconds = 10000)
    {
        return Narrow(launch::ArgumentOf(stub, milliseconds));
    }

    ComApartment m_apartment;
    // Each class key that SetUp writes has to be named here, and http and https are named too. As
    // members, the keys and the stubs exist before SetUp runs and last until after TearDown.
    launch::ScopedClassKeys m_classes{{L".htm", kPageClass, L"http", L"https", L"mailto"}};
    launch::Stub m_browser{kStubBrowserFileName};
    launch::Stub m_mail{kStubMailFileName};
};
} // namespace

TEST_F(LinkRichEditOpening, PagesAndMailOpenWithTheirCaseKept)
{
    // Page addresses arrive exactly as written, even with "HTTP" in capitals. Mail targets are
    // rebuilt with a lower-case "mailto:", whether the prefix was there or not, and the address
    // after it keeps its case.
    const struct {
        const wchar_t* target;
        bool mail;
        const char* argument;
    } cases[] = {
        {L"http://Example.com/Offer?A=1", false, "http://Example.com/Offer?A=1"},
        {L"https://example.com/secure", false, "https://example.com/secure"},
        {L"HTTP://Example.com/", false, "HTTP://Example.com/"},
        {L"mailto:Sales@Example.com", true, "mailto:Sales@Example.com"},
        {L"MAILTO:Sales@Example.com", true, "mailto:Sales@Example.com"},
        {L"Sales@Example.com", true, "mailto:Sales@Example.com"},
    };
    for (const auto& c : cases)
    {
        m_body.SetMarkupText(std::wstring(L"Write <A HREF=\"") + c.target + L"\">here</A>.");
        // Position 7 is the first "e" of "here" in the shown text "Write here.".
        Click(m_body, 7);
        const launch::Stub& opened = c.mail ? m_mail : m_browser;
        const launch::Stub& other = c.mail ? m_browser : m_mail;
        EXPECT_EQ(ArgumentOf(opened), c.argument) << Narrow(c.target);
        // Asked without waiting, since the right stub has already answered by then.
        EXPECT_EQ(ArgumentOf(other, 0), "(not started)") << Narrow(c.target);
    }
}

TEST_F(LinkRichEditOpening, WebLinkTopicsOpenInTheModuleLanguage)
{
    // The topic is 7000 plus the number in the link, so 25 gives 7025. The prefix may be in
    // capitals, and a bare number such as "12" is taken as a topic too.
    const struct {
        const wchar_t* target;
        const char* topic;
    } cases[] = {
        {L"weblinkid:25", "topic_id=7025"},
        {L"WEBLINKID:3", "topic_id=7003"},
        {L"12", "topic_id=7012"},
    };
    for (const auto& c : cases)
    {
        m_body.SetMarkupText(std::wstring(L"<B>Help</B>: <A HREF=\"") + c.target + L"\">topic</A>");
        Click(m_body, 7);
        const std::string url = ArgumentOf(m_browser);
        // Only the parts that matter are looked for, so the host and the order of the parameters
        // may change without breaking the test.
        EXPECT_NE(url.find("link.php?"), std::string::npos) << url;
        EXPECT_NE(url.find(c.topic), std::string::npos) << url;
        EXPECT_NE(url.find("language=ENG"), std::string::npos) << url;
    }
}

TEST_F(LinkRichEditOpening, OnlyTheButtonReleaseOpens)
{
    m_body.SetMarkupText(L"<A HREF=\"http://example.com/\">link</A> and plain text after it");
    // Leaves the button down on the link, so that the release sent next comes from a point outside
    // it.
    Click(m_body, 1, false);
    m_body.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(300, 300)); // released elsewhere
    // That nothing opens can only be shown by giving it time, hence the wait of 1.5 seconds; the
    // second check can then ask at once.
    EXPECT_EQ(ArgumentOf(m_browser, 1500), "(not started)");
    EXPECT_EQ(ArgumentOf(m_mail, 0), "(not started)");
}
