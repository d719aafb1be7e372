// A host process of the special-offer service for the end-to-end tests: it runs the steps named
// on its command line against CLSID_SpecialOffer and writes one line per step to the record file.
//   offer_host RECORD STEP...
// Steps: window (a visible host window of the main thread), front (the same, made the foreground
// window), init:TYPE:LANGUAGE:ENABLE, init2 (a second object's Initialize), exit, exit-with-dialog
// (a user closes the exit offer meanwhile), enable:N, active, active-null, language, tray (the tray
// icon's thread, if any), click-tray (opens the tray offer's dialog and records its title),
// never-again (ticks its box and closes it), tray-gone, release, unload, wait:FILE, signal:FILE.

#include "support/OfferDialogDriver.h"
#include "support/TrayProbe.h"

#include "brenthax.h"

#include <windows.h>
#include <oleauto.h>

#include <atomic>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

namespace {

FILE* g_record = nullptr;

void Record(const std::string& line)
{
    std::fprintf(g_record, "%s\n", line.c_str());
    std::fflush(g_record);
}

std::string Hex(HRESULT hr)
{
    char text[16];
    std::snprintf(text, sizeof text, "%08lX", static_cast<unsigned long>(hr));
    return text;
}

std::string Narrow(const std::wstring& text)
{
    std::string out;
    for (wchar_t c : text)
        out += c < 0x80 ? static_cast<char>(c) : '?';
    return out;
}

std::wstring Wide(const std::string& text)
{
    return std::wstring(text.begin(), text.end());
}

std::vector<std::string> Split(const std::string& step)
{
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (std::size_t colon; (colon = step.find(':', start)) != std::string::npos; start = colon + 1)
        parts.push_back(step.substr(start, colon - start));
    parts.push_back(step.substr(start));
    return parts;
}

// The module's tray window in this process: a window of another thread that holds icon 1.
struct TrayFinder {
    HWND found = nullptr;
    static BOOL CALLBACK Each(HWND window, LPARAM param)
    {
        DWORD process = 0;
        const DWORD thread = ::GetWindowThreadProcessId(window, &process);
        if (process == ::GetCurrentProcessId() && thread != ::GetCurrentThreadId() && trayprobe::Registered(window, 1))
        {
            reinterpret_cast<TrayFinder*>(param)->found = window;
            return FALSE;
        }
        return TRUE;
    }
};

HWND FindTrayWindow()
{
    TrayFinder finder;
    ::EnumWindows(TrayFinder::Each, reinterpret_cast<LPARAM>(&finder));
    return finder.found;
}

// The visible dialog of any thread of this process but the main one.
HWND FindOfferDialog(DWORD mainThread)
{
    struct Search {
        DWORD mainThread;
        HWND found = nullptr;
        static BOOL CALLBACK Each(HWND window, LPARAM param)
        {
            auto* s = reinterpret_cast<Search*>(param);
            DWORD process = 0;
            const DWORD thread = ::GetWindowThreadProcessId(window, &process);
            wchar_t name[16] = {};
            ::GetClassNameW(window, name, 16);
            if (process == ::GetCurrentProcessId() && thread != s->mainThread && ::IsWindowVisible(window) &&
                std::wstring(name) == L"#32770")
            {
                s->found = window;
                return FALSE;
            }
            return TRUE;
        }
    } search{mainThread};
    ::EnumWindows(Search::Each, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

} // namespace

int wmain(int argc, wchar_t** argv)
{
    if (argc < 2 || (g_record = _wfopen(argv[1], L"w")) == nullptr)
        return 2;
    ::CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    offerui::HostWindow host;
    HWND hostWindow = nullptr;
    ISpecialOffer* offer = nullptr;
    HRESULT created = ::CoCreateInstance(CLSID_SpecialOffer, nullptr, CLSCTX_INPROC_SERVER, IID_ISpecialOffer,
                                         reinterpret_cast<void**>(&offer));
    Record("created " + Hex(created));
    HWND trayWindow = nullptr;
    HWND trayDialog = nullptr;
    const DWORD mainThread = ::GetCurrentThreadId();
    for (int i = 2; i < argc; ++i)
    {
        const std::wstring wide = argv[i];
        const std::string text(wide.begin(), wide.end());
        const std::vector<std::string> step = Split(text);
        const std::string& name = step[0];
        // A file's path may hold colons itself.
        const std::string argument = text.find(':') != std::string::npos ? text.substr(text.find(':') + 1) : "";
        const bool needsObject = name != "window" && name != "front" && name != "tray" && name != "click-tray" &&
                                 name != "never-again" && name != "tray-gone" && name != "wait" && name != "signal" &&
                                 name != "unload";
        if (needsObject && offer == nullptr)
        {
            Record("no object for " + name);
            continue;
        }
        if (name == "window")
        {
            hostWindow = host.get();
            ::ShowWindow(hostWindow, SW_SHOWNOACTIVATE);
        }
        else if (name == "front")
        {
            hostWindow = host.get();
            ::ShowWindow(hostWindow, SW_SHOW);
            ::SetForegroundWindow(hostWindow);
        }
        else if (name == "init" && step.size() == 4)
        {
            BSTR language = ::SysAllocString(Wide(step[2]).c_str());
            Record("init " + Hex(offer->Initialize(std::stol(step[1]), language, hostWindow, std::stol(step[3]))));
            ::SysFreeString(language);
        }
        else if (name == "init2")
        {
            ISpecialOffer* second = nullptr;
            if (SUCCEEDED(::CoCreateInstance(CLSID_SpecialOffer, nullptr, CLSCTX_INPROC_SERVER, IID_ISpecialOffer,
                                             reinterpret_cast<void**>(&second))))
            {
                BSTR language = ::SysAllocString(L"ENG");
                Record("init2 " + Hex(second->Initialize(0, language, nullptr, 1)));
                ::SysFreeString(language);
                second->Release();
            }
        }
        else if (name == "exit")
        {
            Record("exit " + Hex(offer->OnHostExit(0)));
        }
        else if (name == "exit-with-dialog")
        {
            // A user of the exit offer, on a thread of the test: what the dialog shows, then Close.
            std::string seen = "no dialog";
            std::atomic<bool> returned{false};
            std::thread user([&] {
                HWND dialog = nullptr;
                for (int tries = 0; tries < 400 && !returned && (dialog = FindOfferDialog(mainThread)) == nullptr;
                     ++tries)
                    ::Sleep(25);
                if (dialog == nullptr)
                    return;
                DWORD_PTR answer = 0;
                const bool answered = hostWindow != nullptr &&
                                      ::SendMessageTimeoutW(hostWindow, WM_NULL, 0, 0, SMTO_NORMAL, 2000, &answer);
                seen = std::string("owner ") +
                       (::GetWindow(dialog, GW_OWNER) == hostWindow && hostWindow ? "host" : "none") + " disabled " +
                       (hostWindow != nullptr && !::IsWindowEnabled(hostWindow) ? "1" : "0") + " answered " +
                       (answered ? "1" : "0");
                offerui::Click(dialog, offerui::kClose);
            });
            const HRESULT hr = offer->OnHostExit(0);
            returned = true;
            user.join();
            Record("exit " + Hex(hr) + " " + seen + " enabled-after " +
                   (hostWindow == nullptr || ::IsWindowEnabled(hostWindow) ? "1" : "0"));
        }
        else if (name == "enable" && step.size() == 2)
        {
            Record("enable " + Hex(offer->SetEnabled(std::stol(step[1]))));
        }
        else if (name == "active")
        {
            BOOL active = 2;
            const HRESULT hr = offer->GetOffersActive(&active);
            Record("active " + std::to_string(active) + " " + Hex(hr));
        }
        else if (name == "active-null")
        {
            Record("active-null " + Hex(offer->GetOffersActive(nullptr)));
        }
        else if (name == "language")
        {
            IAdverSessionLanguage* language = nullptr;
            BSTR code = nullptr;
            if (SUCCEEDED(offer->QueryInterface(IID_IAdverSessionLanguage, reinterpret_cast<void**>(&language))))
            {
                language->GetLanguage(&code);
                language->Release();
            }
            const std::wstring text = code != nullptr ? code : L"";
            ::SysFreeString(code);
            Record("language " + std::string(text.begin(), text.end()));
        }
        else if (name == "tray")
        {
            trayprobe::PumpUntil([&] { return (trayWindow = FindTrayWindow()) != nullptr; }, 3000);
            Record(std::string("tray ") + (trayWindow != nullptr ? "1" : "0"));
        }
        else if (name == "click-tray" && trayWindow != nullptr)
        {
            ::PostMessageW(trayWindow, WM_APP + 10, 1, WM_LBUTTONDOWN);
            trayprobe::PumpUntil([&] { return (trayDialog = FindOfferDialog(mainThread)) != nullptr; }, 10000);
            Record("tray-dialog " + (trayDialog != nullptr
                                         ? Narrow(offerui::TextOf(::GetDlgItem(trayDialog, offerui::kTitle)))
                                         : "none"));
        }
        else if (name == "never-again" && trayDialog != nullptr)
        {
            offerui::ClickAndWait(trayDialog, offerui::kCheckBox);
            offerui::Click(trayDialog, offerui::kClose);
            trayprobe::PumpUntil([&] { return !::IsWindow(trayDialog); });
        }
        else if (name == "tray-gone")
        {
            // An offer that ends by itself takes its window down just after its dialog.
            trayprobe::PumpUntil([&] { return trayWindow == nullptr || !::IsWindow(trayWindow); }, 3000);
            Record(std::string("tray-gone window ") + (trayWindow != nullptr && ::IsWindow(trayWindow) ? "0" : "1") +
                   " dialog " + (trayDialog != nullptr && ::IsWindow(trayDialog) ? "0" : "1") + " icon " +
                   (trayWindow != nullptr && trayprobe::Registered(trayWindow, 1) ? "0" : "1"));
        }
        else if (name == "release")
        {
            offer->Release();
            offer = nullptr;
            Record("released");
        }
        else if (name == "wait")
        {
            const std::wstring file = Wide(argument);
            trayprobe::PumpUntil([&] { return ::GetFileAttributesW(file.c_str()) != INVALID_FILE_ATTRIBUTES; }, 30000);
        }
        else if (name == "signal")
        {
            if (FILE* f = _wfopen(Wide(argument).c_str(), L"w"))
                std::fclose(f);
        }
        else if (name != "unload")
        {
            Record("unknown step " + name);
        }
    }
    for (int i = 2; i < argc; ++i)
    {
        if (std::wstring(argv[i]) == L"unload")
        {
            if (offer != nullptr)
                offer->Release();
            offer = nullptr;
            // The module stays in the process once loaded: what counts is that it would go.
            using CanUnloadNowFn = HRESULT(STDAPICALLTYPE*)();
            const HMODULE module = ::GetModuleHandleW(L"Brenthax2.dll");
            const auto canUnloadNow = module != nullptr ? reinterpret_cast<CanUnloadNowFn>(reinterpret_cast<void*>(
                                                              ::GetProcAddress(module, "DllCanUnloadNow")))
                                                        : nullptr;
            bool free = module == nullptr;
            for (int tries = 0; tries < 50 && !free && canUnloadNow != nullptr; ++tries)
            {
                ::CoFreeUnusedLibraries();
                trayprobe::Pump(100);
                free = canUnloadNow() == S_OK;
            }
            Record(std::string("can unload ") + (free ? "1" : "0"));
        }
    }
    if (offer != nullptr)
        offer->Release();
    ::CoUninitialize();
    std::fclose(g_record);
    return 0;
}
