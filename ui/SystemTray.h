#pragma once

// CSystemTray: a hidden popup window that owns one icon in the notification area. It adds,
// changes, hides, shows and removes the icon, shows balloons, animates the icon through a list,
// adds it again when the taskbar is re-created or the work area changes, and turns the icon's
// mouse messages into OnTrayNotification (by default a context menu and a default command).

#include "framework/ImageList.h"
#include "framework/String.h"
#include "framework/Wnd.h"

#include <windows.h>
#include <shellapi.h>

#include <cstdint>
#include <vector>

class CMenu;

/// The one way the tray icon reaches the shell: Shell_NotifyIconW unless a test puts another in.
using TrayShellCall = BOOL(WINAPI*)(DWORD message, PNOTIFYICONDATAW data);
/// Makes call the shell function (null: Shell_NotifyIconW again); returns the one before.
TrayShellCall SetTrayShellCall(TrayShellCall call) noexcept;

/// The id of the registered message "TaskbarCreated", which the shell broadcasts when it starts.
UINT GetTaskbarCreatedMessage() noexcept;

class CSystemTray : public CWnd {
    DECLARE_DYNAMIC(CSystemTray)
    DECLARE_MESSAGE_MAP()

public:
    // The shell-5 layout of the icon data; MinGW's structure is longer (GUID and balloon icon).
    static constexpr DWORD kIconDataSize = NOTIFYICONDATAW_V2_SIZE;
    // Characters kept of the tip, the balloon text and the balloon title, terminator included.
    static constexpr std::size_t kMaxTipLength = 128;
    static constexpr std::size_t kMaxBalloonLength = 256;
    static constexpr std::size_t kMaxBalloonTitleLength = 64;
    static constexpr UINT_PTR kAnimationTimerId = 4567;

    CSystemTray();
    /// Constructs and creates at once, as Create.
    CSystemTray(CWnd* parent, UINT callbackMessage, const wchar_t* tip, HICON icon, UINT id, BOOL hidden = FALSE,
                const wchar_t* balloonText = nullptr, const wchar_t* balloonTitle = nullptr,
                DWORD balloonIcon = NIIF_NONE, UINT balloonTimeout = 10);
    /// Removes the icon and destroys the window.
    ~CSystemTray() override;
    CSystemTray(const CSystemTray&) = delete;
    CSystemTray& operator=(const CSystemTray&) = delete;

    /// Puts every field back to its state before Create.
    void Initialise();
    /// Makes the window and registers the icon (hidden: not shown); FALSE when the shell refused it
    /// (a visible icon then stays pending for the taskbar's next start) or there is no tray.
    BOOL Create(CWnd* parent, UINT callbackMessage, const wchar_t* tip, HICON icon, UINT id, BOOL hidden = FALSE,
                const wchar_t* balloonText = nullptr, const wchar_t* balloonTitle = nullptr,
                DWORD balloonIcon = NIIF_NONE, UINT balloonTimeout = 10);

    // The icon's presence.
    /// Registers the icon afresh (removing it first); TRUE when it is registered.
    BOOL AddIcon();
    /// Unregisters the icon; TRUE when it is not registered afterwards.
    BOOL RemoveIcon();
    /// Hides the icon; TRUE when it is hidden afterwards.
    BOOL HideIcon();
    /// Shows the icon with its latest icon, tip and message; TRUE when it is visible afterwards.
    BOOL ShowIcon();
    /// Removes and adds the icon, which moves it to the end of the notification area.
    BOOL MoveToRight();
    /// Adds a visible icon whose add is pending (the taskbar was not there, or went).
    void InstallIconPending();

    // The icon's picture and texts.
    /// Shows icon; while hidden only records it. FALSE when there is no tray or the shell refused.
    BOOL SetIcon(HICON icon);
    /// Loads the icon resource from the resource module and shows it; the class owns the loaded icon.
    BOOL SetIcon(const wchar_t* resourceName);
    BOOL SetIcon(UINT resourceId) { return SetIcon(MAKEINTRESOURCEW(resourceId)); }
    /// Shows one of the system's icons (IDI_...).
    BOOL SetStandardIcon(const wchar_t* iconName);
    BOOL SetStandardIcon(UINT iconId) { return SetStandardIcon(MAKEINTRESOURCEW(iconId)); }
    /// The icon shown, or null when there is no tray.
    HICON GetIcon() const noexcept;
    /// Sets the tip (at most 127 characters); while hidden only records it.
    BOOL SetTooltipText(const wchar_t* text);
    /// Sets the translated string id as the tip.
    BOOL SetTooltipText(UINT stringId);
    /// The tip, empty when there is no tray.
    CString GetTooltipText() const;
    /// Shows a balloon over the icon (text at most 255, title at most 63 characters) for timeout seconds.
    BOOL ShowBalloon(const wchar_t* text, const wchar_t* title = nullptr, DWORD iconFlags = NIIF_NONE,
                     UINT timeoutSeconds = 10);

    // Where its messages go.
    /// Makes window the receiver of the icon's messages; FALSE for null or a destroyed window.
    BOOL SetNotificationWnd(CWnd* window);
    CWnd* GetNotificationWnd() const;
    /// Makes window the receiver of the menu's commands (null: the main window).
    BOOL SetTargetWnd(CWnd* window);
    /// The receiver of the menu's commands: the one set, else the main window.
    CWnd* GetTargetWnd() const;
    BOOL SetCallbackMessage(UINT message);
    UINT GetCallbackMessage() const noexcept { return m_tnd.uCallbackMessage; }
    /// Makes item (a position, or a command id) the context menu's default; FALSE without the menu.
    BOOL SetMenuDefaultItem(UINT item, BOOL byPosition);
    void GetMenuDefaultItem(UINT& item, BOOL& byPosition) const noexcept;
    /// Gives the keyboard focus to the icon.
    BOOL SetIconFocus();

    // Animation.
    /// Loads icons first to last (16 x 16, shared) from the module as the animation's list.
    BOOL SetIconList(UINT firstIconId, UINT lastIconId);
    /// Appends count icons (not owned) to the animation's list.
    BOOL SetIconList(const HICON* icons, UINT count);
    /// Steps through the list every delay ms for duration seconds (0: no end by time).
    BOOL Animate(UINT delayMs, int durationSeconds = -1);
    /// Shows the list's next icon.
    BOOL StepAnimation();
    /// Ends the animation and puts back the icon shown before it.
    BOOL StopAnimation();

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    /// The icon's mouse message for icon id wParam (lParam: the message); by default a context menu
    /// on right button up and the default command on a double-click.
    virtual LRESULT OnTrayNotification(WPARAM wParam, LPARAM lParam);
    /// Lets a class change the context menu before it shows.
    virtual void CustomizeMenu(CMenu* menu);

    /// The notification area's rectangle on screen.
    static void GetTrayWndRect(RECT* rect);
    /// Animates window into the notification area and takes it off the taskbar.
    static void MinimiseToTray(CWnd* window, BOOL forceAnimation = FALSE);
    /// Animates window out of the notification area and shows and activates it.
    static void MaximiseFromTray(CWnd* window, BOOL forceAnimation = FALSE);

protected:
    void OnTimer(UINT_PTR timerId);
    void OnSettingChange(UINT flags, const wchar_t* section);
    LRESULT OnTaskbarCreated(WPARAM wParam, LPARAM lParam);

    /// Sends the icon data with flags to the shell.
    BOOL Notify(DWORD message, UINT flags);
    /// NIM_MODIFY with flags when the icon is registered and visible; else TRUE, the change kept.
    BOOL ModifyWhenShown(UINT flags);
    /// Loads the context menu (the menu resource of the icon's id) into menu; its first submenu, or null.
    CMenu* LoadIconMenu(CMenu& menu) const;

    NOTIFYICONDATAW m_tnd{};
    BOOL m_bEnabled = FALSE;
    BOOL m_bHidden = TRUE;
    BOOL m_bRemoved = TRUE;
    BOOL m_bShowIconPending = FALSE;
    BOOL m_bWin2K = FALSE; // balloons and the hidden state are available
    CWnd* m_pTargetWnd = nullptr;
    std::vector<HICON> m_IconList;
    UINT_PTR m_uIDTimer = 0;
    std::size_t m_nCurrentIcon = 0;
    std::uint64_t m_StartTime = 0;
    std::uint32_t m_nAnimationPeriod = 0;
    HICON m_hSavedIcon = nullptr;
    UINT m_DefaultMenuItemID = 0;
    BOOL m_DefaultMenuItemByPos = TRUE;
    UINT m_uCreationFlags = 0;

private:
    // The last icon loaded by resource; the icon data may still name it.
    CIconHandle m_loadedIcon;
};
