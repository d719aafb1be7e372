// Demo host: a small application window that creates the module's special-offer class through COM
// after regsvr32 and asks it to show an offer, as a product of the family would; or, with
// --session, an advertising session that gets one event per named missing feature and processes
// them on its worker while the host window goes on.
//
//   demo_host.exe [offer id] [language code] [--product NAME] [--shown-file PATH] [--close-file PATH]
//   demo_host.exe --session [language code] [feature name...] [--product NAME] ...
//
// Defaults: offer 1 in English; a session's features "Charts" and "Mail Merge". --shown-file is written with the dialog's screen rectangle once the
// offer's dialog is on screen, and the dialog is closed as soon as --close-file exists (for scripted
// screenshots).

#include "DemoPolicy.h"

#include "brenthax.h"
#include "brenthax_events.h"
#include "framework/StartProcess.h"
#include "framework/UniqueBstr.h"

#include <windows.h>
#include <objbase.h>
#include <oleauto.h>
#include <shellapi.h>

#include <cstdio>
#include <cwchar>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr UINT kShowOfferMessage = WM_APP + 1;
constexpr UINT_PTR kWatchTimer = 1;

struct Options {
    long offerId = 1;
    std::wstring language = L"ENG";
    std::wstring product = L"Vexo Starter";
    std::wstring shownFile;
    std::wstring closeFile;
    bool session = false;
    std::vector<std::wstring> features;
};

struct LocalFreer {
    void operator()(LPWSTR* block) const noexcept { LocalFree(block); }
};

Options g_options;
bool g_shownReported = false;

Options ParseOptions()
{
    Options options;
    int count = 0;
    const std::unique_ptr<LPWSTR, LocalFreer> argv(CommandLineToArgvW(GetCommandLineW(), &count));
    LPWSTR* const args = argv.get();
    int position = 0;
    for (int i = 1; args != nullptr && i < count; ++i) {
        const std::wstring arg = args[i];
        const bool hasValue = i + 1 < count;
        if (arg == L"--product" && hasValue)
            options.product = args[++i];
        else if (arg == L"--shown-file" && hasValue)
            options.shownFile = args[++i];
        else if (arg == L"--close-file" && hasValue)
            options.closeFile = args[++i];
        else if (arg == L"--session")
            options.session = true;
        else if (options.session && position == 0 && ++position)
            options.language = arg;
        else if (options.session)
            options.features.push_back(arg);
        else if (position == 0 && ++position)
            options.offerId = std::wcstol(arg.c_str(), nullptr, 10);
        else if (position == 1 && ++position)
            options.language = arg;
    }
    if (options.session && options.features.empty())
        options.features = {L"Charts", L"Mail Merge"};
    return options;
}

/// The offer's dialog while it is on screen: the host window's enabled, visible popup.
HWND FindOfferDialog(HWND host)
{
    const HWND popup = GetLastActivePopup(host);
    return popup != host && IsWindowVisible(popup) ? popup : nullptr;
}

void WatchDialog(HWND host)
{
    const HWND dialog = FindOfferDialog(host);
    if (dialog == nullptr)
        return;
    if (!g_shownReported && !g_options.shownFile.empty()) {
        // Give the dialog a moment to paint before anyone looks at it.
        UpdateWindow(dialog);
        // The file tells where the dialog is: left, top, width and height in screen pixels.
        RECT frame = {};
        GetWindowRect(dialog, &frame);
        const std::string where = std::to_string(frame.left) + " " + std::to_string(frame.top) + " " +
                                  std::to_string(frame.right - frame.left) + " " +
                                  std::to_string(frame.bottom - frame.top) + "\n";
        const HANDLE opened = CreateFileW(g_options.shownFile.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                          FILE_ATTRIBUTE_NORMAL, nullptr);
        if (opened != INVALID_HANDLE_VALUE) {
            const UniqueHandle file(opened);
            DWORD written = 0;
            WriteFile(file.get(), where.data(), static_cast<DWORD>(where.size()), &written, nullptr);
        }
        g_shownReported = true;
    }
    if (!g_options.closeFile.empty() && GetFileAttributesW(g_options.closeFile.c_str()) != INVALID_FILE_ATTRIBUTES)
        PostMessageW(dialog, WM_CLOSE, 0, 0);
}

void ShowOffer(HWND host)
{
    ISpecialOffer* offer = nullptr;
    HRESULT hr = CoCreateInstance(CLSID_SpecialOffer, nullptr, CLSCTX_INPROC_SERVER, IID_ISpecialOffer,
                                  reinterpret_cast<void**>(&offer));
    std::printf("Special offer created through COM: 0x%08lX\n", static_cast<unsigned long>(hr));
    long result = 0;
    if (offer != nullptr) {
        const UniqueBstr language(SysAllocString(g_options.language.c_str()));
        hr = offer->ShowSpecialOffer(g_options.offerId, language.get(), host, 0, &result);
        offer->Release();
        std::printf("ShowSpecialOffer(%ld, %ls): 0x%08lX, dialog result %ld\n", g_options.offerId,
                    g_options.language.c_str(), static_cast<unsigned long>(hr), result);
    }
    std::fflush(stdout);
    PostQuitMessage(SUCCEEDED(hr) ? 0 : 2);
}

/// Text in the process's ANSI code page, as a host product's code would post it.
std::string ToAnsi(const std::wstring& text)
{
    const int size = WideCharToMultiByte(CP_ACP, 0, text.c_str(), -1, nullptr, 0, nullptr, nullptr);
    std::string out(static_cast<std::size_t>(size > 0 ? size : 1), '\0');
    WideCharToMultiByte(CP_ACP, 0, text.c_str(), -1, out.data(), size, nullptr, nullptr);
    out.resize(out.find('\0'));
    return out;
}

void RunSession(HWND host)
{
    IAdvertisingSession2* session = nullptr;
    HRESULT hr = CoCreateInstance(CLSID_AdvertisingSession, nullptr, CLSCTX_INPROC_SERVER, IID_IAdvertisingSession2,
                                  reinterpret_cast<void**>(&session));
    std::printf("Advertising session created through COM: 0x%08lX\n", static_cast<unsigned long>(hr));
    if (session != nullptr) {
        IAdverSessionLanguage* language = nullptr;
        if (SUCCEEDED(session->QueryInterface(IID_IAdverSessionLanguage, reinterpret_cast<void**>(&language)))) {
            const UniqueBstr code(SysAllocString(g_options.language.c_str()));
            language->SetLanguage(code.get());
            language->Release();
        }
        const UniqueBstr name(SysAllocString(L"Vexo Starter"));
        session->StartEx(host, name.get(), AdvertisingSessionAsynchronous, 0);
        ULONG itemId = 1;
        for (const std::wstring& feature : g_options.features)
            PostAdvertisingEvent(BRENTHAX_EVENT_MISSING_FEATURE, itemId++, BRENTHAX_EVENT_UNUSED, ToAnsi(feature).c_str());
        hr = session->Process(0);
        long dialogs = 0;
        session->GetDialogCount(&dialogs);
        session->Release();
        std::printf("Process: 0x%08lX, dialogs shown %ld\n", static_cast<unsigned long>(hr), dialogs);
    }
    std::fflush(stdout);
    PostQuitMessage(SUCCEEDED(hr) ? 0 : 2);
}

LRESULT CALLBACK HostWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case kShowOfferMessage:
        if (g_options.session)
            RunSession(window);
        else
            ShowOffer(window);
        return 0;
    case WM_TIMER:
        if (wParam == kWatchTimer)
            WatchDialog(window);
        return 0;
    case WM_PAINT: {
        PAINTSTRUCT paint;
        const HDC dc = BeginPaint(window, &paint);
        RECT client;
        GetClientRect(window, &client);
        const std::wstring text = g_options.session
                                      ? L"Demo host: an advertising session in " + g_options.language + L"."
                                      : L"Demo host: showing special offer " + std::to_wstring(g_options.offerId) +
                                            L" in " + g_options.language + L".";
        SetBkMode(dc, TRANSPARENT);
        DrawTextW(dc, text.c_str(), -1, &client, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
        EndPaint(window, &paint);
        return 0;
    }
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    default:
        return DefWindowProcW(window, message, wParam, lParam);
    }
}

HWND CreateHostWindow(HINSTANCE instance)
{
    WNDCLASSW windowClass = {};
    windowClass.lpfnWndProc = HostWindowProc;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_APPWORKSPACE + 1);
    windowClass.lpszClassName = L"BrenthaxDemoHost";
    if (RegisterClassW(&windowClass) == 0)
        return nullptr;
    return CreateWindowExW(0, windowClass.lpszClassName, L"Vexo Starter - demo host", WS_OVERLAPPEDWINDOW, 40, 40,
                           720, 520, nullptr, nullptr, instance, nullptr);
}

} // namespace

int main()
{
    g_options = ParseOptions();
    if (FAILED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)))
        return 1;
    int rc = 1;
    {
        const DemoPolicyRegistration policy(g_options.product);
        const HWND host = CreateHostWindow(GetModuleHandleW(nullptr));
        if (host != nullptr) {
            ShowWindow(host, SW_SHOWNORMAL);
            UpdateWindow(host);
            SetTimer(host, kWatchTimer, 100, nullptr);
            // Asked from the message loop, as a product asks from a menu command.
            PostMessageW(host, kShowOfferMessage, 0, 0);
            MSG message;
            while (GetMessageW(&message, nullptr, 0, 0) > 0) {
                TranslateMessage(&message);
                DispatchMessageW(&message);
            }
            rc = static_cast<int>(message.wParam);
            DestroyWindow(host);
        }
    }
    CoUninitialize();
    return rc;
}
