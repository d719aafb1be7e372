// Shows the English-help notice or the no-help-viewer dialog in a UI language, for screenshots:
//   help_notice_gallery notice|viewer CODE [--shown-file PATH] [--close-file PATH]
// Once the window has painted, its rectangle goes to the shown file; the window closes when the
// close file appears (or after a minute).

#include "support/GalleryDialog.h"

#include "application/HelpOpeningWin.h"
#include "application/ModuleLanguage.h"
#include "application/QuorlWinApp.h"
#include "application/TranslatedStringWin.h"
#include "framework/DllStartup.h"
#include "resources/resource.h"
#include "ui/DlgNeverShowAgain.h"
#include "ui/DlgNoHelpViewer.h"

#include "support/OfferDialogDriver.h"

#include <objbase.h>
#include <windows.h>

#include <cstdio>
#include <string>
#include <thread>

namespace {

/// Waits for the window the main thread shows, reports it, and closes it when asked to.
void WatchWindow(DWORD threadId, const GalleryFiles& files)
{
    HWND window = nullptr;
    for (int tries = 0; tries < 600 && (window = offerui::FindDialog(threadId)) == nullptr; ++tries)
        ::Sleep(100);
    if (window == nullptr)
        return;
    // Let the controls paint before the picture is taken.
    ::RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    ::Sleep(300);
    RECT r{};
    ::GetWindowRect(window, &r);
    if (!files.shown.empty())
        if (FILE* file = _wfopen(files.shown.c_str(), L"w"))
        {
            std::fprintf(file, "%ld %ld %ld %ld\n", r.left, r.top, r.right - r.left, r.bottom - r.top);
            std::fclose(file);
        }
    for (int tries = 0; tries < 600; ++tries)
    {
        if (!files.close.empty() && ::GetFileAttributesW(files.close.c_str()) != INVALID_FILE_ATTRIBUTES)
            break;
        ::Sleep(100);
    }
    ::PostMessageW(window, WM_CLOSE, 0, 0);
}

} // namespace

int wmain(int argc, wchar_t** argv)
{
    if (argc < 3)
        return 2;
    const std::wstring what = argv[1];
    const std::string code(argv[2], argv[2] + std::wcslen(argv[2]));
    AfxWinInit(::GetModuleHandleW(nullptr));
    ::CoInitialize(nullptr);
    CQuorlWinApp app(L"Help Gallery");
    app.GetSession()->SetDictionaryResourceId(kModuleDictionaryResourceId);
    if (!SetModuleLanguage(LanguageFromCode(code.c_str())))
        return 3;

    const GalleryFiles files = ReadGalleryFiles(argc, argv);
    std::thread watcher(WatchWindow, ::GetCurrentThreadId(), files);
    if (what == L"viewer")
    {
        ShowNoHelpViewer();
    }
    else
    {
        CString text;
        FormatTranslated(text, IDS_ENGLISH_HELP_NOTICE, kEnglishHelpNoticeTopic);
        // A key of the gallery's own: the user's silence of the notice stays as it is.
        ShowNeverShowAgainBox(kEnglishHelpNoticeValue, HKEY_CURRENT_USER, L"SOFTWARE\\Quorl\\Gallery", 3, text,
                              MB_OK | MB_ICONINFORMATION, 0);
    }
    watcher.join();
    ::CoUninitialize();
    return 0;
}
