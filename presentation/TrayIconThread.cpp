#include "presentation/TrayIconThread.h"

#include "advertising/AdvertisingPolicyWin.h"
#include "advertising/SpecialOfferTableWin.h"
#include "framework/MessageMap.h"
#include "framework/MessageWait.h"
#include "framework/ModuleState.h"
#include "application/TranslatedStringWin.h"
#include "presentation/DlgSpecialOffer.h"
#include "resources/resource.h"

#include <objbase.h>

namespace {

constexpr std::int32_t kTrayStopValueId = 95;
constexpr std::int32_t kTrayStopValue = 2;
constexpr UINT kBalloonTimeoutSeconds = 10;

} // namespace

BEGIN_MESSAGE_MAP(COfferSystemTray, CSystemTray)
    ON_WM_CREATE()
    ON_WM_TIMER()
    ON_WM_CLOSE()
END_MESSAGE_MAP()

int COfferSystemTray::OnCreate(LPCREATESTRUCT cs)
{
    SetTimer(kPolicyTimerId, kPolicyPollMs);
    if (m_thread.m_nDuration < kLongestTimedDuration)
        SetTimer(kDurationTimerId, m_thread.m_nDuration * 1000);
    return CSystemTray::OnCreate(cs);
}

void COfferSystemTray::OnTimer(UINT_PTR timerId)
{
    if (timerId == kPolicyTimerId)
    {
        // Asked afresh at every poll; without a provider nothing changes.
        const auto stop = GetAdvertisingPolicy().GetValue(kTrayStopValueId, kTrayStopValue);
        if (stop && *stop == kTrayStopValue)
            EndOffer();
    }
    else if (timerId == kDurationTimerId)
    {
        if (!m_bBusy)
            EndOffer();
    }
    else
    {
        CSystemTray::OnTimer(timerId);
    }
}

void COfferSystemTray::OnClose()
{
    // The thread object outlives the window: the shell must not keep an icon of a dead window.
    RemoveIcon();
    CSystemTray::OnClose();
}

void COfferSystemTray::EndOffer()
{
    if (m_hWnd != nullptr)
        SendMessage(WM_CLOSE);
    ::PostQuitMessage(0);
}

LRESULT COfferSystemTray::OnTrayNotification(WPARAM wParam, LPARAM lParam)
{
    if (wParam != kIconId || (lParam != WM_LBUTTONDOWN && lParam != NIN_BALLOONUSERCLICK) || m_bBusy)
        return 0;
    m_bBusy = TRUE;
    CDlgSpecialOffer dialog(m_thread.m_nOfferId, this);
    const INT_PTR result = dialog.DoModal();
    // A stop or the policy may have closed the window, and the dialog with it, meanwhile.
    if (m_hWnd != nullptr && (result == IDOK || !IsSpecialOfferAllowed(m_thread.m_nOfferId)))
        EndOffer();
    m_bBusy = FALSE;
    return 0;
}

IMPLEMENT_DYNCREATE(CTrayIconThread, CWinThread)

CTrayIconThread::CTrayIconThread() : m_wndTray(*this) {}

CTrayIconThread::~CTrayIconThread() = default;

BOOL CTrayIconThread::InitInstance()
{
    // The policy provider, "$PRODUCT" and the web links are reached through COM from here.
    m_comInitialised = SUCCEEDED(::CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED));
    CString tip;
    CString title;
    CString text;
    LoadTranslatedString(tip, IDS_TRAY_OFFER_TIP);
    LoadTranslatedString(title, IDS_TRAY_BALLOON_TITLE);
    LoadTranslatedString(text, IDS_TRAY_BALLOON_TEXT);
    m_icon.reset(static_cast<HICON>(
        ::LoadImageW(AfxGetInstanceHandle(), MAKEINTRESOURCEW(IDI_TRAY_OFFER_FRAME_A), IMAGE_ICON, 16, 16, 0)));
    // A refused add leaves the icon pending for the taskbar; only a missing window ends the thread.
    m_wndTray.Create(nullptr, COfferSystemTray::kCallbackMessage, tip.GetString(), m_icon.get(),
                     COfferSystemTray::kIconId, FALSE, text.GetString(), title.GetString(), NIIF_INFO,
                     kBalloonTimeoutSeconds);
    if (m_wndTray.m_hWnd == nullptr)
        return FALSE;
    m_trayWindow = m_wndTray.m_hWnd;
    m_wndTray.SetIconList(IDI_TRAY_OFFER_FRAME_A, IDI_TRAY_OFFER_FRAME_B);
    m_wndTray.Animate(kAnimationStepMs, -1);
    m_pMainWnd = &m_wndTray;
    return TRUE;
}

int CTrayIconThread::ExitInstance()
{
    m_pMainWnd = nullptr;
    m_trayWindow = nullptr;
    if (m_wndTray.m_hWnd != nullptr)
    {
        m_wndTray.RemoveIcon();
        m_wndTray.DestroyWindow();
    }
    m_icon.reset();
    if (m_comInitialised)
        ::CoUninitialize();
    m_comInitialised = false;
    return CWinThread::ExitInstance();
}

bool CTrayIconThread::Stop(std::unique_ptr<CTrayIconThread> thread, DWORD limitMs)
{
    if (thread == nullptr)
        return true;
    // Neither waits for the tray thread: its dialog's end hands activation back by sent messages
    // to the caller's windows, and the thread may sit in a call it does not control.
    if (HWND window = thread->m_trayWindow.load())
        ::SendNotifyMessageW(window, WM_CLOSE, 0, 0);
    thread->PostThreadMessage(WM_QUIT, 0, 0);
    thread->SetThreadPriority(THREAD_PRIORITY_HIGHEST);
    if (WaitPumpingMessages(thread->m_hThread, limitMs))
        return true;
    thread.release()->Abandon();
    return false;
}
