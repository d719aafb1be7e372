#include "ui/ContextHelp.h"

#include "ui/AccessKeyAssigner.h"
#include "ui/HelpDialog.h"
#include "ui/HelpPopupWnd.h"
#include "ui/HelpPropertyPage.h"
#include "ui/HelpPropertySheet.h"

#include "application/TranslatedStringWin.h"
#include "framework/WinApp.h"

#include <cwchar>

namespace {

constexpr wchar_t kNoHelpNotice[] = L"No Help Item is associated with this control!";
constexpr wchar_t kUnknownSymbol[] = L"Unbekannt";
constexpr std::size_t kDiagnosticLimit = 255;

bool IsHelpWindow(HWND window)
{
    CWnd* object = CWnd::FromHandlePermanent(window);
    return object != nullptr &&
           (object->IsKindOf(RUNTIME_CLASS(CHelpPropertySheet)) || object->IsKindOf(RUNTIME_CLASS(CHelpPropertyPage)) ||
            object->IsKindOf(RUNTIME_CLASS(CHelpDialog)));
}

// The ancestors from the parent up, while each is a child of the next.
bool IsInsideHelpWindow(HWND window)
{
    for (HWND child = window, parent = ::GetParent(window); parent != nullptr && ::IsChild(parent, child);
         child = parent, parent = ::GetParent(parent))
    {
        if (IsHelpWindow(parent))
            return true;
    }
    return false;
}

CString SymbolOf(std::uint32_t id)
{
    CString symbol;
    if (!LookupHelpSymbol(id, symbol, L"resource.h"))
        symbol = kUnknownSymbol;
    return symbol;
}

} // namespace

std::uint32_t LookupHelpId(std::uint32_t controlId, const DWORD* table) noexcept
{
    if (table == nullptr)
        return 0;
    for (const DWORD* pair = table; pair[0] != 0 && pair[1] != 0; pair += 2)
    {
        if (pair[0] == controlId)
            return pair[1];
    }
    return 0;
}

std::wstring GetHelpNoteText(CHelpPopupWnd& popup, std::uint32_t helpId, bool translated)
{
    std::wstring text = popup.GetHelpText(helpId);
    if (!text.empty())
        return text;
    CString fallback;
    if (translated)
        LoadTranslatedString(fallback, kNoHelpTextStringId);
    else
        fallback.LoadString(kNoHelpTextStringId);
    if (!fallback.IsEmpty())
        return static_cast<const wchar_t*>(fallback);
    std::wstring notice = kNoHelpNotice;
    if (translated)
        LookUpTranslation(kNoHelpNotice, notice);
    return notice;
}

BOOL ShowRequestNote(const HELPINFO& info, const DWORD* table, bool translated)
{
    const std::uint32_t helpId = LookupHelpId(static_cast<std::uint32_t>(info.iCtrlId), table);
    if (helpId == 0)
    {
        ShowMissingControlHelp(info.iCtrlId);
        return TRUE;
    }
    CHelpPopupWnd* popup = CHelpPopupWnd::GetInstance();
    if (popup == nullptr)
        return FALSE;
    popup->ShowText(GetHelpNoteText(*popup, helpId, translated), info.MousePos.x, info.MousePos.y);
    return TRUE;
}

void ShowContextMenuNote(const CWnd& owner, CWnd* window, CPoint point, const DWORD* table, bool translated)
{
    if (window == nullptr || window->GetSafeHwnd() == owner.GetSafeHwnd() || table == nullptr)
        return;
    const std::uint32_t helpId = LookupHelpId(static_cast<std::uint32_t>(window->GetDlgCtrlID()), table);
    if (helpId == 0)
        return;
    CHelpPopupWnd* popup = CHelpPopupWnd::GetInstance();
    if (popup == nullptr)
        return;
    const CPoint at = HelpNotePoint(window, point);
    popup->ShowText(GetHelpNoteText(*popup, helpId, translated), at.x, at.y);
}

bool AnswerBeforeNote(const HELPINFO& info, const DWORD* table)
{
    if (IsHelpDiagnosticKeyDown())
    {
        ShowHelpDiagnostic(info);
        return true;
    }
    if ((static_cast<std::uint32_t>(info.iCtrlId) & kMissingHelpIdMark) != 0)
    {
        EndApplicationHelpMode();
        return true;
    }
    return info.iContextType != HELPINFO_WINDOW || table == nullptr;
}

void ShowMissingControlHelp(int controlId)
{
    if (CWinApp* app = AfxGetApp(); app != nullptr)
        app->WinHelpInternal(kMissingHelpIdMark | static_cast<std::uint32_t>(controlId), HELP_CONTEXT);
}

void EndApplicationHelpMode()
{
    CWinApp* app = AfxGetApp();
    if (app == nullptr)
        return;
    app->m_bHelpMode = FALSE;
    if (app->m_pMainWnd != nullptr && app->m_pMainWnd->GetSafeHwnd() != nullptr)
        app->m_pMainWnd->PostMessage(WM_EXITHELPMODE, 0, 0);
}

bool IsHelpDiagnosticKeyDown() noexcept
{
    return ::GetKeyState(VK_CONTROL) < 0 && ::GetKeyState(VK_SHIFT) < 0;
}

void ShowHelpDiagnostic(const HELPINFO& info)
{
    EndApplicationHelpMode();
    if (CWinApp* app = AfxGetApp(); app != nullptr)
        app->OnIdle(-1);

    const auto id = static_cast<std::uint32_t>(info.iCtrlId);
    CString message;
    if ((id & kMissingHelpIdMark) != 0)
    {
        const std::uint32_t resourceId = id & ~kMissingHelpIdMark;
        message.Format(L"Fehler! Die Hilfe-Tabelle im Quellcode ist "
                       L"unvollst\u00E4ndig.\nRes-ID:0x%lX\nRes-Symbol-Name: %s",
                       static_cast<unsigned long>(resourceId), static_cast<const wchar_t*>(SymbolOf(resourceId)));
    }
    else
    {
        message.Format(L"Hilfe-Anforderung:\nID:0x%lX Cmd: 0x%X\nHilfe-Symbol-Name: %s", static_cast<unsigned long>(id),
                       static_cast<unsigned>(info.iContextType), static_cast<const wchar_t*>(SymbolOf(id)));
    }
    std::wstring shown = static_cast<const wchar_t*>(message);
    if (shown.size() > kDiagnosticLimit)
        shown.resize(kDiagnosticLimit);
    AfxMessageBox(shown.c_str(), MB_OK, 0);
    EndApplicationHelpMode();
}

BOOL ShowFocusedControlHelp(const DWORD* table)
{
    if (table == nullptr)
        return FALSE;
    const HWND focus = ::GetFocus();
    if (focus == nullptr)
        return FALSE;
    CWinApp* app = AfxGetApp();
    ::WinHelpW(focus, app != nullptr ? app->m_pszHelpFilePath : nullptr, HELP_WM_HELP,
               reinterpret_cast<ULONG_PTR>(table));
    return TRUE;
}

CPoint HelpNotePoint(const CWnd* window, CPoint point)
{
    if (point.x != -1 || point.y != -1 || window == nullptr || window->GetSafeHwnd() == nullptr)
        return point;
    RECT rect = {};
    ::GetWindowRect(window->GetSafeHwnd(), &rect);
    return CPoint(rect.left, rect.bottom);
}

void AssignHelpWindowKeys(CWnd& window, CAccessKeyAssigner*& bound)
{
    if (window.GetSafeHwnd() == nullptr || IsInsideHelpWindow(window.GetSafeHwnd()))
        return;
    // The shared assigner may hold another window or belong to an earlier UI language: bind it anew.
    bound = GetAccessKeyAssigner();
    bound->SetWindow(window.GetSafeHwnd());
    bound->AssignAccessKeys();
}
