// Shows the context-help gallery's dialog or sheet with a help note, for screenshots: context_help_gallery [--dialog
// | --sheet] [--language CODE] [--shown-file PATH] [--close-file PATH] The shown file receives "x y width height" of
// the area that holds the window's client area and the note once both are painted; the window closes when the close
// file appears (or after a minute).

#include "context_help/ContextHelpWindows.h"
#include "support/GalleryOptions.h"

#include "ui/HelpPopupWnd.h"

#include "application/ModuleLanguage.h"
#include "application/QuorlWinApp.h"
#include "framework/DllStartup.h"

#include <windows.h>

#include <commctrl.h>

#include <cstdio>
#include <string>

namespace {

struct Gallery {
    CWnd* window = nullptr;
    bool sheet = false;
    std::wstring shownFile;
    std::wstring closeFile;
    int ticks = 0;
};
Gallery g_gallery;

// A help request as the help cursor brings it: on the dialog's Open button, or on the sheet's first tab.
void AskHelp()
{
    HWND item = nullptr;
    int id = IDC_CH_OPEN;
    if (g_gallery.sheet)
    {
        item = reinterpret_cast<HWND>(g_gallery.window->SendMessage(PSM_GETTABCONTROL));
        id = static_cast<int>(kSheetTabControlId);
    }
    else
    {
        item = g_gallery.window->GetDlgItem(IDC_CH_OPEN)->GetSafeHwnd();
    }
    RECT rect = {};
    if (g_gallery.sheet)
        ::SendMessageW(item, TCM_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&rect));
    else
        ::GetClientRect(item, &rect);
    POINT at = {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
    ::ClientToScreen(item, &at);
    HELPINFO info = {};
    info.cbSize = sizeof(info);
    info.iContextType = HELPINFO_WINDOW;
    info.iCtrlId = id;
    info.hItemHandle = item;
    info.MousePos = at;
    g_gallery.window->SendMessage(WM_HELP, 0, reinterpret_cast<LPARAM>(&info));
}

void WriteShown()
{
    if (g_gallery.shownFile.empty())
        return;
    // The client area (without a window manager the frame is not drawn) and the note.
    RECT area = {};
    ::GetClientRect(g_gallery.window->GetSafeHwnd(), &area);
    ::MapWindowPoints(g_gallery.window->GetSafeHwnd(), nullptr, reinterpret_cast<POINT*>(&area), 2);
    if (CHelpPopupWnd* popup = CHelpPopupWnd::GetInstance(); popup != nullptr && popup->m_hWnd != nullptr)
    {
        RECT note = {};
        ::GetWindowRect(popup->m_hWnd, &note);
        ::UnionRect(&area, &area, &note);
    }
    if (FILE* file = _wfopen(g_gallery.shownFile.c_str(), L"w"))
    {
        std::fprintf(file, "%ld %ld %ld %ld\n", area.left, area.top, area.right - area.left, area.bottom - area.top);
        std::fclose(file);
    }
}

void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD)
{
    const HWND window = g_gallery.window != nullptr ? g_gallery.window->GetSafeHwnd() : nullptr;
    if (window == nullptr)
        return;
    ++g_gallery.ticks;
    if (g_gallery.ticks == 1)
        ::SetWindowPos(window, nullptr, 40, 40, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    if (g_gallery.ticks == 4)
        AskHelp();
    if (g_gallery.ticks == 7)
    {
        ::RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW);
        if (CHelpPopupWnd* popup = CHelpPopupWnd::GetInstance(); popup != nullptr && popup->m_hWnd != nullptr)
            ::UpdateWindow(popup->m_hWnd);
        WriteShown();
    }
    const bool closeFileThere =
        !g_gallery.closeFile.empty() && ::GetFileAttributesW(g_gallery.closeFile.c_str()) != INVALID_FILE_ATTRIBUTES;
    if (g_gallery.ticks > 600 || closeFileThere)
        ::PostMessageW(window, WM_COMMAND, IDOK, 0);
}

} // namespace

int wmain(int argc, wchar_t** argv)
{
    const GalleryOptions options = ReadGalleryOptions(argc, argv);
    g_gallery.sheet = options.Has(L"--sheet");
    g_gallery.shownFile = options.shownFile;
    g_gallery.closeFile = options.closeFile;
    AfxWinInit(::GetModuleHandleW(nullptr));
    CQuorlWinApp app(L"Context Help Gallery");
    if (app.GetSession() == nullptr)
        return 2;
    app.GetSession()->SetDictionaryResourceId(kModuleDictionaryResourceId);
    if (!SetModuleLanguage(LanguageFromCode(options.language)))
        return 3;
    app.SetHelpFilePath(L"ContextHelpGallery.hlp");
    SetHelpTextResourceId(IDR_CH_HELP_TEXTS);
    ::SetTimer(nullptr, 0, 100, Tick);

    INT_PTR result = 0;
    if (g_gallery.sheet)
    {
        CContextHelpSheet sheet(kSheetHelpIds);
        g_gallery.window = app.m_pMainWnd = &sheet;
        result = sheet.DoModal();
    }
    else
    {
        CContextHelpDialog dialog(IDD_CH_DIALOG, kDialogHelpIds);
        g_gallery.window = app.m_pMainWnd = &dialog;
        result = dialog.DoModal();
    }
    g_gallery.window = app.m_pMainWnd = nullptr;
    return result == IDOK ? 0 : 1;
}
