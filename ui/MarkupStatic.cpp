/*
 * Paints a static control's mark-up text and makes the links in it work with the mouse. A paint
 * first has the whole text laid out, measuring each run in its real font, then draws the resulting
 * lines and hands the link areas to m_links. Those areas are the shared state: the hover timer,
 * started by the first paint that finds a link, tests the cursor against them, and a click looks
 * up its target there. Hit tests thus answer for the last completed paint, and a link reacts only
 * once it has been drawn.
 */
#include "ui/MarkupStatic.h"

#include "advertising/OpenUrl.h"
#include "advertising/OpenUrlWin.h"
#include "framework/DC.h"
#include "framework/MessageMap.h"
#include "ui/CenterLinkResolver.h"
#include "ui/HandCursor.h"

#include <algorithm>
#include <cwchar>
#include <string>

namespace {
constexpr UINT_PTR kHoverTimer = 1;
// The hover test polls, so the cursor can lag about 80 ms behind the mouse.
constexpr UINT kHoverPeriod = 80;

MarkupRect ToMarkup(const RECT& rect)
{
    return {rect.left, rect.top, rect.right, rect.bottom};
}

// The fonts of one paint, made from the window's LOGFONT as the runs need them; the one made last
// stays selected until the next is, and the caller's scope selects the DC's own font back.
class CRunFonts {
public:
    CRunFonts(HDC dc, const LOGFONTW& base) noexcept : m_dc(dc), m_base(base) {}

    /// Selects the font of a run into the DC.
    void Select(const MarkupFont& font)
    {
        // Consecutive runs in one font reuse it; the null handle covers the first call, when
        // m_current does not describe a font yet.
        if (m_font.GetSafeHandle() != nullptr && font == m_current)
            return;
        LOGFONTW logFont = m_base;
        std::fill(std::begin(logFont.lfFaceName), std::end(logFont.lfFaceName), L'\0');
        // The array was zeroed above and at most 31 of its 32 characters are filled, so a
        // 40-character face is cut to 31 and still ends in a null.
        std::wmemcpy(logFont.lfFaceName, font.face.c_str(), std::min<std::size_t>(font.face.size(), LF_FACESIZE - 1));
        logFont.lfHeight = font.height;
        logFont.lfWeight = font.bold ? FW_BOLD : FW_NORMAL;
        logFont.lfItalic = font.italic ? TRUE : FALSE;
        logFont.lfUnderline = font.underline ? TRUE : FALSE;
        logFont.lfStrikeOut = font.strikeOut ? TRUE : FALSE;
        // If creation fails, the DC keeps the font it had and m_current stays unchanged, so a
        // later call for this font tries again.
        CFont next;
        if (!next.CreateFontIndirect(&logFont))
            return;
        // The new font goes in before the old one is deleted: no font is deleted while selected.
        ::SelectObject(m_dc, next.GetSafeHandle());
        m_font.DeleteObject();
        m_font.Attach(next.Detach());
        m_current = font;
    }

private:
    HDC m_dc;
    LOGFONTW m_base;
    MarkupFont m_current;
    CFont m_font;
};

MarkupSize Measure(HDC dc, std::wstring_view text)
{
    SIZE size = {};
    ::GetTextExtentPoint32W(dc, text.data(), static_cast<int>(text.size()), &size);
    return {size.cx, size.cy};
}
} // namespace

BEGIN_MESSAGE_MAP(CMarkupStatic, CStatic)
    ON_WM_PAINT()
    ON_WM_TIMER()
    ON_WM_SETCURSOR()
    ON_WM_DESTROY()
    ON_CONTROL_REFLECT(STN_CLICKED, OnClicked)
END_MESSAGE_MAP()

CMarkupStatic::CMarkupStatic()
    : m_backgroundColor(::GetSysColor(COLOR_BTNFACE)), m_textColor(::GetSysColor(COLOR_WINDOWTEXT)),
      m_handCursor(LoadHandCursor())
{}

CMarkupStatic::~CMarkupStatic() = default;

COLORREF CMarkupStatic::SetBackgroundColor(COLORREF color)
{
    // Nothing is redrawn here; the next paint picks the colour up.
    return std::exchange(m_backgroundColor, color);
}

COLORREF CMarkupStatic::SetTextColor(COLORREF color)
{
    return std::exchange(m_textColor, color);
}

void CMarkupStatic::OpenLink(const CString& target, int showCommand)
{
    const std::wstring& text = target.GetStdString();
    if (IsWebUrl(text))
        OpenURL(text.c_str(), showCommand, FALSE);
    else if (IsMailtoUri(text))
        OpenURL(text.c_str(), showCommand, TRUE);
}

void CMarkupStatic::SetMarkupText(const CString& text)
{
    std::wstring rewritten;
    {
        // The resolver lives only for this block, so it is gone before SetWindowText sends its
        // message.
        CCenterLinkResolver resolver;
        rewritten = RewriteWebLinkTopics(text.GetStdString(),
                                         [&resolver](std::int32_t topic) { return resolver.Resolve(topic); });
    }
    SetWindowText(rewritten.c_str());
}

void CMarkupStatic::SetHandCursor(HCURSOR cursor)
{
    m_handCursor = CopyOwnCursor(cursor);
}

void CMarkupStatic::PreSubclassWindow()
{
    // A static control without SS_NOTIFY sends no STN_CLICKED, and OnClicked would never run.
    ModifyStyle(0, SS_NOTIFY);
    CStatic::PreSubclassWindow();
    const LOGFONTW logFont = WindowLogFont();
    m_drawingFont.DeleteObject();
    m_drawingFont.CreateFontIndirect(&logFont);
}

LOGFONTW CMarkupStatic::WindowLogFont() const
{
    LOGFONTW logFont = {};
    HGDIOBJ font = reinterpret_cast<HGDIOBJ>(::SendMessageW(m_hWnd, WM_GETFONT, 0, 0));
    if (font == nullptr || ::GetObjectW(font, sizeof logFont, &logFont) == 0)
        ::GetObjectW(::GetStockObject(SYSTEM_FONT), sizeof logFont, &logFont);
    return logFont;
}

BOOL CMarkupStatic::IsAllBlank(const CString& text) noexcept
{
    return ::IsAllBlank(text.GetStdString()) ? TRUE : FALSE;
}

int CMarkupStatic::DrawWrappedRun(CDC* dc, const CString& run, RECT& rect, int x)
{
    MarkupRect area = ToMarkup(rect);
    std::vector<WrappedLine> lines;
    const HDC hdc = dc->GetSafeHdc();
    // The qualified name calls the layout function; unqualified, this member would hide it. Of the
    // rectangle, only the top is handed back.
    const int end = ::DrawWrappedRun(
        run.GetStdString(), area, x, [hdc](std::wstring_view text) { return Measure(hdc, text); }, lines);
    for (const WrappedLine& line : lines)
        dc->TextOut(line.x, line.y, line.text.c_str(), static_cast<int>(line.text.size()));
    rect.top = area.top;
    return end;
}

void CMarkupStatic::OnPaint()
{
    CPaintDC dc(this);
    CString text;
    GetWindowText(text);
    const LOGFONTW base = WindowLogFont();
    RECT client = {};
    GetClientRect(&client);

    MarkupStyle start;
    start.textColor = m_textColor;
    start.backColor = m_backgroundColor;
    start.font.face = std::wstring(base.lfFaceName, ::wcsnlen(base.lfFaceName, LF_FACESIZE));
    start.font.height = base.lfHeight;

    // Declared before the selection: the run fonts are deleted after the DC has its own font back.
    CRunFonts fonts(dc.GetSafeHdc(), base);
    // Remembers the DC's own font and puts m_drawingFont in, which runs fall back on if no font
    // can be created for them.
    const CSelectObject keep(dc.GetSafeHdc(), m_drawingFont.GetSafeHandle());
    const HDC hdc = dc.GetSafeHdc();
    MarkupPicture picture;
    try
    {
        picture = LayOutMarkup(text.GetStdString(), start, ToMarkup(client),
                               [&fonts, hdc](std::wstring_view run, const MarkupFont& font) {
                                   fonts.Select(font);
                                   return Measure(hdc, run);
                               });
    }
    catch (...)
    {
        // Without memory the control stays empty rather than half drawn.
        return;
    }
    // Opaque mode makes TextOut fill behind the characters with each line's backColor.
    dc.SetBkMode(OPAQUE);
    for (const MarkupLine& line : picture.lines)
    {
        fonts.Select(line.font);
        dc.SetTextColor(line.textColor);
        dc.SetBkColor(line.backColor);
        dc.SetTextJustification(0, 0);
        dc.TextOut(line.x, line.y, line.text.c_str(), static_cast<int>(line.text.size()));
    }
    // Each paint knows exactly the links it drew.
    m_links = std::move(picture.links);
    // Later paints leave the running timer alone; OnDestroy clears the flag with it.
    if (!m_links.empty() && !m_timerRunning)
    {
        SetTimer(kHoverTimer, kHoverPeriod);
        m_timerRunning = TRUE;
    }
}

// The pointer goes into m_links and dies with the next paint that replaces the vector. Where areas
// overlap, the first in the list wins.
const MarkupLink* CMarkupStatic::LinkAt(POINT screen) const
{
    const bool rightToLeft = (GetExStyle() & WS_EX_LAYOUTRTL) != 0;
    for (const MarkupLink& link : m_links)
    {
        RECT area = {link.rect.left, link.rect.top, link.rect.right, link.rect.bottom};
        POINT corners[2] = {{area.left, area.top}, {area.right, area.bottom}};
        ::MapWindowPoints(m_hWnd, nullptr, corners, 2);
        area = {corners[0].x, corners[0].y, corners[1].x, corners[1].y};
        if (rightToLeft)
            std::swap(area.left, area.right);
        // PtInRect leaves out the right and bottom edges: an area from x 10 to 50 holds 10 but not
        // 50.
        if (::PtInRect(&area, screen))
            return &link;
    }
    return nullptr;
}

void CMarkupStatic::OnTimer(UINT_PTR)
{
    if (m_links.empty())
        return;
    m_overLink = FALSE;
    POINT cursor = {};
    ::GetCursorPos(&cursor);
    if (LinkAt(cursor) != nullptr && m_handCursor)
    {
        // Only the first tick over a link saves a cursor: it gets, say, the arrow back from
        // SetCursor, while the next tick gets the hand itself. Saving that would put the hand back
        // on leaving the link.
        HCURSOR previous = ::SetCursor(m_handCursor.get());
        if (m_savedCursor == nullptr && previous != m_handCursor.get())
            m_savedCursor = previous;
        m_overLink = TRUE;
    }
    if (!m_overLink && m_savedCursor != nullptr)
    {
        ::SetCursor(std::exchange(m_savedCursor, nullptr));
        RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    }
}

BOOL CMarkupStatic::OnSetCursor(CWnd* window, UINT hitTest, UINT message)
{
    // The base class would put the ordinary cursor back as the mouse moves, and it would flicker
    // against the hand set by OnTimer.
    if (m_overLink)
        return FALSE;
    return CStatic::OnSetCursor(window, hitTest, message);
}

void CMarkupStatic::OnDestroy()
{
    if (m_timerRunning)
        KillTimer(kHoverTimer);
    m_timerRunning = FALSE;
    CStatic::OnDestroy();
}

void CMarkupStatic::OnClicked()
{
    POINT cursor = {};
    ::GetCursorPos(&cursor);
    if (const MarkupLink* link = LinkAt(cursor))
    {
        // Copied first, because a paint while the target opens could replace m_links and leave
        // link dangling.
        const CString target(link->target);
        OpenLink(target, SW_SHOW);
    }
}
