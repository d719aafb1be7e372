#include "ui/HyperLink.h"

#include "framework/MessageMap.h"
#include "ui/CenterLinkResolver.h"
#include "ui/LinkSizing.h"

IMPLEMENT_DYNAMIC(CHyperLink, CStatic)

BEGIN_MESSAGE_MAP(CHyperLink, CLinkWindow<CStatic>)
    ON_WM_CTLCOLOR_REFLECT()
    ON_WM_SETCURSOR()
    ON_WM_MOUSEMOVE()
    ON_CONTROL_REFLECT(STN_CLICKED, OnClicked)
    ON_WM_FONTCHANGE()
    ON_WM_CAPTURECHANGED()
END_MESSAGE_MAP()

CHyperLink::~CHyperLink() = default;

void CHyperLink::PreSubclassWindow()
{
    ::SetWindowLongPtrW(m_hWnd, GWL_STYLE, static_cast<LONG_PTR>(GetStyle() | SS_NOTIFY));
    PrepareLinkWindow();
    CStatic::PreSubclassWindow();
}

BOOL CHyperLink::SetWebLink(long topicId, const wchar_t* language)
{
    std::optional<std::wstring> url;
    if (language != nullptr)
    {
        CCenterLinkResolver resolver;
        url = resolver.Resolve(topicId, language);
    }
    // No link rather than the caption taken as one.
    SetURL(url ? CString(*url) : CString());
    return url ? TRUE : FALSE;
}

void CHyperLink::SizeToText()
{
    if (m_hWnd == nullptr || !m_link.IsAdjustToFit())
        return;
    RECT rect = {};
    GetWindowRect(&rect);
    if (HWND parent = ::GetParent(m_hWnd))
        ::MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&rect), 2);
    CString text;
    GetWindowText(text);
    const CSize size = m_link.MeasureText(text);
    const LinkRect sized = SizeLinkStatic({rect.left, rect.top, rect.right, rect.bottom}, GetStyle(), size.cx, size.cy);
    SetWindowPos(nullptr, sized.left, sized.top, sized.right - sized.left, sized.bottom - sized.top,
                 SWP_NOZORDER | SWP_NOACTIVATE);
    // The tool follows the control, as the button's does.
    m_link.UpdateToolRect();
}
