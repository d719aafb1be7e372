#include "ui/HyperLinkButton.h"

#include "advertising/WebLinkUrlWin.h"
#include "framework/MessageMap.h"
#include "framework/Handles.h"
#include "ui/CenterLinkResolver.h"
#include "ui/LinkSizing.h"

IMPLEMENT_DYNAMIC(CHyperLinkButton, CButton)

BEGIN_MESSAGE_MAP(CHyperLinkButton, CLinkWindow<CButton>)
    ON_WM_CTLCOLOR_REFLECT()
    ON_WM_SETCURSOR()
    ON_WM_MOUSEMOVE()
    ON_WM_FONTCHANGE()
    ON_WM_KILLFOCUS()
    ON_WM_SETFOCUS()
    ON_CONTROL_REFLECT(BN_CLICKED, OnClicked)
    ON_WM_CAPTURECHANGED()
END_MESSAGE_MAP()

namespace {
/// The window's rectangle in its parent's client coordinates.
RECT RectInParent(const CWnd& window)
{
    RECT rect = {};
    window.GetWindowRect(&rect);
    if (HWND parent = ::GetParent(window.m_hWnd))
        ::MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}
} // namespace

CHyperLinkButton::~CHyperLinkButton() = default;

void CHyperLinkButton::PreSubclassWindow()
{
    ModifyStyle(0, WS_TABSTOP);
    SendMessage(BM_SETSTYLE, BS_OWNERDRAW, FALSE);
    PrepareLinkWindow();
    CButton::PreSubclassWindow();
}

BOOL CHyperLinkButton::SetWebLink(long topicId, const wchar_t* language)
{
    CComUseScope com;
    com.Ensure();
    const UniqueBstr code(language != nullptr ? ::SysAllocString(language) : nullptr);
    BSTR text = nullptr;
    const HRESULT hr = (language == nullptr || code) ? QueryWebLinkURL(topicId, code.get(), &text, CLSCTX_INPROC_SERVER)
                                                     : E_OUTOFMEMORY;
    const UniqueBstr url(text);
    if (FAILED(hr))
    {
        // No link rather than the caption taken as one.
        SetURL(CString());
        return FALSE;
    }
    SetURL(CString(url.get() != nullptr ? url.get() : L"", static_cast<int>(::SysStringLen(url.get()))));
    return TRUE;
}

void CHyperLinkButton::SetTextAlignment(UINT alignment, BOOL redraw)
{
    m_textAlignment = alignment;
    if (redraw && m_hWnd != nullptr)
        Invalidate(TRUE);
}

void CHyperLinkButton::SizeToText()
{
    if (m_hWnd == nullptr || !m_link.IsAdjustToFit())
        return;
    if (::IsRectEmpty(&m_layoutRect))
        m_layoutRect = RectInParent(*this);
    RECT rect = m_layoutRect;
    CString text;
    GetWindowText(text);
    if (m_textAlignment & BS_MULTILINE)
    {
        // Measured in the font it is drawn in.
        CClientDC dc(this);
        const CSelectObject font(dc.GetSafeHdc(), reinterpret_cast<HGDIOBJ>(SendMessage(WM_GETFONT)));
        dc.DrawText(text, &rect, DT_CALCRECT | DT_WORDBREAK);
    }
    else
    {
        const CSize size = m_link.MeasureText(text);
        const LinkRect sized =
            SizeLinkButton({rect.left, rect.top, rect.right, rect.bottom}, m_textAlignment, size.cx, size.cy);
        rect = {sized.left, sized.top, sized.right, sized.bottom};
    }
    SetWindowPos(nullptr, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top,
                 SWP_NOZORDER | SWP_NOACTIVATE);
    m_link.UpdateToolRect();
}

void CHyperLinkButton::DrawItem(LPDRAWITEMSTRUCT item)
{
    if (item == nullptr || item->CtlType != ODT_BUTTON)
        return;
    CDC dc(item->hDC);
    CString text;
    GetWindowText(text);
    UINT format = (m_textAlignment & BS_MULTILINE) ? DT_WORDBREAK : DT_SINGLELINE;
    if ((m_textAlignment & BS_CENTER) == BS_CENTER)
        format |= DT_CENTER;
    RECT rect = item->rcItem;
    dc.DrawText(text, &rect, format);
    if ((item->itemAction & (ODA_FOCUS | ODA_DRAWENTIRE)) != 0 && (item->itemState & ODS_FOCUS) != 0)
    {
        dc.SetTextColor(m_link.GetLinkColor());
        dc.DrawFocusRect(&item->rcItem);
    }
}

void CHyperLinkButton::OnKillFocus(CWnd*)
{
    InvalidateUnderlyingArea();
    Default();
}

void CHyperLinkButton::OnSetFocus(CWnd*)
{
    InvalidateUnderlyingArea();
    Default();
}

void CHyperLinkButton::InvalidateUnderlyingArea()
{
    HWND parent = ::GetParent(m_hWnd);
    if (parent == nullptr)
        return;
    const RECT rect = RectInParent(*this);
    ::InvalidateRect(parent, &rect, TRUE);
}
