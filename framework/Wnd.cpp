#include "framework/Wnd.h"

#include "framework/ActivationContext.h"
#include "framework/DataExchange.h"
#include "framework/GdiObject.h"
#include "framework/Menu.h"
#include "framework/MessageMap.h"
#include "framework/ModuleState.h"
#include "framework/ThreadState.h"
#include "framework/WinApp.h"
#include "framework/WndClass.h"

#include <atomic>
#include <mutex>
#include <new>
#include <vector>

IMPLEMENT_DYNAMIC(CWnd, CCmdTarget)

BEGIN_MESSAGE_MAP(CWnd, CCmdTarget)
END_MESSAGE_MAP()

namespace {

constexpr wchar_t kDefaultClassName[] = L"FrameworkWnd";
std::once_flag g_classOnce;
std::atomic<bool> g_classRegistered{false};

bool IsImeWindow(HWND hwnd) noexcept
{
    wchar_t name[16] = {};
    ::GetClassNameW(hwnd, name, 16);
    return ::lstrcmpiW(name, L"IME") == 0 || ::lstrcmpiW(name, L"MSCTFIME UI") == 0;
}

bool HasClass(HWND hwnd, const wchar_t* className) noexcept
{
    wchar_t name[64] = {};
    ::GetClassNameW(hwnd, name, 64);
    return ::lstrcmpiW(name, className) == 0;
}

// The creation hook: ties the awaited object to the first window (other than the input method's,
// and of the awaited class when one is named) the thread creates, before that window sees any
// message.
LRESULT CALLBACK CreationHookProc(int code, WPARAM wParam, LPARAM lParam)
{
    AFX_THREAD_STATE* state = AfxPeekThreadState();
    if (code == HCBT_CREATEWND && state != nullptr && state->windowInit != nullptr)
    {
        HWND hwnd = reinterpret_cast<HWND>(wParam);
        if (!IsImeWindow(hwnd) && (state->windowInitClass == nullptr || HasClass(hwnd, state->windowInitClass)))
        {
            CWnd* window = state->windowInit;
            state->windowInit = nullptr;
            try
            {
                window->SubclassWindow(hwnd);
            }
            catch (...)
            {
                // Nothing may leave a hook; a window its object cannot be tied to is not made.
                if (window->m_hWnd == hwnd)
                    window->Detach();
                return 1;
            }
        }
    }
    return ::CallNextHookEx(state != nullptr ? state->creationHook : nullptr, code, wParam, lParam);
}

// The control a parent's message is about, for the messages a parent hands back to its controls.
HWND ReflectedChild(HWND parent, UINT message, WPARAM wParam, LPARAM lParam) noexcept
{
    switch (message)
    {
    case WM_DRAWITEM:
    {
        const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
        return item != nullptr && item->CtlType != ODT_MENU ? item->hwndItem : nullptr;
    }
    case WM_MEASUREITEM:
    {
        const auto* item = reinterpret_cast<const MEASUREITEMSTRUCT*>(lParam);
        return item != nullptr && item->CtlType != ODT_MENU ? ::GetDlgItem(parent, static_cast<int>(item->CtlID))
                                                            : nullptr;
    }
    case WM_DELETEITEM:
    {
        const auto* item = reinterpret_cast<const DELETEITEMSTRUCT*>(lParam);
        return item != nullptr ? item->hwndItem : nullptr;
    }
    case WM_COMPAREITEM:
    {
        const auto* item = reinterpret_cast<const COMPAREITEMSTRUCT*>(lParam);
        return item != nullptr ? item->hwndItem : nullptr;
    }
    case WM_HSCROLL:
    case WM_VSCROLL:
    case WM_CHARTOITEM:
    case WM_VKEYTOITEM:
        return reinterpret_cast<HWND>(lParam);
    default:
        (void)wParam;
        return nullptr;
    }
}

bool IsCtlColor(UINT message) noexcept
{
    return message >= WM_CTLCOLORMSGBOX && message <= WM_CTLCOLORSTATIC;
}

BOOL CALLBACK ForwardToChild(HWND child, LPARAM message) noexcept
{
    const MSG* forwarded = reinterpret_cast<const MSG*>(message);
    ::SendMessageW(child, forwarded->message, forwarded->wParam, forwarded->lParam);
    return TRUE;
}

} // namespace

const wchar_t* AfxDefaultWndClass()
{
    std::call_once(g_classOnce, [] {
        WNDCLASSEXW wc = {};
        wc.cbSize = sizeof(wc);
        wc.style = CS_DBLCLKS;
        // The creation hook subclasses every window of the class before its first message.
        wc.lpfnWndProc = ::DefWindowProcW;
        wc.hInstance = framework::GetCodeModule();
        wc.hCursor = ::LoadCursorW(nullptr, IDC_ARROW);
        wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
        wc.lpszClassName = kDefaultClassName;
        if (::RegisterClassExW(&wc) != 0 || ::GetLastError() == ERROR_CLASS_ALREADY_EXISTS)
            g_classRegistered = true;
    });
    return kDefaultClassName;
}

void AfxTermWindows() noexcept
{
    if (g_classRegistered.exchange(false))
        ::UnregisterClassW(kDefaultClassName, framework::GetCodeModule());
    framework::UnregisterWndClasses();
}

CWndCreationHook::CWndCreationHook(CWnd* window, const wchar_t* className)
{
    AFX_THREAD_STATE* state = AfxGetThreadState();
    m_previous = state->windowInit;
    m_previousClass = state->windowInitClass;
    state->windowInit = window;
    state->windowInitClass = className;
    if (state->creationHookUsers++ == 0)
        state->creationHook = ::SetWindowsHookExW(WH_CBT, CreationHookProc, nullptr, ::GetCurrentThreadId());
}

CWndCreationHook::~CWndCreationHook()
{
    AFX_THREAD_STATE* state = AfxGetThreadState();
    state->windowInit = m_previous;
    state->windowInitClass = m_previousClass;
    if (--state->creationHookUsers == 0 && state->creationHook != nullptr)
    {
        ::UnhookWindowsHookEx(state->creationHook);
        state->creationHook = nullptr;
    }
}

LRESULT CALLBACK AfxWndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    CWnd* window = CWnd::FromHandlePermanent(hwnd);
    if (window == nullptr)
        return ::DefWindowProcW(hwnd, message, wParam, lParam);

    // Windows that handlers make (a property sheet's later pages among them) get the module's
    // controls too, not only those made inside a creation call.
    framework::CActivationContextScope context;
    AFX_THREAD_STATE* state = AfxGetThreadState();
    const MSG saved = state->lastSentMsg;
    state->lastSentMsg = MSG{hwnd, message, wParam, lParam, 0, {0, 0}};
    LRESULT result = 0;
    try
    {
        result = window->WindowProc(message, wParam, lParam);
    }
    catch (const std::bad_alloc&)
    {
        // Nothing may leave a window procedure; creation fails, anything else reads as not handled.
        result = message == WM_CREATE ? -1 : 0;
    }
    catch (...)
    {
        result = message == WM_CREATE ? -1 : 0;
    }
    state->lastSentMsg = saved;

    if (message == WM_NCDESTROY && CWnd::FromHandlePermanent(hwnd) == window)
    {
        // A modal loop on a window destroyed under it (by a handler, or with its owner) has nothing
        // left to wait for: it ends with the result it has, woken should it be waiting.
        if (window->m_bModalLoopRunning)
        {
            window->m_bModalLoopRunning = FALSE;
            ::PostThreadMessageW(::GetCurrentThreadId(), WM_NULL, 0, 0);
        }
        window->UnsubclassWindow();
        window->PostNcDestroy();
    }
    return result;
}

CWnd::~CWnd()
{
    if (m_hWnd == nullptr)
        return;
    if (FromHandlePermanent(m_hWnd) == this)
    {
        DWORD process = 0;
        if (::IsWindow(m_hWnd) && ::GetWindowThreadProcessId(m_hWnd, &process) == ::GetCurrentThreadId())
            ::DestroyWindow(m_hWnd);
        if (m_hWnd != nullptr)
            UnsubclassWindow();
    }
    else if (m_pfnSuper != nullptr && ::IsWindow(m_hWnd) &&
             reinterpret_cast<WNDPROC>(::GetWindowLongPtrW(m_hWnd, GWLP_WNDPROC)) == AfxWndProc)
    {
        // Tied on another thread: the window must not call into a gone object.
        ::SetWindowLongPtrW(m_hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(m_pfnSuper));
    }
    m_hWnd = nullptr;
}

CWnd* CWnd::FromHandlePermanent(HWND hwnd) noexcept
{
    AFX_THREAD_STATE* state = AfxPeekThreadState();
    if (hwnd == nullptr || state == nullptr)
        return nullptr;
    auto found = state->permanentWindows.find(hwnd);
    return found != state->permanentWindows.end() ? found->second : nullptr;
}

CWnd* CWnd::FromHandle(HWND hwnd)
{
    if (hwnd == nullptr)
        return nullptr;
    if (CWnd* permanent = FromHandlePermanent(hwnd))
        return permanent;
    return FindOrMakeTemp<CWnd>(AfxGetThreadState()->tempWindows, hwnd, [hwnd] {
        auto temp = std::make_unique<CWnd>();
        temp->m_hWnd = hwnd;
        return temp;
    });
}

BOOL CWnd::Attach(HWND hwnd)
{
    if (hwnd == nullptr || m_hWnd != nullptr)
        return FALSE;
    auto& map = AfxGetThreadState()->permanentWindows;
    if (map.count(hwnd) != 0)
        return FALSE;
    map.emplace(hwnd, this);
    m_hWnd = hwnd;
    return TRUE;
}

HWND CWnd::Detach() noexcept
{
    HWND hwnd = m_hWnd;
    if (AFX_THREAD_STATE* state = AfxPeekThreadState(); state != nullptr && hwnd != nullptr)
    {
        auto found = state->permanentWindows.find(hwnd);
        if (found != state->permanentWindows.end() && found->second == this)
            state->permanentWindows.erase(found);
    }
    m_hWnd = nullptr;
    return hwnd;
}

void CWnd::DeleteTempMap() noexcept
{
    if (AFX_THREAD_STATE* state = AfxPeekThreadState())
        state->DeleteTemps();
}

void CWnd::PreSubclassWindow() {}

BOOL CWnd::SubclassWindow(HWND hwnd)
{
    if (!Attach(hwnd))
        return FALSE;
    PreSubclassWindow();
    auto previous =
        reinterpret_cast<WNDPROC>(::SetWindowLongPtrW(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(AfxWndProc)));
    if (previous == nullptr)
    {
        Detach();
        return FALSE;
    }
    if (previous != AfxWndProc)
        m_pfnSuper = previous;
    return TRUE;
}

BOOL CWnd::SubclassDlgItem(UINT id, CWnd* parent)
{
    HWND control = ::GetDlgItem(parent->GetSafeHwnd(), static_cast<int>(id));
    return control != nullptr && SubclassWindow(control);
}

HWND CWnd::UnsubclassWindow() noexcept
{
    if (m_hWnd != nullptr && m_pfnSuper != nullptr &&
        reinterpret_cast<WNDPROC>(::GetWindowLongPtrW(m_hWnd, GWLP_WNDPROC)) == AfxWndProc)
        ::SetWindowLongPtrW(m_hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(m_pfnSuper));
    m_pfnSuper = nullptr;
    return Detach();
}

BOOL CWnd::PreCreateWindow(CREATESTRUCTW& /*cs*/)
{
    return TRUE;
}

BOOL CWnd::CreateEx(DWORD exStyle, const wchar_t* className, const wchar_t* windowName, DWORD style, int x, int y,
                    int width, int height, HWND parent, HMENU menuOrId, LPVOID param)
{
    if (m_hWnd != nullptr)
        return FALSE;
    CREATESTRUCTW cs = {};
    cs.dwExStyle = exStyle;
    cs.lpszClass = className;
    cs.lpszName = windowName;
    cs.style = style;
    cs.x = x;
    cs.y = y;
    cs.cx = width;
    cs.cy = height;
    cs.hwndParent = parent;
    cs.hMenu = menuOrId;
    cs.hInstance = framework::GetCodeModule();
    cs.lpCreateParams = param;
    if (!PreCreateWindow(cs))
        return FALSE;
    if (cs.lpszClass == nullptr)
        cs.lpszClass = AfxDefaultWndClass();

    framework::CActivationContextScope context;
    HWND hwnd = nullptr;
    {
        CWndCreationHook hook(this);
        hwnd = ::CreateWindowExW(cs.dwExStyle, cs.lpszClass, cs.lpszName, cs.style, cs.x, cs.y, cs.cx, cs.cy,
                                 cs.hwndParent, cs.hMenu, cs.hInstance, cs.lpCreateParams);
    }
    if (hwnd != nullptr && m_hWnd != hwnd && m_hWnd == nullptr)
        SubclassWindow(hwnd);
    return hwnd != nullptr;
}

BOOL CWnd::CreateEx(DWORD exStyle, const wchar_t* className, const wchar_t* windowName, DWORD style, const RECT& rect,
                    CWnd* parent, UINT id, LPVOID param)
{
    return CreateEx(exStyle, className, windowName, style, rect.left, rect.top, rect.right - rect.left,
                    rect.bottom - rect.top, parent->GetSafeHwnd(), reinterpret_cast<HMENU>(static_cast<UINT_PTR>(id)),
                    param);
}

BOOL CWnd::Create(const wchar_t* className, const wchar_t* windowName, DWORD style, const RECT& rect, CWnd* parent,
                  UINT id)
{
    return CreateEx(0, className, windowName, style | WS_CHILD, rect, parent, id);
}

BOOL CWnd::DestroyWindow()
{
    HWND hwnd = m_hWnd;
    if (hwnd == nullptr)
        return FALSE;
    // A routed window unties itself at WM_NCDESTROY, where PostNcDestroy may delete this object.
    const bool routed = FromHandlePermanent(hwnd) == this &&
                        reinterpret_cast<WNDPROC>(::GetWindowLongPtrW(hwnd, GWLP_WNDPROC)) == AfxWndProc;
    const BOOL destroyed = ::DestroyWindow(hwnd);
    if (destroyed && !routed && m_hWnd == hwnd)
        Detach();
    return destroyed;
}

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    LRESULT result = 0;
    if (!OnWndMsg(message, wParam, lParam, &result))
        result = DefWindowProc(message, wParam, lParam);
    return result;
}

BOOL CWnd::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    LRESULT handled = 0;
    // The system tells top-level windows only of new system colours; their controls learn of them here.
    if (message == WM_SYSCOLORCHANGE && (GetStyle() & WS_CHILD) == 0)
    {
        const MSG forwarded{m_hWnd, message, wParam, lParam, 0, {0, 0}};
        ::EnumChildWindows(m_hWnd, ForwardToChild, reinterpret_cast<LPARAM>(&forwarded));
    }
    if (message == WM_COMMAND)
    {
        if (!OnCommand(wParam, lParam))
            return FALSE;
        *result = 1;
        return TRUE;
    }
    if (message == WM_NOTIFY)
    {
        if (!OnNotify(wParam, lParam, &handled))
            return FALSE;
        *result = handled;
        return TRUE;
    }
    if (IsCtlColor(message))
    {
        const UINT kind = message - WM_CTLCOLORMSGBOX;
        if (const AFX_MSGMAP_ENTRY* entry = FindMessageEntry(WM_CTLCOLOR, 0, 0))
            return entry->pfn(this, kind, wParam, lParam, result);
        CDC dc(reinterpret_cast<HDC>(wParam));
        *result = reinterpret_cast<LRESULT>(OnCtlColor(&dc, FromHandle(reinterpret_cast<HWND>(lParam)), kind));
        return TRUE;
    }
    if (const AFX_MSGMAP_ENTRY* entry = FindMessageEntry(message, 0, 0))
        return entry->pfn(this, 0, wParam, lParam, result);
    if (HWND child = ReflectedChild(m_hWnd, message, wParam, lParam); child != nullptr && child != m_hWnd)
    {
        if (CWnd* control = FromHandlePermanent(child);
            control != nullptr && control->OnChildNotify(message, wParam, lParam, &handled))
        {
            *result = handled;
            return TRUE;
        }
    }
    return FALSE;
}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (m_pfnSuper != nullptr)
        return ::CallWindowProcW(m_pfnSuper, m_hWnd, message, wParam, lParam);
    return ::DefWindowProcW(m_hWnd, message, wParam, lParam);
}

LRESULT CWnd::Default()
{
    const MSG& msg = AfxGetThreadState()->lastSentMsg;
    return DefWindowProc(msg.message, msg.wParam, msg.lParam);
}

BOOL CWnd::PreTranslateMessage(MSG* /*msg*/)
{
    return FALSE;
}

BOOL CWnd::OnCommand(WPARAM wParam, LPARAM lParam)
{
    HWND control = reinterpret_cast<HWND>(lParam);
    if (control != nullptr && control != m_hWnd)
    {
        if (CWnd* child = FromHandlePermanent(control);
            child != nullptr && child->OnChildNotify(WM_COMMAND, wParam, lParam, nullptr))
            return TRUE;
    }
    return OnCmdMsg(WM_COMMAND, LOWORD(wParam), HIWORD(wParam), wParam, lParam, nullptr);
}

BOOL CWnd::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    const auto* header = reinterpret_cast<const NMHDR*>(lParam);
    if (header == nullptr)
        return FALSE;
    if (header->hwndFrom != nullptr && header->hwndFrom != m_hWnd)
    {
        if (CWnd* child = FromHandlePermanent(header->hwndFrom);
            child != nullptr && child->OnChildNotify(WM_NOTIFY, wParam, lParam, result))
            return TRUE;
    }
    return OnCmdMsg(WM_NOTIFY, static_cast<UINT>(header->idFrom), header->code, wParam, lParam, result);
}

BOOL CWnd::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    return ReflectChildNotify(message, wParam, lParam, result);
}

BOOL CWnd::ReflectChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    LRESULT local = 0;
    LRESULT* out = result != nullptr ? result : &local;
    const AFX_MSGMAP_ENTRY* entry = nullptr;
    UINT id = 0;
    if (message == WM_COMMAND)
    {
        entry = FindMessageEntry(WM_REFLECT_BASE + WM_COMMAND, HIWORD(wParam), 0);
        id = LOWORD(wParam);
    }
    else if (message == WM_NOTIFY)
    {
        const auto* header = reinterpret_cast<const NMHDR*>(lParam);
        if (header != nullptr)
        {
            entry = FindMessageEntry(WM_REFLECT_BASE + WM_NOTIFY, header->code, 0);
            id = static_cast<UINT>(header->idFrom);
        }
    }
    else if (IsCtlColor(message))
    {
        entry = FindMessageEntry(WM_REFLECT_BASE + WM_CTLCOLOR, 0, 0);
        id = message - WM_CTLCOLORMSGBOX;
    }
    else
    {
        entry = FindMessageEntry(WM_REFLECT_BASE + message, 0, 0);
    }
    return entry != nullptr && entry->pfn(this, id, wParam, lParam, out);
}

BOOL CWnd::ReflectLastMsg(HWND child, LRESULT* result)
{
    CWnd* control = FromHandlePermanent(child);
    if (control == nullptr)
        return FALSE;
    const MSG msg = AfxGetThreadState()->lastSentMsg;
    return control->OnChildNotify(msg.message, msg.wParam, msg.lParam, result);
}

void CWnd::PostNcDestroy() {}

int CWnd::OnCreate(LPCREATESTRUCT /*cs*/)
{
    return static_cast<int>(Default());
}

BOOL CWnd::OnEraseBkgnd(CDC* /*dc*/)
{
    return static_cast<BOOL>(Default());
}

HBRUSH CWnd::OnCtlColor(CDC* /*dc*/, CWnd* window, UINT /*kind*/)
{
    LRESULT brush = 0;
    if (window != nullptr && window->m_hWnd != m_hWnd && ReflectLastMsg(window->m_hWnd, &brush))
        return reinterpret_cast<HBRUSH>(brush);
    return reinterpret_cast<HBRUSH>(Default());
}

void CWnd::OnDrawItem(int /*id*/, LPDRAWITEMSTRUCT item)
{
    if (item != nullptr && item->CtlType != ODT_MENU && ReflectLastMsg(item->hwndItem))
        return;
    Default();
}

BOOL CWnd::WalkPreTranslateTree(HWND stop, MSG* msg)
{
    for (HWND hwnd = msg->hwnd; hwnd != nullptr; hwnd = ::GetParent(hwnd))
    {
        if (CWnd* window = FromHandlePermanent(hwnd); window != nullptr && window->PreTranslateMessage(msg))
            return TRUE;
        // Up to the stop window, and never from a top-level window on to its owner.
        if (hwnd == stop || (::GetWindowLongPtrW(hwnd, GWL_STYLE) & WS_CHILD) == 0)
            break;
    }
    return FALSE;
}

int CWnd::RunModalLoop()
{
    bool shown = false;
    while (ContinueModal())
    {
        MSG msg;
        if (!shown && !::PeekMessageW(&msg, nullptr, 0, 0, PM_NOREMOVE))
        {
            // The window shows once its creation's own messages are done, as a dialog box would.
            shown = true;
            if (m_hWnd != nullptr && !IsWindowVisible())
            {
                ShowWindow(SW_SHOWNORMAL);
                UpdateWindow();
            }
        }
        const BOOL got = ::GetMessageW(&msg, nullptr, 0, 0);
        if (got == 0)
        {
            // WM_QUIT ends the loop and goes on to the loop outside.
            ::PostQuitMessage(static_cast<int>(msg.wParam));
            m_bModalLoopRunning = FALSE;
            m_nModalResult = -1;
            break;
        }
        if (got == -1)
            break;
        if (!WalkPreTranslateTree(m_hWnd, &msg))
        {
            ::TranslateMessage(&msg);
            ::DispatchMessageW(&msg);
        }
    }
    m_bModalLoopRunning = FALSE;
    if (AFX_THREAD_STATE* state = AfxPeekThreadState())
        state->PruneTemps();
    return m_nModalResult;
}

INT_PTR CWnd::RunModalWindow(CWnd* parent, int initialResult, const std::function<BOOL(HWND owner)>& create)
{
    HWND owner = parent != nullptr ? ::GetAncestor(parent->GetSafeHwnd(), GA_ROOT) : ::GetActiveWindow();
    if (owner == ::GetDesktopWindow())
        owner = nullptr;
    // Only an owner that was enabled is enabled again afterwards.
    const bool disabledOwner = owner != nullptr && ::IsWindowEnabled(owner) && !::EnableWindow(owner, FALSE);

    m_bInDoModal = true;
    m_nModalResult = initialResult;
    m_bModalLoopRunning = TRUE;
    BOOL created = FALSE;
    try
    {
        created = create(owner);
        if (created && ContinueModal())
            RunModalLoop();
    }
    catch (...)
    {
        created = FALSE;
    }
    m_bModalLoopRunning = FALSE;
    m_bInDoModal = false;

    // The owner is enabled before the window goes, so that activation returns to it.
    if (disabledOwner)
        ::EnableWindow(owner, TRUE);
    if (m_hWnd != nullptr)
    {
        if (owner != nullptr && ::GetActiveWindow() == m_hWnd)
            ::SetActiveWindow(owner);
        ::SetWindowPos(m_hWnd, nullptr, 0, 0, 0, 0,
                       SWP_HIDEWINDOW | SWP_NOSIZE | SWP_NOMOVE | SWP_NOACTIVATE | SWP_NOZORDER);
        DestroyWindow();
    }
    return created ? m_nModalResult : -1;
}

void CWnd::EndModalLoop(int result)
{
    m_nModalResult = result;
    if (m_bModalLoopRunning)
    {
        m_bModalLoopRunning = FALSE;
        // Wakes the loop should it be waiting.
        PostMessage(WM_NULL);
    }
}

BOOL CWnd::ContinueModal()
{
    return m_bModalLoopRunning;
}

void CWnd::GetWindowText(CString& text) const
{
    text.Empty();
    const int length = ::GetWindowTextLengthW(m_hWnd);
    if (length <= 0)
        return;
    std::vector<wchar_t> buffer(static_cast<std::size_t>(length) + 1);
    const int read = ::GetWindowTextW(m_hWnd, buffer.data(), length + 1);
    text = CString(buffer.data(), read > 0 ? read : 0);
}

void CWnd::SetFont(CFont* font, BOOL redraw)
{
    SetFont(static_cast<HFONT>(font->GetSafeHandle()), redraw);
}

CFont* CWnd::GetFont() const
{
    return CFont::FromHandle(reinterpret_cast<HFONT>(SendMessage(WM_GETFONT)));
}

namespace {

/// Changes the style bits at index (GWL_STYLE or GWL_EXSTYLE); FALSE when they stay as they were.
BOOL ModifyStyleBits(HWND hwnd, int index, DWORD remove, DWORD add, UINT flags)
{
    const DWORD style = static_cast<DWORD>(::GetWindowLongPtrW(hwnd, index));
    const DWORD changed = (style & ~remove) | add;
    if (changed == style)
        return FALSE;
    ::SetWindowLongPtrW(hwnd, index, static_cast<LONG_PTR>(changed));
    if (flags != 0)
        ::SetWindowPos(hwnd, nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | flags);
    return TRUE;
}

} // namespace

BOOL CWnd::ModifyStyle(DWORD remove, DWORD add, UINT flags)
{
    return ModifyStyleBits(m_hWnd, GWL_STYLE, remove, add, flags);
}

BOOL CWnd::ModifyStyleEx(DWORD remove, DWORD add, UINT flags)
{
    return ModifyStyleBits(m_hWnd, GWL_EXSTYLE, remove, add, flags);
}

int CWnd::SetDlgCtrlID(int id)
{
    return static_cast<int>(::SetWindowLongPtrW(m_hWnd, GWLP_ID, id));
}

void CWnd::ScreenToClient(RECT* rect) const
{
    ::MapWindowPoints(nullptr, m_hWnd, reinterpret_cast<POINT*>(rect), 2);
}

void CWnd::ClientToScreen(RECT* rect) const
{
    ::MapWindowPoints(m_hWnd, nullptr, reinterpret_cast<POINT*>(rect), 2);
}

void CWnd::MoveWindow(const RECT* rect, BOOL repaint)
{
    ::MoveWindow(m_hWnd, rect->left, rect->top, rect->right - rect->left, rect->bottom - rect->top, repaint);
}

BOOL CWnd::SetWindowPos(const CWnd* insertAfter, int x, int y, int cx, int cy, UINT flags)
{
    return ::SetWindowPos(m_hWnd, insertAfter->GetSafeHwnd(), x, y, cx, cy, flags);
}

void CWnd::CenterWindow(CWnd* alternateOwner)
{
    RECT area = {};
    HWND owner = alternateOwner != nullptr ? alternateOwner->m_hWnd : ::GetWindow(m_hWnd, GW_OWNER);
    if ((GetStyle() & WS_CHILD) != 0)
        ::GetClientRect(::GetParent(m_hWnd), &area);
    else if (owner != nullptr && ::IsWindowVisible(owner) && !::IsIconic(owner))
        ::GetWindowRect(owner, &area);
    else
        ::SystemParametersInfoW(SPI_GETWORKAREA, 0, &area, 0);
    RECT own = {};
    ::GetWindowRect(m_hWnd, &own);
    const int width = own.right - own.left;
    const int height = own.bottom - own.top;
    ::SetWindowPos(m_hWnd, nullptr, area.left + (area.right - area.left - width) / 2,
                   area.top + (area.bottom - area.top - height) / 2, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

CWnd* CWnd::GetParent() const
{
    return FromHandle(::GetParent(m_hWnd));
}

CWnd* CWnd::GetOwner() const
{
    HWND owner = ::GetWindow(m_hWnd, GW_OWNER);
    return FromHandle(owner != nullptr ? owner : ::GetParent(m_hWnd));
}

CWnd* CWnd::GetTopLevelParent() const
{
    return FromHandle(::GetAncestor(m_hWnd, GA_ROOT));
}

CWnd* CWnd::GetWindow(UINT command) const
{
    return FromHandle(::GetWindow(m_hWnd, command));
}

CWnd* CWnd::GetDlgItem(int id) const
{
    return FromHandle(::GetDlgItem(m_hWnd, id));
}

CWnd* CWnd::GetNextDlgTabItem(CWnd* control, BOOL previous) const
{
    return FromHandle(::GetNextDlgTabItem(m_hWnd, control->GetSafeHwnd(), previous));
}

CWnd* CWnd::GetFocus()
{
    return FromHandle(::GetFocus());
}

CWnd* CWnd::SetFocus()
{
    return FromHandle(::SetFocus(m_hWnd));
}

CWnd* CWnd::GetActiveWindow()
{
    return FromHandle(::GetActiveWindow());
}

CWnd* CWnd::GetDesktopWindow()
{
    return FromHandle(::GetDesktopWindow());
}

CWnd* CWnd::WindowFromPoint(POINT point)
{
    return FromHandle(::WindowFromPoint(point));
}

int CWnd::GetDlgItemText(int id, CString& text) const
{
    text.Empty();
    if (HWND control = ::GetDlgItem(m_hWnd, id))
        FromHandle(control)->GetWindowText(text);
    return text.GetLength();
}

CMenu* CWnd::GetMenu() const
{
    // A child window's "menu" is its control id.
    if ((GetStyle() & WS_CHILD) != 0)
        return nullptr;
    return CMenu::FromHandle(::GetMenu(m_hWnd));
}

BOOL CWnd::SetMenu(CMenu* menu)
{
    return ::SetMenu(m_hWnd, menu->GetSafeHmenu());
}

CWnd* CWnd::SetCapture()
{
    return FromHandle(::SetCapture(m_hWnd));
}

int CWnd::MessageBox(const wchar_t* text, const wchar_t* caption, UINT type)
{
    if (caption == nullptr)
    {
        CWinApp* app = AfxGetApp();
        caption = app != nullptr ? app->m_pszAppName : nullptr;
    }
    framework::CActivationContextScope context;
    return ::MessageBoxW(m_hWnd, text, caption, type);
}

void CWnd::DoDataExchange(CDataExchange* /*dx*/) {}

BOOL CWnd::UpdateData(BOOL saveAndValidate)
{
    CDataExchange dx(this, saveAndValidate);
    DoDataExchange(&dx);
    return !dx.HasFailed();
}
