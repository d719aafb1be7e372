#include "framework/ToolTipCtrl.h"

#include <vector>

IMPLEMENT_DYNAMIC(CToolTipCtrl, CWnd)

namespace {
// Texts longer than this are cut when they are read back.
constexpr int kTextCapacity = 1024;
} // namespace

BOOL CToolTipCtrl::Create(CWnd* parent, DWORD style)
{
    const BOOL created =
        CreateEx(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP | style, CW_USEDEFAULT,
                 CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, parent->GetSafeHwnd(), nullptr);
    if (created)
        ::SetWindowPos(m_hWnd, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    return created;
}

TOOLINFOW CToolTipCtrl::ToolInfo(CWnd* window, UINT_PTR id) const noexcept
{
    TOOLINFOW info = {};
    info.cbSize = sizeof info;
    info.hwnd = window->GetSafeHwnd();
    info.uId = id;
    return info;
}

BOOL CToolTipCtrl::AddTool(CWnd* window, const wchar_t* text, const RECT* rect, UINT_PTR id)
{
    TOOLINFOW info = ToolInfo(window, id);
    info.lpszText = const_cast<wchar_t*>(text != nullptr ? text : L"");
    if (rect != nullptr)
        info.rect = *rect;
    return static_cast<BOOL>(SendMessage(TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&info)));
}

void CToolTipCtrl::UpdateTipText(const wchar_t* text, CWnd* window, UINT_PTR id)
{
    TOOLINFOW info = ToolInfo(window, id);
    info.lpszText = const_cast<wchar_t*>(text != nullptr ? text : L"");
    SendMessage(TTM_UPDATETIPTEXTW, 0, reinterpret_cast<LPARAM>(&info));
}

void CToolTipCtrl::SetToolRect(CWnd* window, UINT_PTR id, const RECT* rect)
{
    TOOLINFOW info = ToolInfo(window, id);
    if (rect != nullptr)
        info.rect = *rect;
    SendMessage(TTM_NEWTOOLRECTW, 0, reinterpret_cast<LPARAM>(&info));
}

void CToolTipCtrl::GetText(CString& text, CWnd* window, UINT_PTR id) const
{
    std::vector<wchar_t> buffer(kTextCapacity + 1, L'\0');
    TOOLINFOW info = ToolInfo(window, id);
    info.lpszText = buffer.data();
    SendMessage(TTM_GETTEXTW, kTextCapacity, reinterpret_cast<LPARAM>(&info));
    buffer.back() = L'\0';
    text = buffer.data();
}

void CToolTipCtrl::RelayEvent(const MSG* message)
{
    if (m_hWnd != nullptr && message != nullptr)
        SendMessage(TTM_RELAYEVENT, 0, reinterpret_cast<LPARAM>(message));
}
