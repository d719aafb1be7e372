#pragma once

// Message-map macros. A class that handles messages writes DECLARE_MESSAGE_MAP() in its body and
//     BEGIN_MESSAGE_MAP(CMyDialog, CDialog)
//         ON_WM_PAINT()
//         ON_BN_CLICKED(1016, OnClickedCheck)
//     END_MESSAGE_MAP()
// in its source. Handlers are named bare (as members of the class), may be private, and have the
// signatures listed beside each macro. Each entry becomes a small function that unpacks the
// message and calls the handler.

#include "framework/CmdTarget.h"
#include "framework/DC.h"
#include "framework/Types.h"
#include "framework/Wnd.h"

#include <commctrl.h>

#define BEGIN_MESSAGE_MAP(theClass, baseClass)                                                                         \
    const AFX_MSGMAP* theClass::GetMessageMap() const                                                                  \
    {                                                                                                                  \
        return GetThisMessageMap();                                                                                    \
    }                                                                                                                  \
    const AFX_MSGMAP* theClass::GetThisMessageMap()                                                                    \
    {                                                                                                                  \
        using ThisClass = theClass;                                                                                    \
        using TheBaseClass = baseClass;                                                                                \
        static_assert(sizeof(ThisClass) > 0);                                                                          \
        static const AFX_MSGMAP_ENTRY entries_[] = {

#define END_MESSAGE_MAP()                                                                                              \
    {                                                                                                                  \
        0, 0, 0, 0, nullptr, nullptr                                                                                   \
    }                                                                                                                  \
    }                                                                                                                  \
    ;                                                                                                                  \
    static const AFX_MSGMAP map_ = {&TheBaseClass::GetThisMessageMap, entries_};                                       \
    return &map_;                                                                                                      \
    }

// One entry whose handler body (result_ starts at 0) sees self_ (the object), id_, wParam, lParam and result_.
#define AFX_MSG_ENTRY(message, code, id, lastId, registered, ...)                                                      \
    {(message),                                                                                                        \
     (code),                                                                                                           \
     (id),                                                                                                             \
     (lastId),                                                                                                         \
     (registered),                                                                                                     \
     [](CCmdTarget* target_, UINT id_, WPARAM wParam, LPARAM lParam, LRESULT* result_) -> BOOL {                       \
         ThisClass* self_ = static_cast<ThisClass*>(target_);                                                          \
         (void)self_;                                                                                                  \
         (void)id_;                                                                                                    \
         (void)wParam;                                                                                                 \
         (void)lParam;                                                                                                 \
         (void)result_;                                                                                                \
         __VA_ARGS__                                                                                                   \
     }},

// Window messages with a hand-written unpacking.
#define ON_WM_HANDLER(message, ...) AFX_MSG_ENTRY(message, 0, 0, 0, nullptr, __VA_ARGS__)
#define AFX_VOID(call)                                                                                                 \
    call;                                                                                                              \
    *result_ = 0;                                                                                                      \
    return TRUE;
#define AFX_WND(h) CWnd::FromHandle(reinterpret_cast<HWND>(h))

/// LRESULT fn(WPARAM, LPARAM)
#define ON_MESSAGE(message, fn) ON_WM_HANDLER(message, *result_ = self_->fn(wParam, lParam); return TRUE;)
/// LRESULT fn(WPARAM, LPARAM) for the message number held in the UINT variable var.
#define ON_REGISTERED_MESSAGE(var, fn)                                                                                 \
    AFX_MSG_ENTRY(0, 0, 0, 0, &(var), *result_ = self_->fn(wParam, lParam); return TRUE;)

/// void fn()
#define ON_COMMAND(id, fn) AFX_MSG_ENTRY(WM_COMMAND, 0, (id), (id), nullptr, AFX_VOID(self_->fn()))
/// void fn(UINT id)
#define ON_COMMAND_RANGE(id, lastId, fn) AFX_MSG_ENTRY(WM_COMMAND, 0, (id), (lastId), nullptr, AFX_VOID(self_->fn(id_)))
/// void fn()
#define ON_CONTROL(code, id, fn) AFX_MSG_ENTRY(WM_COMMAND, (code), (id), (id), nullptr, AFX_VOID(self_->fn()))
/// void fn(UINT id)
#define ON_CONTROL_RANGE(code, id, lastId, fn)                                                                         \
    AFX_MSG_ENTRY(WM_COMMAND, (code), (id), (lastId), nullptr, AFX_VOID(self_->fn(id_)))
#define ON_BN_CLICKED(id, fn) ON_CONTROL(BN_CLICKED, id, fn)
#define ON_BN_DOUBLECLICKED(id, fn) ON_CONTROL(BN_DOUBLECLICKED, id, fn)
#define ON_CBN_SELCHANGE(id, fn) ON_CONTROL(CBN_SELCHANGE, id, fn)
#define ON_EN_CHANGE(id, fn) ON_CONTROL(EN_CHANGE, id, fn)
#define ON_STN_CLICKED(id, fn) ON_CONTROL(STN_CLICKED, id, fn)

/// void fn(NMHDR*, LRESULT*)
#define ON_NOTIFY(code, id, fn)                                                                                        \
    AFX_MSG_ENTRY(WM_NOTIFY, static_cast<UINT>(code), (id), (id), nullptr,                                             \
                  self_->fn(reinterpret_cast<NMHDR*>(lParam), result_);                                                \
                  return TRUE;)
/// void fn(UINT id, NMHDR*, LRESULT*)
#define ON_NOTIFY_RANGE(code, id, lastId, fn)                                                                          \
    AFX_MSG_ENTRY(WM_NOTIFY, static_cast<UINT>(code), (id), (lastId), nullptr,                                         \
                  self_->fn(id_, reinterpret_cast<NMHDR*>(lParam), result_);                                           \
                  return TRUE;)
/// BOOL fn(UINT id, NMHDR*, LRESULT*): FALSE lets the window's own handling have the notification too.
#define ON_NOTIFY_EX_RANGE(code, id, lastId, fn)                                                                       \
    AFX_MSG_ENTRY(WM_NOTIFY, static_cast<UINT>(code), (id), (lastId), nullptr,                                         \
                  return self_->fn(id_, reinterpret_cast<NMHDR*>(lParam), result_);)

// Notifications that the parent hands back to the control itself.
/// void fn()
#define ON_CONTROL_REFLECT(code, fn)                                                                                   \
    AFX_MSG_ENTRY(WM_REFLECT_BASE + WM_COMMAND, (code), 0, 0, nullptr, AFX_VOID(self_->fn()))
/// BOOL fn(): FALSE lets the parent handle the notification too.
#define ON_CONTROL_REFLECT_EX(code, fn)                                                                                \
    AFX_MSG_ENTRY(WM_REFLECT_BASE + WM_COMMAND, (code), 0, 0, nullptr, *result_ = 0; return self_->fn();)
/// void fn(NMHDR*, LRESULT*)
#define ON_NOTIFY_REFLECT(code, fn)                                                                                    \
    AFX_MSG_ENTRY(WM_REFLECT_BASE + WM_NOTIFY, static_cast<UINT>(code), 0, 0, nullptr,                                 \
                  self_->fn(reinterpret_cast<NMHDR*>(lParam), result_);                                                \
                  return TRUE;)
/// BOOL fn(NMHDR*, LRESULT*): FALSE lets the parent handle the notification too.
#define ON_NOTIFY_REFLECT_EX(code, fn)                                                                                 \
    AFX_MSG_ENTRY(WM_REFLECT_BASE + WM_NOTIFY, static_cast<UINT>(code), 0, 0, nullptr,                                 \
                  return self_->fn(reinterpret_cast<NMHDR*>(lParam), result_);)
/// HBRUSH CtlColor(CDC*, UINT kind): a null brush lets the parent choose the colours.
#define ON_WM_CTLCOLOR_REFLECT()                                                                                       \
    ON_WM_HANDLER(WM_REFLECT_BASE + WM_CTLCOLOR, CDC dc_(reinterpret_cast<HDC>(wParam));                               \
                  HBRUSH brush_ = self_->CtlColor(&dc_, id_); *result_ = reinterpret_cast<LRESULT>(brush_);            \
                  return brush_ != nullptr;)

// Window messages (handler names are fixed).
/// int OnCreate(LPCREATESTRUCT): -1 stops the creation.
#define ON_WM_CREATE()                                                                                                 \
    ON_WM_HANDLER(WM_CREATE, *result_ = self_->OnCreate(reinterpret_cast<LPCREATESTRUCT>(lParam)); return TRUE;)
#define ON_WM_DESTROY() ON_WM_HANDLER(WM_DESTROY, AFX_VOID(self_->OnDestroy()))
#define ON_WM_CLOSE() ON_WM_HANDLER(WM_CLOSE, AFX_VOID(self_->OnClose()))
#define ON_WM_PAINT() ON_WM_HANDLER(WM_PAINT, AFX_VOID(self_->OnPaint()))
/// BOOL OnEraseBkgnd(CDC*)
#define ON_WM_ERASEBKGND()                                                                                             \
    ON_WM_HANDLER(WM_ERASEBKGND, CDC dc_(reinterpret_cast<HDC>(wParam)); *result_ = self_->OnEraseBkgnd(&dc_);         \
                  return TRUE;)
/// HBRUSH OnCtlColor(CDC*, CWnd*, UINT kind): every WM_CTLCOLOR* message.
#define ON_WM_CTLCOLOR()                                                                                               \
    ON_WM_HANDLER(WM_CTLCOLOR, CDC dc_(reinterpret_cast<HDC>(wParam));                                                 \
                  *result_ = reinterpret_cast<LRESULT>(self_->OnCtlColor(&dc_, AFX_WND(lParam), id_)); return TRUE;)
/// void OnDrawItem(int id, LPDRAWITEMSTRUCT)
#define ON_WM_DRAWITEM()                                                                                               \
    ON_WM_HANDLER(WM_DRAWITEM,                                                                                         \
                  AFX_VOID(self_->OnDrawItem(static_cast<int>(wParam), reinterpret_cast<LPDRAWITEMSTRUCT>(lParam))))
#define ON_WM_MOUSEMOVE()                                                                                              \
    ON_WM_HANDLER(WM_MOUSEMOVE, AFX_VOID(self_->OnMouseMove(static_cast<UINT>(wParam), CPoint(lParam))))
#define ON_WM_LBUTTONDOWN()                                                                                            \
    ON_WM_HANDLER(WM_LBUTTONDOWN, AFX_VOID(self_->OnLButtonDown(static_cast<UINT>(wParam), CPoint(lParam))))
#define ON_WM_LBUTTONUP()                                                                                              \
    ON_WM_HANDLER(WM_LBUTTONUP, AFX_VOID(self_->OnLButtonUp(static_cast<UINT>(wParam), CPoint(lParam))))
#define ON_WM_LBUTTONDBLCLK()                                                                                          \
    ON_WM_HANDLER(WM_LBUTTONDBLCLK, AFX_VOID(self_->OnLButtonDblClk(static_cast<UINT>(wParam), CPoint(lParam))))
#define ON_WM_RBUTTONDOWN()                                                                                            \
    ON_WM_HANDLER(WM_RBUTTONDOWN, AFX_VOID(self_->OnRButtonDown(static_cast<UINT>(wParam), CPoint(lParam))))
#define ON_WM_RBUTTONUP()                                                                                              \
    ON_WM_HANDLER(WM_RBUTTONUP, AFX_VOID(self_->OnRButtonUp(static_cast<UINT>(wParam), CPoint(lParam))))
#define ON_WM_MOUSELEAVE() ON_WM_HANDLER(WM_MOUSELEAVE, AFX_VOID(self_->OnMouseLeave()))
/// BOOL OnSetCursor(CWnd*, UINT hitTest, UINT message)
#define ON_WM_SETCURSOR()                                                                                              \
    ON_WM_HANDLER(WM_SETCURSOR, *result_ = self_->OnSetCursor(AFX_WND(wParam), LOWORD(lParam), HIWORD(lParam));        \
                  return TRUE;)
/// void OnActivate(UINT state, CWnd* other, BOOL minimized)
#define ON_WM_ACTIVATE()                                                                                               \
    ON_WM_HANDLER(WM_ACTIVATE, AFX_VOID(self_->OnActivate(LOWORD(wParam), AFX_WND(lParam), HIWORD(wParam) != 0)))
#define ON_WM_ENABLE() ON_WM_HANDLER(WM_ENABLE, AFX_VOID(self_->OnEnable(static_cast<BOOL>(wParam))))
#define ON_WM_CANCELMODE() ON_WM_HANDLER(WM_CANCELMODE, AFX_VOID(self_->OnCancelMode()))
#define ON_WM_SYSCOLORCHANGE() ON_WM_HANDLER(WM_SYSCOLORCHANGE, AFX_VOID(self_->OnSysColorChange()))
#define ON_WM_FONTCHANGE() ON_WM_HANDLER(WM_FONTCHANGE, AFX_VOID(self_->OnFontChange()))
/// void OnSettingChange(UINT flags, const wchar_t* section)
#define ON_WM_SETTINGCHANGE()                                                                                          \
    ON_WM_HANDLER(WM_SETTINGCHANGE, AFX_VOID(self_->OnSettingChange(static_cast<UINT>(wParam),                         \
                                                                    reinterpret_cast<const wchar_t*>(lParam))))
/// UINT OnGetDlgCode()
#define ON_WM_GETDLGCODE() ON_WM_HANDLER(WM_GETDLGCODE, *result_ = self_->OnGetDlgCode(); return TRUE;)
/// void OnShowWindow(BOOL show, UINT status)
#define ON_WM_SHOWWINDOW()                                                                                             \
    ON_WM_HANDLER(WM_SHOWWINDOW, AFX_VOID(self_->OnShowWindow(static_cast<BOOL>(wParam), static_cast<UINT>(lParam))))
/// void OnSysCommand(UINT id, LPARAM)
#define ON_WM_SYSCOMMAND()                                                                                             \
    ON_WM_HANDLER(WM_SYSCOMMAND, AFX_VOID(self_->OnSysCommand(static_cast<UINT>(wParam), lParam)))
/// void OnSetFocus(CWnd* old)
#define ON_WM_SETFOCUS() ON_WM_HANDLER(WM_SETFOCUS, AFX_VOID(self_->OnSetFocus(AFX_WND(wParam))))
/// void OnKillFocus(CWnd* next)
#define ON_WM_KILLFOCUS() ON_WM_HANDLER(WM_KILLFOCUS, AFX_VOID(self_->OnKillFocus(AFX_WND(wParam))))
/// void OnTimer(UINT_PTR id)
#define ON_WM_TIMER() ON_WM_HANDLER(WM_TIMER, AFX_VOID(self_->OnTimer(static_cast<UINT_PTR>(wParam))))
/// void OnSize(UINT type, int cx, int cy)
#define ON_WM_SIZE()                                                                                                   \
    ON_WM_HANDLER(WM_SIZE, AFX_VOID(self_->OnSize(static_cast<UINT>(wParam), static_cast<short>(LOWORD(lParam)),       \
                                                  static_cast<short>(HIWORD(lParam)))))
/// void OnMove(int x, int y)
#define ON_WM_MOVE()                                                                                                   \
    ON_WM_HANDLER(WM_MOVE,                                                                                             \
                  AFX_VOID(self_->OnMove(static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam)))))
/// BOOL OnHelpInfo(HELPINFO*)
#define ON_WM_HELPINFO()                                                                                               \
    ON_WM_HANDLER(WM_HELP, *result_ = self_->OnHelpInfo(reinterpret_cast<HELPINFO*>(lParam)); return TRUE;)
/// void OnContextMenu(CWnd*, CPoint screen point)
#define ON_WM_CONTEXTMENU()                                                                                            \
    ON_WM_HANDLER(WM_CONTEXTMENU, AFX_VOID(self_->OnContextMenu(AFX_WND(wParam), CPoint(lParam))))
/// void OnKeyDown(UINT key, UINT repeat, UINT flags)
#define ON_WM_KEYDOWN()                                                                                                \
    ON_WM_HANDLER(WM_KEYDOWN, AFX_VOID(self_->OnKeyDown(static_cast<UINT>(wParam), LOWORD(lParam), HIWORD(lParam))))
#define ON_WM_SYSKEYDOWN()                                                                                             \
    ON_WM_HANDLER(WM_SYSKEYDOWN,                                                                                       \
                  AFX_VOID(self_->OnSysKeyDown(static_cast<UINT>(wParam), LOWORD(lParam), HIWORD(lParam))))
#define ON_WM_CHAR()                                                                                                   \
    ON_WM_HANDLER(WM_CHAR, AFX_VOID(self_->OnChar(static_cast<UINT>(wParam), LOWORD(lParam), HIWORD(lParam))))
/// BOOL OnNcActivate(BOOL active)
#define ON_WM_NCACTIVATE()                                                                                             \
    ON_WM_HANDLER(WM_NCACTIVATE, *result_ = self_->OnNcActivate(static_cast<BOOL>(wParam)); return TRUE;)
/// void OnCaptureChanged(CWnd*)
#define ON_WM_CAPTURECHANGED() ON_WM_HANDLER(WM_CAPTURECHANGED, AFX_VOID(self_->OnCaptureChanged(AFX_WND(lParam))))
/// LRESULT OnNcHitTest(CPoint)
#define ON_WM_NCHITTEST() ON_WM_HANDLER(WM_NCHITTEST, *result_ = self_->OnNcHitTest(CPoint(lParam)); return TRUE;)
/// void OnNcDestroy(): call the base's, which ends the object's tie to the window.
#define ON_WM_NCDESTROY() ON_WM_HANDLER(WM_NCDESTROY, AFX_VOID(self_->OnNcDestroy()))
