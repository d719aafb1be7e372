#pragma once

// CWnd: a framework object tied to a window handle. Each thread keeps a map from the handles of
// its windows to their objects: permanent objects (attached by Attach, SubclassWindow, CreateEx or
// a dialog's creation; owned by whoever made them) and temporary ones (made by FromHandle for a
// handle without an object; owned by the map and deleted when the thread's modal loop is idle or
// DeleteTempMap runs). A window subclassed by the framework sends every message through the
// object's WindowProc: its message map first, then Default (the window's previous procedure).
// A parent hands notifications of its controls (WM_COMMAND, WM_NOTIFY, WM_DRAWITEM and the like,
// WM_CTLCOLOR*) to the control's object first, which may handle them in its own map.

#include "framework/CmdTarget.h"
#include "framework/NullSafe.h"
#include "framework/String.h"
#include "framework/Types.h"

#include <windows.h>

#include <functional>

class CDC;
class CDataExchange;
class CFont;
class CMenu;

class CWnd : public CCmdTarget {
    DECLARE_DYNAMIC(CWnd)
    DECLARE_MESSAGE_MAP()

public:
    CWnd() = default;
    /// Destroys a window that is still tied to the object (on another thread: only unties it).
    ~CWnd() override;

    // The window, or null.
    HWND m_hWnd = nullptr;

    /// Returns the window handle, or null for a null object.
    HWND GetSafeHwnd() const noexcept { return framework::Opaque(this) != nullptr ? m_hWnd : nullptr; }
    operator HWND() const noexcept { return GetSafeHwnd(); }

    // Handle map.
    /// Returns the permanent object of the window on this thread, else a temporary one; null for null.
    static CWnd* FromHandle(HWND hwnd);
    /// Returns the permanent object of the window on this thread, or null.
    static CWnd* FromHandlePermanent(HWND hwnd) noexcept;
    /// Ties the object to the window without subclassing it; FALSE when either is already tied.
    BOOL Attach(HWND hwnd);
    /// Unties the object from its window and returns the handle.
    HWND Detach() noexcept;
    /// Deletes this thread's temporary window, menu and GDI objects.
    static void DeleteTempMap() noexcept;

    // Subclassing.
    /// Ties the object to the window and routes the window's messages through it.
    BOOL SubclassWindow(HWND hwnd);
    /// SubclassWindow on the child control id of parent.
    BOOL SubclassDlgItem(UINT id, CWnd* parent);
    /// Gives the window back its previous procedure and unties it; returns the handle.
    HWND UnsubclassWindow() noexcept;
    /// Runs as the object is tied to an existing or new window, before its procedure is replaced.
    virtual void PreSubclassWindow();

    // Creation.
    /// Lets a class adjust the creation parameters; FALSE stops the creation.
    virtual BOOL PreCreateWindow(CREATESTRUCTW& cs);
    /// Creates a window tied to this object; a null class name takes the framework's default class.
    virtual BOOL CreateEx(DWORD exStyle, const wchar_t* className, const wchar_t* windowName, DWORD style, int x, int y,
                          int width, int height, HWND parent, HMENU menuOrId, LPVOID param = nullptr);
    /// CreateEx for a child window with a rectangle and a control id.
    BOOL CreateEx(DWORD exStyle, const wchar_t* className, const wchar_t* windowName, DWORD style, const RECT& rect,
                  CWnd* parent, UINT id, LPVOID param = nullptr);
    /// Creates a child window with a rectangle and a control id.
    virtual BOOL Create(const wchar_t* className, const wchar_t* windowName, DWORD style, const RECT& rect,
                        CWnd* parent, UINT id);
    /// Destroys the window.
    virtual BOOL DestroyWindow();

    // Messages.
    /// Handles one message: the message map, else Default.
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    /// Looks the message up in the map (with the framework's routing); TRUE when handled.
    virtual BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result);
    /// Passes a message to the window's previous procedure (or the system's default one).
    virtual LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    /// Passes the message being handled to DefWindowProc.
    LRESULT Default();
    /// Sees a message before it is dispatched; TRUE consumes it.
    virtual BOOL PreTranslateMessage(MSG* msg);
    /// A WM_COMMAND: the control's own object first, then this map; TRUE when handled.
    virtual BOOL OnCommand(WPARAM wParam, LPARAM lParam);
    /// A WM_NOTIFY: the control's own object first, then this map; TRUE when handled.
    virtual BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result);
    /// A notification handed back by the parent; TRUE when this control handled it.
    virtual BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result);
    /// OnChildNotify through the reflected entries of the map.
    BOOL ReflectChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result);
    /// Hands the message being handled to the permanent object of child; TRUE when it handled it.
    static BOOL ReflectLastMsg(HWND child, LRESULT* result = nullptr);
    /// Runs after the window's last message; the object is no longer tied to it.
    virtual void PostNcDestroy();

    /// Walks PreTranslateMessage from the message's window up through its parents to stop; TRUE when consumed.
    static BOOL WalkPreTranslateTree(HWND stop, MSG* msg);
    /// Pumps messages until EndModalLoop or the window's end; returns the result, or -1 after WM_QUIT
    /// (which is posted again).
    int RunModalLoop();
    /// Ends the running RunModalLoop of this window with result.
    virtual void EndModalLoop(int result);
    /// Tells whether RunModalLoop should go on; also asked after every message.
    virtual BOOL ContinueModal();

    LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const
    {
        return ::SendMessageW(m_hWnd, message, wParam, lParam);
    }
    BOOL PostMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const
    {
        return ::PostMessageW(m_hWnd, message, wParam, lParam);
    }

    // Data exchange.
    /// Binds and exchanges the values of the window's controls; does nothing here.
    virtual void DoDataExchange(CDataExchange* dx);
    /// Runs DoDataExchange, from the controls (TRUE) or into them (FALSE); FALSE when a step failed.
    BOOL UpdateData(BOOL saveAndValidate = TRUE);

    // Text.
    void SetWindowText(const wchar_t* text) { ::SetWindowTextW(m_hWnd, text); }
    /// Reads the whole window text.
    void GetWindowText(CString& text) const;
    int GetWindowTextLength() const { return ::GetWindowTextLengthW(m_hWnd); }
    void SetFont(CFont* font, BOOL redraw = TRUE);
    void SetFont(HFONT font, BOOL redraw = TRUE) { SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(font), redraw); }
    /// Returns the window's font as a temporary object, or null when it has none.
    CFont* GetFont() const;

    // Styles and state.
    DWORD GetStyle() const { return static_cast<DWORD>(::GetWindowLongPtrW(m_hWnd, GWL_STYLE)); }
    DWORD GetExStyle() const { return static_cast<DWORD>(::GetWindowLongPtrW(m_hWnd, GWL_EXSTYLE)); }
    /// Removes and adds style bits; flags for SetWindowPos (0: none). FALSE when nothing changed.
    BOOL ModifyStyle(DWORD remove, DWORD add, UINT flags = 0);
    BOOL ModifyStyleEx(DWORD remove, DWORD add, UINT flags = 0);
    int GetDlgCtrlID() const { return ::GetDlgCtrlID(m_hWnd); }
    int SetDlgCtrlID(int id);
    BOOL IsWindowEnabled() const { return ::IsWindowEnabled(m_hWnd); }
    BOOL EnableWindow(BOOL enable = TRUE) { return ::EnableWindow(m_hWnd, enable); }
    BOOL IsWindowVisible() const { return ::IsWindowVisible(m_hWnd); }
    BOOL ShowWindow(int command) { return ::ShowWindow(m_hWnd, command); }
    BOOL IsWindow() const { return m_hWnd != nullptr && ::IsWindow(m_hWnd); }
    void Invalidate(BOOL erase = TRUE) { ::InvalidateRect(m_hWnd, nullptr, erase); }
    void InvalidateRect(const RECT* rect, BOOL erase = TRUE) { ::InvalidateRect(m_hWnd, rect, erase); }
    void UpdateWindow() { ::UpdateWindow(m_hWnd); }
    BOOL RedrawWindow(const RECT* rect = nullptr, HRGN region = nullptr,
                      UINT flags = RDW_INVALIDATE | RDW_UPDATENOW | RDW_ERASE)
    {
        return ::RedrawWindow(m_hWnd, rect, region, flags);
    }

    // Geometry.
    void GetWindowRect(RECT* rect) const { ::GetWindowRect(m_hWnd, rect); }
    void GetClientRect(RECT* rect) const { ::GetClientRect(m_hWnd, rect); }
    void ScreenToClient(POINT* point) const { ::ScreenToClient(m_hWnd, point); }
    void ScreenToClient(RECT* rect) const;
    void ClientToScreen(POINT* point) const { ::ClientToScreen(m_hWnd, point); }
    void ClientToScreen(RECT* rect) const;
    void MoveWindow(int x, int y, int width, int height, BOOL repaint = TRUE)
    {
        ::MoveWindow(m_hWnd, x, y, width, height, repaint);
    }
    void MoveWindow(const RECT* rect, BOOL repaint = TRUE);
    BOOL SetWindowPos(const CWnd* insertAfter, int x, int y, int cx, int cy, UINT flags);
    void CenterWindow(CWnd* alternateOwner = nullptr);

    // Relatives (temporary objects unless the window has a permanent one).
    CWnd* GetParent() const;
    CWnd* GetOwner() const;
    /// The window itself when it is top-level, else its top-level ancestor.
    CWnd* GetTopLevelParent() const;
    CWnd* GetWindow(UINT command) const;
    CWnd* GetDlgItem(int id) const;
    void GetDlgItem(int id, HWND* hwnd) const { *hwnd = ::GetDlgItem(m_hWnd, id); }
    CWnd* GetNextDlgTabItem(CWnd* control, BOOL previous = FALSE) const;
    BOOL IsChild(const CWnd* window) const { return ::IsChild(m_hWnd, window->GetSafeHwnd()); }
    static CWnd* GetFocus();
    CWnd* SetFocus();
    static CWnd* GetActiveWindow();
    static CWnd* GetDesktopWindow();
    static CWnd* WindowFromPoint(POINT point);

    // Dialog items.
    void SetDlgItemText(int id, const wchar_t* text) { ::SetDlgItemTextW(m_hWnd, id, text); }
    int GetDlgItemText(int id, CString& text) const;
    void CheckDlgButton(int id, UINT check) { ::CheckDlgButton(m_hWnd, id, check); }
    UINT IsDlgButtonChecked(int id) const { return ::IsDlgButtonChecked(m_hWnd, id); }
    LRESULT SendDlgItemMessage(int id, UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const
    {
        return ::SendDlgItemMessageW(m_hWnd, id, message, wParam, lParam);
    }

    // Menu, timers, painting, messages to the user.
    /// The window's menu as a temporary object, or null.
    CMenu* GetMenu() const;
    BOOL SetMenu(CMenu* menu);
    UINT_PTR SetTimer(UINT_PTR id, UINT elapse, TIMERPROC proc = nullptr)
    {
        return ::SetTimer(m_hWnd, id, elapse, proc);
    }
    BOOL KillTimer(UINT_PTR id) { return ::KillTimer(m_hWnd, id); }
    CWnd* SetCapture();
    /// Shows a message box owned by this window.
    int MessageBox(const wchar_t* text, const wchar_t* caption = nullptr, UINT type = MB_OK);

protected:
    /// OnChildNotify of an owner-drawn control: WM_DRAWITEM goes to control.DrawItem (and
    /// WM_MEASUREITEM to control.MeasureItem where it has one) and is answered TRUE; anything else
    /// goes to the reflected entries of the map.
    template <class Control>
    static BOOL OwnerDrawChildNotify(Control& control, UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
    {
        constexpr bool measures = requires(Control & c)
        {
            c.MeasureItem(LPMEASUREITEMSTRUCT{});
        };
        if (message == WM_DRAWITEM)
        {
            control.DrawItem(reinterpret_cast<LPDRAWITEMSTRUCT>(lParam));
        }
        else if (measures && message == WM_MEASUREITEM)
        {
            if constexpr (measures)
                control.MeasureItem(reinterpret_cast<LPMEASUREITEMSTRUCT>(lParam));
        }
        else
        {
            return control.ReflectChildNotify(message, wParam, lParam, result);
        }
        if (result != nullptr)
            *result = TRUE;
        return TRUE;
    }

    // Handlers the message maps of derived classes name; each does the default processing.
    int OnCreate(LPCREATESTRUCT cs);
    void OnDestroy() { Default(); }
    void OnNcDestroy() { Default(); }
    void OnClose() { Default(); }
    void OnPaint() { Default(); }
    BOOL OnEraseBkgnd(CDC* dc);
    /// Hands the colours to the control's own object first, else default colours.
    HBRUSH OnCtlColor(CDC* dc, CWnd* window, UINT kind);
    void OnDrawItem(int id, LPDRAWITEMSTRUCT item);
    void OnMouseMove(UINT, CPoint) { Default(); }
    void OnLButtonDown(UINT, CPoint) { Default(); }
    void OnLButtonUp(UINT, CPoint) { Default(); }
    void OnLButtonDblClk(UINT, CPoint) { Default(); }
    void OnRButtonDown(UINT, CPoint) { Default(); }
    void OnRButtonUp(UINT, CPoint) { Default(); }
    void OnMouseLeave() { Default(); }
    BOOL OnSetCursor(CWnd*, UINT, UINT) { return static_cast<BOOL>(Default()); }
    void OnActivate(UINT, CWnd*, BOOL) { Default(); }
    void OnEnable(BOOL) { Default(); }
    void OnCancelMode() { Default(); }
    void OnSysColorChange() { Default(); }
    void OnFontChange() { Default(); }
    void OnSettingChange(UINT, const wchar_t*) { Default(); }
    UINT OnGetDlgCode() { return static_cast<UINT>(Default()); }
    void OnShowWindow(BOOL, UINT) { Default(); }
    void OnSysCommand(UINT, LPARAM) { Default(); }
    void OnSetFocus(CWnd*) { Default(); }
    void OnKillFocus(CWnd*) { Default(); }
    void OnTimer(UINT_PTR) { Default(); }
    void OnSize(UINT, int, int) { Default(); }
    void OnMove(int, int) { Default(); }
    BOOL OnHelpInfo(HELPINFO*) { return static_cast<BOOL>(Default()); }
    void OnContextMenu(CWnd*, CPoint) { Default(); }
    void OnKeyDown(UINT, UINT, UINT) { Default(); }
    void OnSysKeyDown(UINT, UINT, UINT) { Default(); }
    void OnChar(UINT, UINT, UINT) { Default(); }
    BOOL OnNcActivate(BOOL) { return static_cast<BOOL>(Default()); }
    void OnCaptureChanged(CWnd*) { Default(); }
    LRESULT OnNcHitTest(CPoint) { return Default(); }

    /// Runs a modal window: disables the owner (parent's top-level window, else the active window),
    /// makes the window with create(owner), runs the loop unless the window already ended, enables
    /// the owner again, hands it the activation back and destroys the window. The loop starts with
    /// initialResult; the answer is the loop's result, or -1 when create failed.
    INT_PTR RunModalWindow(CWnd* parent, int initialResult, const std::function<BOOL(HWND owner)>& create);

    // The window's procedure before the framework subclassed it.
    WNDPROC m_pfnSuper = nullptr;
    // The result RunModalLoop gives back, and whether it runs.
    int m_nModalResult = -1;
    BOOL m_bModalLoopRunning = FALSE;
    // Inside RunModalWindow: ending the window ends the loop.
    bool m_bInDoModal = false;

    friend LRESULT CALLBACK AfxWndProc(HWND, UINT, WPARAM, LPARAM);
    friend class CWndCreationHook;
};

/// The window procedure of every window the framework subclasses.
LRESULT CALLBACK AfxWndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

/// Returns the name of the framework's default window class, registered for this module on first use.
const wchar_t* AfxDefaultWndClass();

/// Installs a creation hook for the calling thread while it lives: the next window created on this
/// thread (of className when one is given) is tied to the given object and subclassed before its
/// first message.
class CWndCreationHook {
public:
    explicit CWndCreationHook(CWnd* window, const wchar_t* className = nullptr);
    ~CWndCreationHook();
    CWndCreationHook(const CWndCreationHook&) = delete;
    CWndCreationHook& operator=(const CWndCreationHook&) = delete;

private:
    CWnd* m_previous;
    const wchar_t* m_previousClass;
};

/// Ends the calling thread's framework state (its temporary objects and creation hook).
void AfxTermThread() noexcept;
/// Releases what the module's windows registered (the default class and those of
/// AfxRegisterWndClass); called as the module unloads.
void AfxTermWindows() noexcept;
