#pragma once

// Test support for the module's dialogs as a host meets them: a host window on the test's thread,
// and a driver thread that waits for the dialog that a blocking call shows, reads what the user
// sees (the special offer's named parts, and every child control by id), acts like the user and
// lets the call return.

#include <windows.h>
#include <richedit.h>

#include <chrono>
#include <functional>
#include <map>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace offerui {
inline constexpr int kTitle = 1038;
inline constexpr int kBody = 1037;
inline constexpr int kFooter = 1036;
inline constexpr int kCheckBox = 1016;
inline constexpr int kBuy = 1006;
inline constexpr int kUpgrade = 1012;
inline constexpr int kClose = 1056;

/// A plain top-level window of the test thread that stands for the host's main window. It stays
/// hidden: under Xvfb without a window manager, every shown top-level window costs seconds.
class HostWindow {
public:
    HostWindow()
    {
        WNDCLASSW windowClass = {};
        windowClass.lpfnWndProc = ::DefWindowProcW;
        windowClass.hInstance = ::GetModuleHandleW(nullptr);
        windowClass.lpszClassName = L"BrenthaxTestHost";
        ::RegisterClassW(&windowClass);
        m_window = ::CreateWindowExW(0, windowClass.lpszClassName, L"Test host", WS_OVERLAPPEDWINDOW, 10, 10, 640, 480,
                                     nullptr, nullptr, windowClass.hInstance, nullptr);
    }
    ~HostWindow() { ::DestroyWindow(m_window); }
    HostWindow(const HostWindow&) = delete;
    HostWindow& operator=(const HostWindow&) = delete;

    HWND get() const { return m_window; }

private:
    HWND m_window = nullptr;
};

/// A range of characters [first, last) of the body that carries an effect.
using Range = std::pair<int, int>;

/// What the user sees of one child control.
struct ControlView {
    std::wstring className;
    std::wstring text; // a rich edit's as BodyText gives it
    bool visible = false;
    bool checked = false;
    bool bold = false;             // its font's weight is bold or heavier
    bool ownerDrawn = false;       // a button that draws itself
    std::vector<Range> boldRanges; // of a rich edit
};

/// What the user sees of the dialog.
struct DialogView {
    bool shown = false;
    std::map<int, ControlView> controls;
    std::wstring caption;
    std::wstring title;
    std::wstring body;
    std::vector<Range> boldRanges;
    std::wstring footer;
    bool checkBoxVisible = false;
    bool checkBoxChecked = false;
    std::wstring checkBoxText;
    std::wstring buyText;
    std::wstring closeText;
    bool hasUpgradeButton = false;
    bool ownerEnabled = true;
    HWND owner = nullptr;
    DWORD thread = 0;
};

inline std::wstring TextOf(HWND window)
{
    if (window == nullptr)
        return {};
    std::wstring text(static_cast<std::size_t>(::GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(::GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return text;
}

/// The ranges of characters of a rich edit that are bold, read one character at a time.
inline std::vector<Range> BoldRanges(HWND edit)
{
    std::vector<Range> ranges;
    GETTEXTLENGTHEX length = {GTL_NUMCHARS, 1200};
    const int count = static_cast<int>(::SendMessageW(edit, EM_GETTEXTLENGTHEX, reinterpret_cast<WPARAM>(&length), 0));
    for (int i = 0; i < count; ++i)
    {
        CHARRANGE one = {i, i + 1};
        ::SendMessageW(edit, EM_EXSETSEL, 0, reinterpret_cast<LPARAM>(&one));
        CHARFORMAT2W format = {};
        format.cbSize = sizeof format;
        ::SendMessageW(edit, EM_GETCHARFORMAT, SCF_SELECTION, reinterpret_cast<LPARAM>(&format));
        const bool bold = (format.dwMask & CFM_BOLD) != 0 && (format.dwEffects & CFE_BOLD) != 0;
        if (!bold)
            continue;
        if (!ranges.empty() && ranges.back().second == i)
            ranges.back().second = i + 1;
        else
            ranges.emplace_back(i, i + 1);
    }
    CHARRANGE none = {0, 0};
    ::SendMessageW(edit, EM_EXSETSEL, 0, reinterpret_cast<LPARAM>(&none));
    return ranges;
}

/// The body's text as the control holds it, line breaks as "\n".
inline std::wstring BodyText(HWND edit)
{
    std::wstring text = TextOf(edit);
    std::wstring out;
    for (std::size_t i = 0; i < text.size(); ++i)
    {
        if (text[i] == L'\r')
        {
            out += L'\n';
            if (i + 1 < text.size() && text[i + 1] == L'\n')
                ++i;
        }
        else
        {
            out += text[i];
        }
    }
    return out;
}

inline ControlView ReadControl(HWND control)
{
    ControlView view;
    wchar_t name[64] = {};
    ::GetClassNameW(control, name, static_cast<int>(std::size(name)));
    view.className = name;
    const bool richEdit = view.className.rfind(L"RichEdit", 0) == 0;
    view.text = richEdit ? BodyText(control) : TextOf(control);
    if (richEdit)
        view.boldRanges = BoldRanges(control);
    view.visible = ::IsWindowVisible(control) != FALSE;
    LOGFONTW font = {};
    const auto handle = reinterpret_cast<HFONT>(::SendMessageW(control, WM_GETFONT, 0, 0));
    view.bold = handle != nullptr && ::GetObjectW(handle, sizeof font, &font) != 0 && font.lfWeight >= FW_BOLD;
    if (view.className == L"Button")
    {
        const LONG_PTR style = ::GetWindowLongPtrW(control, GWL_STYLE);
        view.ownerDrawn = (style & BS_TYPEMASK) == BS_OWNERDRAW;
        view.checked = ::SendMessageW(control, BM_GETCHECK, 0, 0) == BST_CHECKED;
    }
    return view;
}

inline BOOL CALLBACK ReadControlProc(HWND control, LPARAM param)
{
    auto& view = *reinterpret_cast<DialogView*>(param);
    const int id = ::GetDlgCtrlID(control);
    // Unnamed decoration (id -1 or 0xFFFF) is not what a test asks for.
    if (id != -1 && id != 0xFFFF)
        view.controls[id] = ReadControl(control);
    return TRUE;
}

inline DialogView Read(HWND dialog)
{
    DialogView view;
    view.shown = true;
    ::EnumChildWindows(dialog, ReadControlProc, reinterpret_cast<LPARAM>(&view));
    view.caption = TextOf(dialog);
    view.title = TextOf(::GetDlgItem(dialog, kTitle));
    const HWND body = ::GetDlgItem(dialog, kBody);
    view.body = BodyText(body);
    view.boldRanges = BoldRanges(body);
    view.footer = TextOf(::GetDlgItem(dialog, kFooter));
    const HWND check = ::GetDlgItem(dialog, kCheckBox);
    view.checkBoxVisible = check != nullptr && ::IsWindowVisible(check);
    view.checkBoxChecked = check != nullptr && ::SendMessageW(check, BM_GETCHECK, 0, 0) == BST_CHECKED;
    view.checkBoxText = TextOf(check);
    view.buyText = TextOf(::GetDlgItem(dialog, kBuy));
    view.closeText = TextOf(::GetDlgItem(dialog, kClose));
    view.hasUpgradeButton = ::GetDlgItem(dialog, kUpgrade) != nullptr;
    view.owner = ::GetWindow(dialog, GW_OWNER);
    view.ownerEnabled = view.owner != nullptr && ::IsWindowEnabled(view.owner);
    view.thread = ::GetWindowThreadProcessId(dialog, nullptr);
    return view;
}

/// Body mark-up as the user sees it: the text without its bold tags and where the bold runs.
struct Shown {
    std::wstring text;
    std::vector<Range> bold;
};

inline Shown Render(const std::wstring& markup)
{
    Shown shown;
    int boldFrom = -1;
    for (std::size_t i = 0; i < markup.size();)
    {
        if (markup.compare(i, 3, L"<B>") == 0)
        {
            boldFrom = static_cast<int>(shown.text.size());
            i += 3;
        }
        else if (markup.compare(i, 4, L"</B>") == 0)
        {
            shown.bold.emplace_back(boldFrom, static_cast<int>(shown.text.size()));
            i += 4;
        }
        else
        {
            shown.text += markup[i++];
        }
    }
    return shown;
}

inline BOOL CALLBACK FindDialogProc(HWND window, LPARAM param)
{
    wchar_t name[16] = {};
    ::GetClassNameW(window, name, static_cast<int>(std::size(name)));
    if (std::wstring(name) == L"#32770" && ::IsWindowVisible(window))
    {
        *reinterpret_cast<HWND*>(param) = window;
        return FALSE;
    }
    return TRUE;
}

inline BOOL CALLBACK FindProcessDialogProc(HWND window, LPARAM param)
{
    DWORD process = 0;
    ::GetWindowThreadProcessId(window, &process);
    return process == ::GetCurrentProcessId() ? FindDialogProc(window, param) : TRUE;
}

/// The visible dialog (class "#32770") of the thread, or of any thread of the process for 0; or null.
inline HWND FindDialog(DWORD threadId)
{
    HWND found = nullptr;
    if (threadId == 0)
        ::EnumWindows(FindProcessDialogProc, reinterpret_cast<LPARAM>(&found));
    else
        ::EnumThreadWindows(threadId, FindDialogProc, reinterpret_cast<LPARAM>(&found));
    return found;
}

/// What the driver does once the dialog is up; it must end the dialog.
using Action = std::function<void(HWND dialog)>;

/// Clicks a button that ends the dialog: the click reaches the dialog's thread through its queue,
/// as the user's mouse would.
inline void Click(HWND dialog, int id)
{
    ::PostMessageW(::GetDlgItem(dialog, id), BM_CLICK, 0, 0);
}

/// Clicks a control and waits until the dialog's thread has handled the click.
inline void ClickAndWait(HWND dialog, int id)
{
    ::SendMessageW(::GetDlgItem(dialog, id), BM_CLICK, 0, 0);
}

/// Presses a key in the control that has the focus, as typed by the user.
inline void PressKey(HWND dialog, WORD key)
{
    GUITHREADINFO info = {};
    info.cbSize = sizeof info;
    ::GetGUIThreadInfo(::GetWindowThreadProcessId(dialog, nullptr), &info);
    const HWND target = info.hwndFocus != nullptr ? info.hwndFocus : dialog;
    ::PostMessageW(target, WM_KEYDOWN, key, 1);
    ::PostMessageW(target, WM_KEYUP, key, 0xC0000001);
}

/// Runs on its own thread while the test's thread is inside a call that shows a dialog: waits for
/// the dialog of that thread (of any thread of the process for threadId 0), records what it shows
/// and runs the action. A dialog that does not come within the time is recorded as not shown.
class Driver {
public:
    Driver(Action action, std::chrono::milliseconds wait = std::chrono::seconds(15),
           DWORD threadId = ::GetCurrentThreadId())
        : m_thread([this, action = std::move(action), wait, threadId] {
              const auto until = std::chrono::steady_clock::now() + wait;
              HWND dialog = nullptr;
              while ((dialog = FindDialog(threadId)) == nullptr && std::chrono::steady_clock::now() < until && !m_stop)
                  ::Sleep(20);
              if (dialog == nullptr)
                  return;
              m_view = Read(dialog);
              action(dialog);
              // A test whose action leaves the dialog open must still get its call back.
              for (int waited = 0; ::IsWindow(dialog) && waited < 250; ++waited)
                  ::Sleep(20);
              if (::IsWindow(dialog))
                  ::PostMessageW(dialog, WM_CLOSE, 0, 0);
          })
    {}
    ~Driver() { Finish(); }
    Driver(const Driver&) = delete;
    Driver& operator=(const Driver&) = delete;

    /// Waits for the driver thread; the view is complete afterwards.
    const DialogView& Finish()
    {
        m_stop = true;
        if (m_thread.joinable())
            m_thread.join();
        return m_view;
    }

private:
    DialogView m_view;
    volatile bool m_stop = false;
    std::thread m_thread;
};
} // namespace offerui
