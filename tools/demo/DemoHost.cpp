// Demo host: a small application window that creates the module's special-offer class through COM
// after regsvr32 and asks it to show an offer, as a product of the family would; or, with --advert,
// sets the language through the special offer and shows a generic advert message; with --session,
// gives an advertising session one event per named missing feature and lets it process them on its
// worker while the host window goes on; or, with --tray or --exit, tells the module of its start
// and exit as a product does, with a policy that wants the tray offer (the last one 31 days ago)
// or the exit offer (at the sixth counted exit, this one).
//
//   demo_host.exe [offer id] [language code] [--product NAME] [--shown-file PATH] [--close-file PATH]
//   demo_host.exe --advert MESSAGE_ID [language code] [...]
//   demo_host.exe --session [language code] [feature name...] [...]
//   demo_host.exe --tray|--exit [language code] [...]
//
// Defaults: offer 1 in English; a session's features "Charts" and "Mail Merge". --shown-file is written with the
// dialog's screen rectangle once the offer's dialog is on screen (with --tray: the screen once the tray icon's balloon
// shows), and the dialog is closed (with --tray: the demo) as soon as --close-file exists (for scripted screenshots).
// With --exit the demo exits at once when a shown file is asked for, else when its window is closed.

#include "DemoPolicySetup.h"

#include "brenthax.h"
#include "brenthax_events.h"
#include "framework/Handles.h"

#include <windows.h>
#include <objbase.h>
#include <oleauto.h>
#include <shellapi.h>

#include <cstdio>
#include <cwchar>
#include <string>
#include <vector>

namespace {

constexpr UINT kShowOfferMessage = WM_APP + 1;
constexpr UINT_PTR kWatchTimer = 1;

struct Options {
    long offerId = 1;
    long advertId = 0; // 0: show the offer
    bool tray = false; // start and exit the host: the tray offer
    bool exit = false; // start and exit the host: the exit offer
    bool session = false;
    std::vector<std::wstring> features;
    std::wstring language = L"ENG";
    std::wstring product = L"Vexo Starter";
    std::wstring shownFile;
    std::wstring closeFile;
};

using UniqueArgv = framework::UniqueAny<framework::NullEmptyTraits<LPWSTR*, &::LocalFree>>;

Options g_options;
bool g_shownReported = false;
ISpecialOffer* g_session = nullptr; // the object told of the start, until the exit
ULONGLONG g_startedAt = 0;

Options ParseOptions()
{
    Options options;
    int count = 0;
    const UniqueArgv argv(CommandLineToArgvW(GetCommandLineW(), &count));
    LPWSTR* const args = argv.get();
    std::vector<std::wstring> positional;
    for (int i = 1; args != nullptr && i < count; ++i)
    {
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
        else if (arg == L"--tray")
            options.tray = true;
        else if (arg == L"--exit")
            options.exit = true;
        else if (arg == L"--advert" && hasValue)
            options.advertId = std::wcstol(args[++i], nullptr, 10);
        else
            positional.push_back(arg);
    }
    // A message takes only the language; an offer takes its id first; a session its features after.
    std::size_t next = 0;
    if (options.advertId == 0 && !options.session && !options.tray && !options.exit && next < positional.size())
        options.offerId = std::wcstol(positional[next++].c_str(), nullptr, 10);
    if (next < positional.size())
        options.language = positional[next++];
    if (options.session)
        options.features.assign(positional.begin() + static_cast<std::ptrdiff_t>(next), positional.end());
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

/// Tells the screenshot script where to look: left, top, width and height in screen pixels.
void ReportShown(const RECT& frame)
{
    {
        const std::string where = std::to_string(frame.left) + " " + std::to_string(frame.top) + " " +
                                  std::to_string(frame.right - frame.left) + " " +
                                  std::to_string(frame.bottom - frame.top) + "\n";
        const HANDLE opened = CreateFileW(g_options.shownFile.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                          FILE_ATTRIBUTE_NORMAL, nullptr);
        if (opened != INVALID_HANDLE_VALUE)
        {
            const UniqueHandle file(opened);
            DWORD written = 0;
            WriteFile(file.get(), where.data(), static_cast<DWORD>(where.size()), &written, nullptr);
        }
        g_shownReported = true;
    }
}

bool CloseAsked()
{
    return !g_options.closeFile.empty() && GetFileAttributesW(g_options.closeFile.c_str()) != INVALID_FILE_ATTRIBUTES;
}

void WatchDialog(HWND host)
{
    if (g_options.tray)
    {
        // The tray icon and its balloon take a few seconds; then the whole screen is the picture.
        if (!g_shownReported && !g_options.shownFile.empty() && GetTickCount64() - g_startedAt > 5000)
            ReportShown(RECT{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)});
        if (g_shownReported && CloseAsked())
            PostMessageW(host, WM_CLOSE, 0, 0);
        return;
    }
    const HWND dialog = FindOfferDialog(host);
    if (dialog == nullptr)
        return;
    if (!g_shownReported && !g_options.shownFile.empty())
    {
        // Give the dialog a moment to paint before anyone looks at it.
        UpdateWindow(dialog);
        RECT frame = {};
        GetWindowRect(dialog, &frame);
        ReportShown(frame);
    }
    if (CloseAsked())
        PostMessageW(dialog, WM_CLOSE, 0, 0);
}

/// Tells the module of the host's start, as a product does once its main window is up.
void StartHost(HWND host)
{
    HRESULT hr = CoCreateInstance(CLSID_SpecialOffer, nullptr, CLSCTX_INPROC_SERVER, IID_ISpecialOffer,
                                  reinterpret_cast<void**>(&g_session));
    std::printf("Special offer created through COM: 0x%08lX\n", static_cast<unsigned long>(hr));
    if (g_session == nullptr)
    {
        PostQuitMessage(2);
        return;
    }
    const UniqueBstr language(SysAllocString(g_options.language.c_str()));
    g_startedAt = GetTickCount64();
    hr = g_session->Initialize(0, language.get(), host, TRUE);
    std::printf("Initialize(%ls): 0x%08lX (S_OK: the tray offer started)\n", g_options.language.c_str(),
                static_cast<unsigned long>(hr));
    std::fflush(stdout);
    if (g_options.exit && !g_options.shownFile.empty())
        PostMessageW(host, WM_CLOSE, 0, 0);
}

/// Tells the module of the host's exit, while the main window is still there.
void ExitHost()
{
    if (g_session == nullptr)
        return;
    const HRESULT hr = g_session->OnHostExit(0);
    std::printf("OnHostExit: 0x%08lX (S_OK: the exit offer was shown)\n", static_cast<unsigned long>(hr));
    std::fflush(stdout);
    g_session->Release();
    g_session = nullptr;
}

/// Sets the module language through the special offer, then shows the message through the trigger.
HRESULT ShowAdvert(HWND host, long* result)
{
    IAdverSessionLanguage* language = nullptr;
    HRESULT hr = CoCreateInstance(CLSID_SpecialOffer, nullptr, CLSCTX_INPROC_SERVER, IID_IAdverSessionLanguage,
                                  reinterpret_cast<void**>(&language));
    if (language != nullptr)
    {
        const UniqueBstr code(SysAllocString(g_options.language.c_str()));
        hr = language->SetLanguage(code.get());
        language->Release();
        std::printf("SetLanguage(%ls): 0x%08lX\n", g_options.language.c_str(), static_cast<unsigned long>(hr));
    }
    IGenericDlgTrigger* trigger = nullptr;
    hr = CoCreateInstance(CLSID_DownloadAndActivationTriggers, nullptr, CLSCTX_INPROC_SERVER, IID_IGenericDlgTrigger,
                          reinterpret_cast<void**>(&trigger));
    std::printf("Generic dialog trigger created through COM: 0x%08lX\n", static_cast<unsigned long>(hr));
    if (trigger == nullptr)
        return hr;
    hr = trigger->ShowDialog(static_cast<GenericAdverMessageId>(g_options.advertId), host, 0, result);
    trigger->Release();
    std::printf("ShowDialog(%ld): 0x%08lX, dialog result %ld\n", g_options.advertId, static_cast<unsigned long>(hr),
                *result);
    return hr;
}

void ShowOffer(HWND host)
{
    if (g_options.advertId != 0)
    {
        long result = 0;
        const HRESULT hr = ShowAdvert(host, &result);
        std::fflush(stdout);
        PostQuitMessage(SUCCEEDED(hr) ? 0 : 2);
        return;
    }
    ISpecialOffer* offer = nullptr;
    HRESULT hr = CoCreateInstance(CLSID_SpecialOffer, nullptr, CLSCTX_INPROC_SERVER, IID_ISpecialOffer,
                                  reinterpret_cast<void**>(&offer));
    std::printf("Special offer created through COM: 0x%08lX\n", static_cast<unsigned long>(hr));
    long result = 0;
    if (offer != nullptr)
    {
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
    if (session != nullptr)
    {
        IAdverSessionLanguage* language = nullptr;
        if (SUCCEEDED(session->QueryInterface(IID_IAdverSessionLanguage, reinterpret_cast<void**>(&language))))
        {
            const UniqueBstr code(SysAllocString(g_options.language.c_str()));
            language->SetLanguage(code.get());
            language->Release();
        }
        const UniqueBstr name(SysAllocString(L"Vexo Starter"));
        session->StartEx(host, name.get(), AdvertisingSessionAsynchronous, 0);
        ULONG itemId = 1;
        for (const std::wstring& feature : g_options.features)
            PostAdvertisingEvent(BRENTHAX_EVENT_MISSING_FEATURE, itemId++, BRENTHAX_EVENT_UNUSED,
                                 ToAnsi(feature).c_str());
        hr = session->Process(0);
        long dialogs = 0;
        session->GetDialogCount(&dialogs);
        session->Release();
        std::printf("Process: 0x%08lX, dialogs shown %ld\n", static_cast<unsigned long>(hr), dialogs);
    }
    std::fflush(stdout);
    PostQuitMessage(SUCCEEDED(hr) ? 0 : 2);
}

DWORD NowSeconds()
{
    FILETIME now = {};
    GetSystemTimeAsFileTime(&now);
    const ULONGLONG ticks = (static_cast<ULONGLONG>(now.dwHighDateTime) << 32) | now.dwLowDateTime;
    return static_cast<DWORD>((ticks - 116444736000000000ULL) / 10000000ULL);
}

/// Sets one of the module's offer counters, so that the demo's offer is due now.
void SetCounter(const wchar_t* name, DWORD value)
{
    framework::CRegKey key;
    if (RegCreateKeyExW(HKEY_CURRENT_USER, L"SOFTWARE\\Quorl\\Shared\\Brenthax", 0, nullptr, 0, KEY_SET_VALUE, nullptr,
                        key.put(), nullptr) == ERROR_SUCCESS)
        RegSetValueExW(key.get(), name, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value), sizeof(value));
}

LRESULT CALLBACK HostWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message)
    {
    case kShowOfferMessage:
        if (g_options.tray || g_options.exit)
            StartHost(window);
        else if (g_options.session)
            RunSession(window);
        else
            ShowOffer(window);
        return 0;
    case WM_CLOSE:
        ExitHost();
        DestroyWindow(window);
        return 0;
    case WM_TIMER:
        if (wParam == kWatchTimer)
            WatchDialog(window);
        return 0;
    case WM_PAINT:
    {
        PAINTSTRUCT paint;
        const HDC dc = BeginPaint(window, &paint);
        RECT client;
        GetClientRect(window, &client);
        const std::wstring what = g_options.tray            ? std::wstring(L"the tray offer")
                                  : g_options.exit          ? std::wstring(L"the exit offer (close this window)")
                                  : g_options.session       ? std::wstring(L"an advertising session")
                                  : g_options.advertId != 0 ? L"advert message " + std::to_wstring(g_options.advertId)
                                                            : L"special offer " + std::to_wstring(g_options.offerId);
        const std::wstring text = L"Demo host: showing " + what + L" in " + g_options.language + L".";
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
    return CreateWindowExW(0, windowClass.lpszClassName, L"Vexo Starter - demo host", WS_OVERLAPPEDWINDOW, 40, 40, 720,
                           520, nullptr, nullptr, instance, nullptr);
}

} // namespace

int main()
{
    g_options = ParseOptions();
    if (FAILED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)))
        return 1;
    int rc = 1;
    {
        DemoPolicyAnswers answers;
        answers.productName = g_options.product;
        if (g_options.tray)
        {
            answers.numbers = {{L"OffersAllowed", 1}, {L"PrefersTrayOffer", 1}, {L"Value116", 1}};
            SetCounter(L"TrayTime", NowSeconds() - 31 * 86400);
        }
        else if (g_options.exit)
        {
            answers.numbers = {{L"OffersAllowed", 1}, {L"ExitOfferAllowed", 1}, {L"Value116", 2}};
            SetCounter(L"AppStarts", 5);
        }
        const DemoPolicyRegistration policy(answers);
        const HWND host = CreateHostWindow(GetModuleHandleW(nullptr));
        if (host != nullptr)
        {
            ShowWindow(host, SW_SHOWNORMAL);
            UpdateWindow(host);
            SetTimer(host, kWatchTimer, 100, nullptr);
            // Asked from the message loop, as a product asks from a menu command.
            PostMessageW(host, kShowOfferMessage, 0, 0);
            MSG message;
            while (GetMessageW(&message, nullptr, 0, 0) > 0)
            {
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
