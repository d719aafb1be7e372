// Runs the tray offer inside this process for the screenshots:
//   tray_offer_show --phase tray|dialog --shown-file PATH --close-file PATH
// "tray": once the balloon shows, the shown file receives "x y width height" of Wine's tray with
// the balloon. "dialog": the icon is clicked, and the file receives the offer dialog's rectangle.
// The offer ends when the close file appears (or after a minute).

#include "framework/DllStartup.h"
#include "language/LanguageId.h"
#include "application/ModuleLanguage.h"
#include "application/QuorlWinApp.h"
#include "presentation/TrayIconThread.h"
#include "support/OfferDialogDriver.h"
#include "support/TrayProbe.h"

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>

namespace {

bool WriteRect(const std::wstring& path, const RECT& r)
{
    FILE* file = _wfopen(path.c_str(), L"w");
    if (file == nullptr)
        return false;
    std::fprintf(file, "%ld %ld %ld %ld\n", r.left, r.top, r.right - r.left, r.bottom - r.top);
    std::fclose(file);
    return true;
}

// Wine's tray window together with the balloons over it.
RECT TrayWithBalloons()
{
    RECT area{};
    ::GetWindowRect(trayprobe::TrayWindow(), &area);
    for (HWND balloon : trayprobe::BalloonWindows())
    {
        RECT r{};
        ::GetWindowRect(balloon, &r);
        ::UnionRect(&area, &area, &r);
    }
    // A margin of the desktop around them.
    ::InflateRect(&area, 8, 8);
    area.left = std::max(0L, area.left);
    area.top = std::max(0L, area.top);
    return area;
}

} // namespace

int wmain(int argc, wchar_t** argv)
{
    std::wstring phase = L"tray";
    std::wstring shownFile;
    std::wstring closeFile;
    for (int i = 1; i + 1 < argc; i += 2)
    {
        const std::wstring name = argv[i];
        if (name == L"--phase")
            phase = argv[i + 1];
        else if (name == L"--shown-file")
            shownFile = argv[i + 1];
        else if (name == L"--close-file")
            closeFile = argv[i + 1];
    }
    if (!AfxWinInit(::GetModuleHandleW(nullptr)))
        return 1;
    CQuorlWinApp app(L"TrayOfferShow");
    app.GetSession()->SetDictionaryResourceId(kModuleDictionaryResourceId);
    SetModuleLanguage(LanguageFromCode("ENG"));

    std::unique_ptr<CTrayIconThread> thread(static_cast<CTrayIconThread*>(
        AfxBeginThread(RUNTIME_CLASS(CTrayIconThread), THREAD_PRIORITY_NORMAL, 0, CREATE_SUSPENDED)));
    if (thread == nullptr)
        return 1;
    thread->m_bAutoDelete = FALSE;
    thread->m_nOfferId = 21;
    thread->m_nDuration = 3600;
    thread->ResumeThread();

    int rc = 1;
    if (trayprobe::PumpUntil([&] { return !trayprobe::VisibleBalloons().empty(); }, 15000))
    {
        RECT shown{};
        bool ready = true;
        if (phase == L"dialog")
        {
            ::PostMessageW(thread->m_wndTray.m_hWnd, COfferSystemTray::kCallbackMessage, COfferSystemTray::kIconId,
                           WM_LBUTTONDOWN);
            HWND dialog = nullptr;
            ready = trayprobe::PumpUntil([&] { return (dialog = offerui::FindDialog(thread->m_nThreadID)) != nullptr; },
                                         15000);
            trayprobe::Pump(800); // let it paint
            if (ready)
                ::GetWindowRect(dialog, &shown);
        }
        else
        {
            trayprobe::Pump(1500); // the balloon settles its size
            shown = TrayWithBalloons();
        }
        if (ready && WriteRect(shownFile, shown))
        {
            rc = 0;
            trayprobe::PumpUntil([&] { return ::GetFileAttributesW(closeFile.c_str()) != INVALID_FILE_ATTRIBUTES; },
                                 60000);
        }
    }
    CTrayIconThread::Stop(std::move(thread));
    return rc;
}
