/*
 * Steps the tray icon through a list of icon handles on a window timer. Animate notes the start
 * tick, the period and the icon showing, then starts the timer; a tick either moves one icon on
 * through StepAnimation or, once the period is over, calls StopAnimation, which puts the noted
 * icon back. The list has to be filled first, since Animate refuses an empty one.
 */
#include "ui/SystemTray.h"

// The icon list of the notification-area icon and its animation by timer.

#include "framework/WinApp.h"
#include "ui/SystemTrayRules.h"

#include <new>

BOOL CSystemTray::SetIconList(UINT firstIconId, UINT lastIconId)
{
    if (firstIconId > lastIconId || AfxGetApp() == nullptr)
        return FALSE;
    m_IconList.clear();
    HINSTANCE module = AfxGetInstanceHandle();
    try
    {
        for (UINT id = firstIconId;; ++id)
        {
            // Shared icons belong to the system: nothing here destroys them.
            HANDLE icon = ::LoadImageW(module, MAKEINTRESOURCEW(id), IMAGE_ICON, 16, 16, LR_SHARED);
            if (icon != nullptr)
                m_IconList.push_back(static_cast<HICON>(icon));
            if (id == lastIconId)
                break;
        }
    }
    catch (const std::bad_alloc&)
    {
        m_IconList.clear();
        return FALSE;
    }
    return TRUE;
}

BOOL CSystemTray::SetIconList(const HICON* icons, UINT count)
{
    if (icons == nullptr && count != 0)
        return FALSE;
    try
    {
        // Adds to whatever the list already holds, but running out of memory empties it, earlier
        // icons included.
        m_IconList.insert(m_IconList.end(), icons, icons + count);
    }
    catch (const std::bad_alloc&)
    {
        m_IconList.clear();
        return FALSE;
    }
    return TRUE;
}

BOOL CSystemTray::Animate(UINT delayMs, int durationSeconds)
{
    if (m_IconList.empty())
        return FALSE;
    // A running animation is ended first, which puts its saved icon back; otherwise GetIcon below
    // could save a frame of the list as the icon to restore.
    StopAnimation();
    m_nCurrentIcon = 0;
    m_StartTime = ::GetTickCount64();
    m_nAnimationPeriod = static_cast<std::uint32_t>(durationSeconds);
    m_hSavedIcon = GetIcon();
    m_uIDTimer = SetTimer(kAnimationTimerId, delayMs);
    return m_uIDTimer != 0;
}

BOOL CSystemTray::StepAnimation()
{
    if (m_IconList.empty())
        return FALSE;
    // The index moves before the icon is shown: after Animate sets 0, three icons appear in the
    // order 1, 2, 0.
    m_nCurrentIcon = tray::NextAnimationIndex(m_nCurrentIcon, m_IconList.size());
    return SetIcon(m_IconList[m_nCurrentIcon]);
}

BOOL CSystemTray::StopAnimation()
{
    BOOL stopped = FALSE;
    if (m_uIDTimer != 0)
        stopped = KillTimer(m_uIDTimer);
    m_uIDTimer = 0;
    if (m_hSavedIcon != nullptr)
        SetIcon(m_hSavedIcon);
    m_hSavedIcon = nullptr;
    return stopped;
}

void CSystemTray::OnTimer(UINT_PTR timerId)
{
    if (timerId != kAnimationTimerId)
        return;
    if (tray::AnimationExpired(m_StartTime, ::GetTickCount64(), m_nAnimationPeriod))
        StopAnimation();
    else
        StepAnimation();
}
