// The benchmark's Windows host: one measurement per process, printed as numbers on one line.
//
//   bench_host start weblink|bare     ms from process creation to the first CoCreateInstance's return
//   bench_host memory weblink|bare    MiB of working set that loading the server and its first object add
//   bench_host show offer|first|bare  ms to the dialog's first showing and to its last pending paint:
//                                     ShowSpecialOffer(21, "ENG") once the host has set the module's
//                                     language at its start (offer), or as the process's first call into
//                                     the module (first), or a bare modal dialog with a rich edit (bare)
//
// "bare" is BareComServer.dll, the least a COM server can be; the bare dialog is built here in memory.

#include "brenthax.h"

#include <windows.h>
#include <objbase.h>
#include <oleauto.h>
#include <psapi.h>

#include <cstdio>
#include <cstring>
#include <cwchar>
#include <vector>

extern "C" const CLSID CLSID_BareObject = {
    0x6b1d0f3e, 0x5c2a, 0x4b8e, {0x9d, 0x47, 0x2f, 0x1a, 0x3c, 0x5e, 0x7b, 0x90}};

namespace {

constexpr long kOfferId = 21;
constexpr WPARAM kPaintProbe = 0x5042; // marks our own WM_NULL among the dialog's messages
constexpr UINT kGiveUpMs = 10000;

double NowMs()
{
    static LARGE_INTEGER frequency = {};
    if (frequency.QuadPart == 0)
        QueryPerformanceFrequency(&frequency);
    LARGE_INTEGER now = {};
    QueryPerformanceCounter(&now);
    return static_cast<double>(now.QuadPart) * 1000.0 / static_cast<double>(frequency.QuadPart);
}

bool IsBare(const char* kind)
{
    return std::strcmp(kind, "bare") == 0;
}

HRESULT CreateFirstObject(const char* kind, IUnknown** object)
{
    if (IsBare(kind))
        return CoCreateInstance(CLSID_BareObject, nullptr, CLSCTX_INPROC_SERVER, IID_IUnknown,
                                reinterpret_cast<void**>(object));
    return CoCreateInstance(CLSID_WebLink, nullptr, CLSCTX_INPROC_SERVER, IID_IWebLink,
                            reinterpret_cast<void**>(object));
}

int Start(const char* kind)
{
    FILETIME created = {}, exited = {}, kernel = {}, user = {};
    GetProcessTimes(GetCurrentProcess(), &created, &exited, &kernel, &user);
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    IUnknown* object = nullptr;
    const HRESULT hr = CreateFirstObject(kind, &object);
    FILETIME now = {};
    GetSystemTimePreciseAsFileTime(&now);
    if (FAILED(hr))
    {
        std::fprintf(stderr, "CoCreateInstance (%s): 0x%08lX\n", kind, static_cast<unsigned long>(hr));
        return 1;
    }
    ULARGE_INTEGER from = {}, to = {};
    from.LowPart = created.dwLowDateTime;
    from.HighPart = created.dwHighDateTime;
    to.LowPart = now.dwLowDateTime;
    to.HighPart = now.dwHighDateTime;
    std::printf("%.3f\n", static_cast<double>(to.QuadPart - from.QuadPart) / 10000.0);
    object->Release();
    CoUninitialize();
    return 0;
}

SIZE_T WorkingSet()
{
    PROCESS_MEMORY_COUNTERS counters = {};
    counters.cb = sizeof counters;
    return GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters) ? counters.WorkingSetSize : 0;
}

int Memory(const char* kind)
{
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    const SIZE_T before = WorkingSet();
    IUnknown* object = nullptr;
    const HRESULT hr = CreateFirstObject(kind, &object);
    const SIZE_T after = WorkingSet();
    if (FAILED(hr) || before == 0)
    {
        std::fprintf(stderr, "CoCreateInstance (%s): 0x%08lX\n", kind, static_cast<unsigned long>(hr));
        return 1;
    }
    std::printf("%.3f\n", (static_cast<double>(after) - static_cast<double>(before)) / (1024.0 * 1024.0));
    object->Release();
    CoUninitialize();
    return 0;
}

// What the hooks see of the one dialog being measured.
struct ShowTimes {
    double start = 0;
    double visible = 0;
    double painted = 0;
    HWND dialog = nullptr;
};
ShowTimes g_show;
HHOOK g_sentHook = nullptr;
HHOOK g_postedHook = nullptr;

bool IsDialogFrame(HWND window)
{
    wchar_t name[16] = {};
    GetClassNameW(window, name, 16);
    return std::wcscmp(name, L"#32770") == 0 && (GetWindowLongW(window, GWL_STYLE) & WS_CHILD) == 0;
}

LRESULT CALLBACK OnSentMessage(int code, WPARAM wParam, LPARAM lParam)
{
    const auto* message = reinterpret_cast<const CWPSTRUCT*>(lParam);
    if (code == HC_ACTION && g_show.dialog == nullptr && message->message == WM_SHOWWINDOW && message->wParam &&
        IsDialogFrame(message->hwnd))
    {
        g_show.visible = NowMs();
        g_show.dialog = message->hwnd;
        SetTimer(message->hwnd, 0x5043, kGiveUpMs, nullptr);
        // A window may paint at once through UpdateWindow, with no paint message to retrieve.
        PostMessageW(message->hwnd, WM_NULL, kPaintProbe, 0);
    }
    return CallNextHookEx(g_sentHook, code, wParam, lParam);
}

// Paint messages come last in a thread's queue: a probe posted at the showing and after each paint
// arrives before the next paint, and the first one that finds no paint pending marks the dialog
// painted whole, children included.
LRESULT CALLBACK OnRetrievedMessage(int code, WPARAM wParam, LPARAM lParam)
{
    const auto* message = reinterpret_cast<const MSG*>(lParam);
    if (code == HC_ACTION && wParam == PM_REMOVE && g_show.dialog != nullptr && g_show.painted == 0)
    {
        if (message->message == WM_PAINT)
        {
            PostMessageW(g_show.dialog, WM_NULL, kPaintProbe, 0);
        }
        else if (message->message == WM_NULL && message->wParam == kPaintProbe &&
                 (HIWORD(GetQueueStatus(QS_PAINT)) & QS_PAINT) == 0)
        {
            g_show.painted = NowMs();
            PostMessageW(g_show.dialog, WM_COMMAND, IDCANCEL, 0);
        }
        else if (message->message == WM_TIMER && message->wParam == 0x5043)
        {
            PostMessageW(g_show.dialog, WM_COMMAND, IDCANCEL, 0);
        }
    }
    return CallNextHookEx(g_postedHook, code, wParam, lParam);
}

// A dialog template in memory: a frame the offer's size with a rich edit and a Close button.
class BareTemplate {
public:
    BareTemplate()
    {
        const DLGTEMPLATE frame = {
            DS_MODALFRAME | DS_CENTER | WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_VISIBLE, 0, 2, 0, 0, 300, 200};
        Append(&frame, sizeof frame);
        m_words.push_back(0); // no menu
        m_words.push_back(0); // the dialog class
        AppendText(L"Bare");
        AddItem({WS_CHILD | WS_VISIBLE | ES_MULTILINE | ES_READONLY, 0, 10, 10, 280, 150, 100}, L"RichEdit20W",
                L"Offer");
        AddItem({WS_CHILD | WS_VISIBLE | BS_DEFPUSHBUTTON, 0, 230, 170, 60, 20, IDCANCEL}, L"Button", L"Close");
    }

    const DLGTEMPLATE* Get() const { return reinterpret_cast<const DLGTEMPLATE*>(m_words.data()); }

private:
    void Append(const void* data, std::size_t size)
    {
        const auto* words = static_cast<const WORD*>(data);
        m_words.insert(m_words.end(), words, words + size / sizeof(WORD));
    }
    void AppendText(const wchar_t* text)
    {
        do
            m_words.push_back(static_cast<WORD>(*text));
        while (*text++ != L'\0');
    }
    void AddItem(const DLGITEMTEMPLATE& item, const wchar_t* windowClass, const wchar_t* text)
    {
        if (m_words.size() % 2 != 0)
            m_words.push_back(0); // items start on a DWORD boundary
        Append(&item, sizeof item);
        AppendText(windowClass);
        AppendText(text);
        m_words.push_back(0); // no creation data
    }

    std::vector<WORD> m_words;
};

INT_PTR CALLBACK BareDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM)
{
    if (message == WM_INITDIALOG)
    {
        SetDlgItemTextW(dialog, 100,
                        L"A bare modal dialog with a rich edit control, as a host would show its own "
                        L"offer: some lines of text to lay out and paint.");
        return TRUE;
    }
    if (message == WM_COMMAND && LOWORD(wParam) == IDCANCEL)
    {
        EndDialog(dialog, IDCANCEL);
        return TRUE;
    }
    return FALSE;
}

int Show(const char* kind)
{
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    g_sentHook = SetWindowsHookExW(WH_CALLWNDPROC, OnSentMessage, nullptr, GetCurrentThreadId());
    g_postedHook = SetWindowsHookExW(WH_GETMESSAGE, OnRetrievedMessage, nullptr, GetCurrentThreadId());
    HRESULT hr = S_OK;
    if (IsBare(kind))
    {
        static const BareTemplate bare;
        g_show.start = NowMs();
        LoadLibraryW(L"riched20.dll");
        if (DialogBoxIndirectParamW(GetModuleHandleW(nullptr), bare.Get(), nullptr, BareDialogProc, 0) == -1)
            hr = HRESULT_FROM_WIN32(GetLastError());
    }
    else
    {
        ISpecialOffer* offer = nullptr;
        hr = CoCreateInstance(CLSID_SpecialOffer, nullptr, CLSCTX_INPROC_SERVER, IID_ISpecialOffer,
                              reinterpret_cast<void**>(&offer));
        BSTR language = SysAllocString(L"ENG");
        // A host sets the module's language when it starts (as Initialize does), long before it shows
        // an offer; that start-up, the common controls' load among it, is not the offer's to pay.
        if (SUCCEEDED(hr) && std::strcmp(kind, "offer") == 0)
        {
            IAdverSessionLanguage* session = nullptr;
            hr = offer->QueryInterface(IID_IAdverSessionLanguage, reinterpret_cast<void**>(&session));
            if (SUCCEEDED(hr))
            {
                hr = session->SetLanguage(language);
                session->Release();
            }
            if (FAILED(hr))
                offer->Release();
        }
        if (SUCCEEDED(hr))
        {
            long result = 0;
            g_show.start = NowMs();
            hr = offer->ShowSpecialOffer(kOfferId, language, nullptr, 0, &result);
            offer->Release();
        }
        SysFreeString(language);
    }
    UnhookWindowsHookEx(g_postedHook);
    UnhookWindowsHookEx(g_sentHook);
    if (FAILED(hr) || g_show.visible == 0 || g_show.painted == 0)
    {
        std::fprintf(stderr, "%s: 0x%08lX, %s\n", kind, static_cast<unsigned long>(hr),
                     g_show.visible == 0 ? "never shown" : "never painted");
        return 1;
    }
    std::printf("%.3f %.3f\n", g_show.visible - g_show.start, g_show.painted - g_show.start);
    CoUninitialize();
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 3 && std::strcmp(argv[1], "start") == 0)
        return Start(argv[2]);
    if (argc == 3 && std::strcmp(argv[1], "memory") == 0)
        return Memory(argv[2]);
    if (argc == 3 && std::strcmp(argv[1], "show") == 0)
        return Show(IsBare(argv[2]) ? "bare" : std::strcmp(argv[2], "first") == 0 ? "first" : "offer");
    std::fprintf(stderr, "usage: bench_host start|memory weblink|bare | show offer|first|bare\n");
    return 2;
}
