/*
 * Keeps one notification-area icon in step with the shell across hiding, showing and taskbar
 * restarts. m_tnd holds the icon's description; setters change it first, and Notify sends the
 * parts that the flags name. Three members steer what is sent: m_bRemoved for not registered,
 * m_bHidden for not to be seen, and m_bShowIconPending for an icon that waits for the taskbar.
 * Create has to come first, since no icon is added until it has set m_bEnabled. When the taskbar
 * starts or the work area changes, InstallIconPending registers a visible icon again.
 */
#include "ui/SystemTray.h"

#include "framework/FirstUseLibraries.h"
#include "framework/MessageMap.h"
#include "framework/ModuleState.h"
#include "framework/WinApp.h"
#include "framework/WinThread.h"
#include "application/TranslatedStringWin.h"
#include "module/InitOrder.h"
#include "ui/SystemTrayRules.h"

#include <atomic>

namespace {

std::atomic<TrayShellCall> g_shellCall{nullptr};

// The shell broadcasts it to every top-level window when the taskbar (re)starts.
struct CTaskbarCreatedMessage {
    UINT id = ::RegisterWindowMessageW(L"TaskbarCreated");
};

CTaskbarCreatedMessage g_taskbarCreated BRENTHAX_INIT_ORDER(kInitNotificationArea);

bool SystemHasTray() noexcept
{
    // The low byte of the low word is the major version: 4 for Windows 95 and NT 4.0, 3 for NT
    // 3.51.
    return LOBYTE(LOWORD(::GetVersion())) >= 4;
}

bool SystemHasBalloons() noexcept
{
    OSVERSIONINFOW info{};
    info.dwOSVersionInfoSize = sizeof(info);
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
    if (!::GetVersionExW(&info))
        return false;
#pragma GCC diagnostic pop
    // Asks for the NT line from Windows 2000 on, so Windows Me, version 4.90, is left out.
    return info.dwPlatformId == VER_PLATFORM_WIN32_NT && info.dwMajorVersion >= 5;
}

constexpr UINT kIconFlags = NIF_MESSAGE | NIF_ICON | NIF_TIP;

} // namespace

TrayShellCall SetTrayShellCall(TrayShellCall call) noexcept
{
    return g_shellCall.exchange(call);
}

UINT GetTaskbarCreatedMessage() noexcept
{
    return g_taskbarCreated.id;
}

IMPLEMENT_DYNAMIC(CSystemTray, CWnd)

BEGIN_MESSAGE_MAP(CSystemTray, CWnd)
    ON_WM_TIMER()
    ON_WM_SETTINGCHANGE()
    ON_REGISTERED_MESSAGE(g_taskbarCreated.id, OnTaskbarCreated)
END_MESSAGE_MAP()

CSystemTray::CSystemTray()
{
    Initialise();
}

CSystemTray::CSystemTray(CWnd* parent, UINT callbackMessage, const wchar_t* tip, HICON icon, UINT id, BOOL hidden,
                         const wchar_t* balloonText, const wchar_t* balloonTitle, DWORD balloonIcon,
                         UINT balloonTimeout)
{
    Initialise();
    Create(parent, callbackMessage, tip, icon, id, hidden, balloonText, balloonTitle, balloonIcon, balloonTimeout);
}

CSystemTray::~CSystemTray()
{
    // The shell knows the icon by its window, so it goes before that window is destroyed.
    RemoveIcon();
    m_IconList.clear();
    if (m_hWnd != nullptr)
        DestroyWindow();
}

void CSystemTray::Initialise()
{
    m_tnd = NOTIFYICONDATAW{};
    m_bEnabled = FALSE;
    m_bHidden = TRUE;
    m_bRemoved = TRUE;
    m_bShowIconPending = FALSE;
    m_bWin2K = SystemHasBalloons();
    m_pTargetWnd = nullptr;
    m_uIDTimer = 0;
    m_hSavedIcon = nullptr;
    m_DefaultMenuItemID = 0;
    m_DefaultMenuItemByPos = TRUE;
    m_uCreationFlags = 0;
}

BOOL CSystemTray::Notify(DWORD message, UINT flags)
{
    // The shell reads just the fields that flags names, so callers may leave others in m_tnd
    // changed and unsent.
    m_tnd.cbSize = kIconDataSize;
    m_tnd.uFlags = flags;
    TrayShellCall call = g_shellCall.load();
    return (call != nullptr ? call : &framework::Shell_NotifyIconW)(message, &m_tnd);
}

BOOL CSystemTray::ModifyWhenShown(UINT flags)
{
    // A hidden or unregistered icon keeps the change for its next add or show.
    if (m_bHidden || m_bRemoved)
        return TRUE;
    return Notify(NIM_MODIFY, flags);
}

BOOL CSystemTray::Create(CWnd* parent, UINT callbackMessage, const wchar_t* tip, HICON icon, UINT id, BOOL hidden,
                         const wchar_t* balloonText, const wchar_t* balloonTitle, DWORD balloonIcon,
                         UINT balloonTimeout)
{
    m_bEnabled = SystemHasTray();
    if (!m_bEnabled)
        return FALSE;
    // A top-level popup, created without being shown, because broadcasts such as TaskbarCreated do
    // not reach child or message-only windows. A repeated Create reuses it.
    if (m_hWnd == nullptr && !CreateEx(0, nullptr, L"", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr))
        return FALSE;

    // With a parent window the shell talks to the parent, and this window never sees the messages.
    m_tnd.hWnd = parent != nullptr && parent->GetSafeHwnd() != nullptr ? parent->GetSafeHwnd() : m_hWnd;
    m_tnd.uID = id;
    m_tnd.hIcon = icon;
    m_tnd.uCallbackMessage = callbackMessage;
    tray::CopyWholeCharacters(m_tnd.szTip, kMaxTipLength, tip);

    UINT flags = kIconFlags;
    const bool balloon = m_bWin2K && balloonText != nullptr && !hidden;
    if (balloon)
    {
        flags |= NIF_INFO;
        tray::CopyWholeCharacters(m_tnd.szInfo, kMaxBalloonLength, balloonText);
        tray::CopyWholeCharacters(m_tnd.szInfoTitle, kMaxBalloonTitleLength, balloonTitle);
        m_tnd.uTimeout = balloonTimeout * 1000;
        m_tnd.dwInfoFlags = balloonIcon;
    }
    // InstallIconPending sends these flags again; szInfo is emptied below, so a NIF_INFO among
    // them brings no old balloon back.
    m_uCreationFlags = flags;

    m_bHidden = hidden;
    // Stays TRUE when a hidden icon is asked for on a system without hidden states: nothing is
    // sent, and ShowIcon adds the icon later.
    BOOL added = TRUE;
    if (hidden && m_bWin2K)
    {
        // Registered whole but hidden, without its balloon: ShowIcon later shows it complete.
        m_tnd.dwState = NIS_HIDDEN;
        m_tnd.dwStateMask = NIS_HIDDEN;
        added = Notify(NIM_ADD, flags | NIF_STATE);
        m_bRemoved = !added;
        m_bShowIconPending = FALSE;
    }
    else if (!hidden)
    {
        added = Notify(NIM_ADD, flags);
        // A visible icon the shell refused (no taskbar yet) waits for the taskbar's start.
        m_bRemoved = !added;
        m_bShowIconPending = !added;
    }
    if (balloon)
        m_tnd.szInfo[0] = L'\0';
    return added;
}

BOOL CSystemTray::AddIcon()
{
    // Adding again would be refused while the shell holds the same window and id.
    if (!m_bRemoved)
        RemoveIcon();
    if (m_bEnabled)
    {
        if (Notify(NIM_ADD, kIconFlags))
        {
            m_bHidden = m_bRemoved = m_bShowIconPending = FALSE;
        }
        else
        {
            // Meant to be seen: it comes when the taskbar does.
            m_bHidden = FALSE;
            m_bShowIconPending = TRUE;
        }
    }
    return !m_bRemoved;
}

BOOL CSystemTray::RemoveIcon()
{
    m_bShowIconPending = FALSE;
    if (m_bEnabled && !m_bRemoved)
    {
        // A refused delete leaves both flags alone, so the icon still counts as registered and a
        // later call tries again.
        if (Notify(NIM_DELETE, 0))
            m_bHidden = m_bRemoved = TRUE;
    }
    return m_bRemoved;
}

BOOL CSystemTray::HideIcon()
{
    if (m_bEnabled && !m_bRemoved && !m_bHidden)
    {
        if (m_bWin2K)
        {
            m_tnd.dwState = NIS_HIDDEN;
            m_tnd.dwStateMask = NIS_HIDDEN;
            // The icon stays registered, and a refusal leaves it counted as shown.
            m_bHidden = Notify(NIM_MODIFY, NIF_STATE);
        }
        else
        {
            RemoveIcon();
        }
    }
    else if (m_bRemoved)
    {
        // Not registered: hiding cancels an add still pending.
        m_bHidden = TRUE;
        m_bShowIconPending = FALSE;
    }
    return m_bHidden;
}

BOOL CSystemTray::ShowIcon()
{
    if (m_bRemoved)
        return AddIcon();
    if (!m_bHidden)
        return TRUE;
    if (m_bWin2K)
    {
        // Icon, tip and message changed while hidden go with the state.
        m_tnd.dwState = 0;
        // dwStateMask names the bits to change and dwState their new values, so this clears
        // NIS_HIDDEN.
        m_tnd.dwStateMask = NIS_HIDDEN;
        m_bHidden = !Notify(NIM_MODIFY, kIconFlags | NIF_STATE);
    }
    else
    {
        AddIcon();
    }
    return !m_bHidden;
}

BOOL CSystemTray::MoveToRight()
{
    // Registering afresh is what moves the icon; as AddIcon clears m_bHidden, a hidden one becomes
    // visible too.
    RemoveIcon();
    return AddIcon();
}

void CSystemTray::InstallIconPending()
{
    if (!m_bShowIconPending || m_bHidden)
        return;
    if (Notify(NIM_ADD, m_uCreationFlags) || Notify(NIM_MODIFY, m_uCreationFlags))
    {
        // Added, or the shell still held it (a work-area change, a repeated "TaskbarCreated").
        m_bHidden = m_bRemoved = m_bShowIconPending = FALSE;
    }
    else
    {
        // m_bShowIconPending stays set, so the next taskbar start tries again.
        m_bRemoved = TRUE;
    }
}

BOOL CSystemTray::SetIcon(HICON icon)
{
    if (!m_bEnabled)
        return FALSE;
    // The handle is kept as it is and sent again by later adds, so the icon must outlive its use
    // here.
    m_tnd.hIcon = icon;
    return ModifyWhenShown(NIF_ICON);
}

BOOL CSystemTray::SetIcon(const wchar_t* resourceName)
{
    CIconHandle loaded(static_cast<HICON>(::LoadImageW(AfxGetResourceHandle(), resourceName, IMAGE_ICON, 0, 0, 0)));
    if (!loaded)
        return FALSE;
    const BOOL result = SetIcon(loaded.get());
    // The icon before stays alive until now: a running animation may still put it back.
    if (m_hSavedIcon != nullptr && m_hSavedIcon == m_loadedIcon.get())
        m_hSavedIcon = loaded.get();
    // Done whatever result says: m_tnd.hIcon may already name the new icon, which a later add
    // would send.
    m_loadedIcon = std::move(loaded);
    return result;
}

BOOL CSystemTray::SetStandardIcon(const wchar_t* iconName)
{
    // System icons are shared and must not be destroyed, so this one does not go into
    // m_loadedIcon.
    HICON icon = ::LoadIconW(nullptr, iconName);
    return icon != nullptr && SetIcon(icon);
}

HICON CSystemTray::GetIcon() const noexcept
{
    return m_bEnabled ? m_tnd.hIcon : nullptr;
}

BOOL CSystemTray::SetTooltipText(const wchar_t* text)
{
    if (!m_bEnabled)
        return FALSE;
    tray::CopyWholeCharacters(m_tnd.szTip, kMaxTipLength, text);
    return ModifyWhenShown(NIF_TIP);
}

BOOL CSystemTray::SetTooltipText(UINT stringId)
{
    CString text;
    if (!LoadTranslatedString(text, stringId))
        return FALSE;
    return SetTooltipText(text.GetString());
}

CString CSystemTray::GetTooltipText() const
{
    return m_bEnabled ? CString(m_tnd.szTip) : CString();
}

BOOL CSystemTray::ShowBalloon(const wchar_t* text, const wchar_t* title, DWORD iconFlags, UINT timeoutSeconds)
{
    if (!m_bEnabled || !m_bWin2K)
        return FALSE;
    tray::CopyWholeCharacters(m_tnd.szInfo, kMaxBalloonLength, text);
    tray::CopyWholeCharacters(m_tnd.szInfoTitle, kMaxBalloonTitleLength, title);
    m_tnd.dwInfoFlags = iconFlags;
    m_tnd.uTimeout = timeoutSeconds * 1000;
    // Sent directly rather than through ModifyWhenShown: a balloon is not kept for later, and the
    // caller gets the shell's own answer.
    const BOOL shown = Notify(NIM_MODIFY, NIF_INFO);
    // Later changes must not show the balloon again.
    m_tnd.szInfo[0] = L'\0';
    return shown;
}

BOOL CSystemTray::SetNotificationWnd(CWnd* window)
{
    if (!m_bEnabled || window == nullptr || !::IsWindow(window->GetSafeHwnd()))
        return FALSE;
    if (m_bRemoved)
    {
        m_tnd.hWnd = window->GetSafeHwnd();
        return TRUE;
    }
    // The shell knows an icon by its window and id: re-register it under the new window.
    Notify(NIM_DELETE, 0);
    m_tnd.hWnd = window->GetSafeHwnd();
    UINT flags = kIconFlags;
    // Without the state, the new registration would make a hidden icon visible.
    if (m_bHidden && m_bWin2K)
    {
        m_tnd.dwState = NIS_HIDDEN;
        m_tnd.dwStateMask = NIS_HIDDEN;
        flags |= NIF_STATE;
    }
    if (Notify(NIM_ADD, flags))
        return TRUE;
    m_bRemoved = TRUE;
    // Only an icon meant to be seen waits for the taskbar; a hidden one is added by the next
    // ShowIcon.
    m_bShowIconPending = !m_bHidden;
    return FALSE;
}

CWnd* CSystemTray::GetNotificationWnd() const
{
    return CWnd::FromHandle(m_tnd.hWnd);
}

BOOL CSystemTray::SetTargetWnd(CWnd* window)
{
    m_pTargetWnd = window;
    return TRUE;
}

CWnd* CSystemTray::GetTargetWnd() const
{
    // Looked up at each call, so the fallback follows a change of main window.
    return m_pTargetWnd != nullptr ? m_pTargetWnd : AfxGetMainWnd();
}

BOOL CSystemTray::SetCallbackMessage(UINT message)
{
    if (!m_bEnabled)
        return FALSE;
    m_tnd.uCallbackMessage = message;
    return ModifyWhenShown(NIF_MESSAGE);
}

BOOL CSystemTray::SetIconFocus()
{
    return Notify(NIM_SETFOCUS, 0);
}

LRESULT CSystemTray::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // The number is known only at run time, so no fixed message map entry can hold it. Zero means
    // none was set; without that test WM_NULL, which is 0, would count as a tray message.
    if (m_tnd.uCallbackMessage != 0 && message == m_tnd.uCallbackMessage)
        return OnTrayNotification(wParam, lParam);
    return CWnd::WindowProc(message, wParam, lParam);
}

void CSystemTray::OnSettingChange(UINT flags, const wchar_t* section)
{
    CWnd::OnSettingChange(flags, section);
    if (flags == SPI_SETWORKAREA)
    {
        // InstallIconPending first tries an add, which fails if the icon is still there, and then
        // a modify, which confirms it.
        m_bShowIconPending = !m_bHidden;
        InstallIconPending();
    }
}

LRESULT CSystemTray::OnTaskbarCreated(WPARAM /*wParam*/, LPARAM /*lParam*/)
{
    // Set whatever m_bRemoved says: a restarted taskbar has lost icons that are still counted as
    // registered here.
    m_bShowIconPending = TRUE;
    InstallIconPending();
    return 0;
}
