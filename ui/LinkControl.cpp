#include "ui/LinkControl.h"

#include "advertising/OpenUrlWin.h"
#include "application/OpenErrorText.h"
#include "application/TranslatedStringWin.h"
#include "framework/RegistryValue.h"
#include "framework/WinApp.h"
#include "resources/resource.h"
#include "ui/HandCursor.h"
#include "ui/LinkSizing.h"

#include <algorithm>
#include <cwchar>
#include <string>

namespace {
/// The LOGFONT of a window's font, with its underline byte set as asked; false without a font.
bool UnderlinedWindowFont(const CWnd& window, BOOL underline, LOGFONTW& logFont)
{
    const HFONT font = reinterpret_cast<HFONT>(window.SendMessage(WM_GETFONT));
    if (font == nullptr || ::GetObjectW(font, sizeof logFont, &logFont) == 0)
        return false;
    logFont.lfUnderline = underline ? TRUE : FALSE;
    return true;
}
} // namespace

CLinkControl::CLinkControl(CWnd& window) : m_window(window), m_hoverColor(::GetSysColor(COLOR_HIGHLIGHT)) {}

void CLinkControl::FollowLink()
{
    if (m_notifyId != 0)
    {
        if (HWND parent = ::GetParent(m_window.m_hWnd))
            ::PostMessageW(parent, WM_COMMAND, MAKEWPARAM(LOWORD(m_notifyId), 0), 0);
        SetVisited(TRUE);
        return;
    }
    // A control without a target has nothing to open, and nothing to report.
    if (m_url.IsEmpty())
        return;
    const UINT result = OpenURL(m_url.GetString(), SW_SHOW, m_mail);
    const BOOL opened = result > 32 ? TRUE : FALSE;
    SetVisited(opened);
    if (!opened)
    {
        ::MessageBeep(MB_ICONEXCLAMATION);
        ShowOpenError(result);
    }
}

void CLinkControl::ShowOpenError(UINT code)
{
    CString text = MakeTranslatedString(IDS_LINK_OPEN_FAILED);
    if (const std::uint32_t reason = LinkOpenErrorTextId(code))
        text += MakeTranslatedString(reason);
    else
        text += CString(FormatUnknownLinkError(MakeTranslatedString(IDS_LINK_ERROR_UNKNOWN).GetStdString(), code));
    AfxMessageBox(text.GetString(), MB_OK | MB_ICONEXCLAMATION, 0);
}

void CLinkControl::SetLinkColors(COLORREF link, COLORREF visited, COLORREF hover)
{
    m_linkColor = link;
    m_visitedColor = visited;
    m_hoverColor = hover == CLR_INVALID ? ::GetSysColor(COLOR_HIGHLIGHT) : hover;
    if (m_window.m_hWnd != nullptr)
        m_window.Invalidate(TRUE);
}

void CLinkControl::SetVisited(BOOL visited)
{
    m_visited = visited;
    if (m_window.m_hWnd != nullptr)
        m_window.Invalidate(TRUE);
}

void CLinkControl::SetUnderline(BOOL underline)
{
    m_underline = underline;
    if (m_window.m_hWnd == nullptr)
        return;
    LOGFONTW logFont = {};
    if (!UnderlinedWindowFont(m_window, underline, logFont))
        return;
    CFont next;
    if (!next.CreateFontIndirect(&logFont))
        return;
    // The window takes the new font before the old one goes.
    m_window.SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(next.GetSafeHandle()), TRUE);
    m_linkFont.DeleteObject();
    m_linkFont.Attach(next.Detach());
    m_window.Invalidate(TRUE);
}

void CLinkControl::SetHandCursor(HCURSOR cursor, BOOL owned)
{
    m_ownedCursor.reset();
    m_handCursor = nullptr;
    m_cursorOwned = FALSE;
    if (cursor == nullptr)
    {
        LoadHandCursor();
        return;
    }
    m_handCursor = cursor;
    m_cursorOwned = owned;
    if (owned)
        m_ownedCursor.reset(cursor);
}

void CLinkControl::LoadHandCursor()
{
    if (m_handCursor != nullptr)
        return;
    m_ownedCursor = ::LoadHandCursor();
    m_handCursor = m_ownedCursor.get();
    m_cursorOwned = m_handCursor != nullptr;
}

void CLinkControl::ExchangeUrlAndCaption()
{
    CString caption;
    m_window.GetWindowText(caption);
    if (m_url.IsEmpty())
        m_url = caption;
    if (caption.IsEmpty())
        m_window.SetWindowText(m_url.GetString());
}

void CLinkControl::MakeLinkFont()
{
    if (m_linkFont.GetSafeHandle() != nullptr)
        return;
    LOGFONTW logFont = {};
    if (!UnderlinedWindowFont(m_window, m_underline, logFont))
        return;
    if (m_linkFont.CreateFontIndirect(&logFont))
        m_window.SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(m_linkFont.GetSafeHandle()), TRUE);
}

void CLinkControl::CreateToolTip()
{
    if (m_toolTip.m_hWnd != nullptr || !m_toolTip.Create(&m_window, 0))
        return;
    RECT client = {};
    m_window.GetClientRect(&client);
    m_toolTip.AddTool(&m_window, m_url.GetString(), &client, kToolId);
}

void CLinkControl::UpdateToolTipText()
{
    if (m_toolTip.m_hWnd != nullptr)
        m_toolTip.UpdateTipText(m_url.GetString(), &m_window, kToolId);
}

void CLinkControl::UpdateToolRect()
{
    if (m_toolTip.m_hWnd == nullptr)
        return;
    RECT client = {};
    m_window.GetClientRect(&client);
    m_toolTip.SetToolRect(&m_window, kToolId, &client);
}

CSize CLinkControl::MeasureText(const CString& text) const
{
    CClientDC dc(&m_window);
    const CSelectObject font(dc.GetSafeHdc(), reinterpret_cast<HGDIOBJ>(m_window.SendMessage(WM_GETFONT)));
    return dc.GetTextExtent(text);
}

HBRUSH CLinkControl::CtlColor(CDC* dc) const
{
    dc->SetTextColor(m_hovering ? m_hoverColor : m_visited ? m_visitedColor : m_linkColor);
    dc->SetBkMode(TRANSPARENT);
    return static_cast<HBRUSH>(::GetStockObject(NULL_BRUSH));
}

BOOL CLinkControl::OnSetCursor() const
{
    if (m_handCursor == nullptr)
        return FALSE;
    ::SetCursor(m_handCursor);
    return TRUE;
}

void CLinkControl::RedrawNow()
{
    m_window.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

void CLinkControl::OnMouseMove(CPoint point)
{
    if (!m_hovering)
    {
        m_hovering = TRUE;
        RedrawNow();
        m_window.SetCapture();
        return;
    }
    RECT client = {};
    m_window.GetClientRect(&client);
    if (!::PtInRect(&client, point))
    {
        EndHover();
        ::ReleaseCapture();
    }
}

void CLinkControl::OnCaptureChanged()
{
    if (m_hovering)
        EndHover();
}

void CLinkControl::EndHover()
{
    m_hovering = FALSE;
    RedrawNow();
}

LONG ReadKeyDefaultString(HKEY root, const wchar_t* subkey, wchar_t* buffer, DWORD capacity) noexcept
{
    if (buffer == nullptr || capacity == 0)
        return ERROR_INVALID_PARAMETER;
    buffer[0] = L'\0';
    // At most 520 characters of text are read; the caller's buffer takes what fits of them.
    constexpr std::size_t kMaxCharacters = 520;
    std::wstring value;
    const LONG read = framework::ReadTextValue(root, subkey, nullptr, kMaxCharacters + 1, value,
                                               framework::RegistryTextTypes::SzOrExpandSz);
    if (read != ERROR_SUCCESS)
        return read;
    const std::size_t length = std::min<std::size_t>(value.size(), capacity - 1);
    std::wmemcpy(buffer, value.data(), length);
    buffer[length] = L'\0';
    return ERROR_SUCCESS;
}
