// CSpecialOffer: every method of the special-offer service.

#include "com/SpecialOffer.h"

#include "advertising/AdvertisingPolicyWin.h"
#include "advertising/OfferSchedule.h"
#include "advertising/OfferScheduleWin.h"
#include "advertising/OfferUrlWin.h"
#include "advertising/SharedOfferFlags.h"
#include "advertising/SpecialOfferTableWin.h"
#include "application/ModuleLanguage.h"
#include "com/AdverSessionLanguage.h"
#include "framework/ComBoundary.h"
#include "framework/MessageWait.h"
#include "framework/Wnd.h"
#include "presentation/AppExitDisplayThread.h"
#include "presentation/DlgSpecialOffer.h"
#include "presentation/TrayIconThread.h"

#include <oleauto.h>
#include <optional>
#include <string>

namespace {
// Empties the serial override list when the call ends, also when it fails.
struct HostSerialsClearer {
    ~HostSerialsClearer() { ClearHostSerials(); }
};
} // namespace

// The methods through which the host's start and exit bring the automatic offers.

namespace {
constexpr long kBackupHostType = 3;
constexpr std::int32_t kOfferBitsValueId = 116;
constexpr std::int32_t kDefaultOfferBits = 2;
constexpr std::uint32_t kTrayOfferBit = 1;
constexpr std::uint32_t kExitOfferBit = 2;
constexpr LONG kExitOfferId = 1;

std::uint32_t OfferBits(const AdvertisingPolicy& policy) noexcept
{
    return static_cast<std::uint32_t>(policy.GetValue(kOfferBitsValueId, kDefaultOfferBits).value_or(0));
}

// The error of a thread that could not start, as an HRESULT that is surely a failure.
HRESULT LastThreadError() noexcept
{
    const DWORD error = ::GetLastError();
    return error != ERROR_SUCCESS ? HRESULT_FROM_WIN32(error) : E_FAIL;
}
} // namespace

CSpecialOffer::CSpecialOffer() noexcept = default;

CSpecialOffer::~CSpecialOffer()
{
    StopTrayOffer();
}

void CSpecialOffer::StopTrayOffer() noexcept
{
    if (m_trayThread == nullptr)
        return;
    CTrayIconThread::Stop(std::move(m_trayThread));
    ReleaseTrayOfferRunning();
}

STDMETHODIMP CSpecialOffer::Initialize(long hostType, BSTR languageCode, HWND hostWindow, long enable)
{
    return ComBoundary([&]() -> HRESULT {
        if (enable == 0)
            return S_FALSE;
        const AdvertisingPolicy policy = GetAdvertisingPolicy();
        if (!policy)
            return E_FAIL;
        if (!TakeInitializePending())
            return S_OK;
        if (hostType == kBackupHostType && !IsHostAllowedForType(hostType))
        {
            m_hostType = 0;
            return S_FALSE;
        }
        m_hostType = hostType;
        m_hostWindow = hostWindow;
        SetModuleLanguage(LanguageFromWideCode(languageCode != nullptr ? languageCode : L""));
        if (!AreOffersEnabled())
            return S_FALSE;
        m_policyBits = OfferBits(policy);
        if ((m_policyBits & kTrayOfferBit) == 0 || !policy.PrefersTrayOffer())
            return S_FALSE;
        return StartTrayOffer(policy);
    });
}

HRESULT CSpecialOffer::StartTrayOffer(const AdvertisingPolicy& policy)
{
    if (policy.OffersAllowed() == 0 || (m_policyBits & kTrayOfferBit) == 0 || !policy.PrefersTrayOffer())
        return E_FAIL;
    offerschedule::TrayOfferState state;
    state.now = CurrentOfferTime();
    state.lastTrayTime = GetTrayTime(state.now);
    state.duration = GetTrayDuration();
    state.trayOfferRunning = IsTrayOfferRunning();
    state.offer21Allowed = IsSpecialOfferAllowed(21);
    state.offer22Allowed = IsSpecialOfferAllowed(22);
    // Tested apart from the claim, two processes could both start one.
    if (!offerschedule::TrayOfferDue(state) || !ClaimTrayOfferRunning())
        return S_FALSE;

    // The claim goes back unless a thread exists to hold it; the counters change only then too.
    std::unique_ptr<CTrayIconThread> thread;
    try
    {
        thread = std::make_unique<CTrayIconThread>();
    }
    catch (...)
    {
        ReleaseTrayOfferRunning();
        throw;
    }
    thread->m_bAutoDelete = FALSE;
    thread->m_nDuration = state.duration;
    if (!thread->CreateThread(CREATE_SUSPENDED))
    {
        const HRESULT error = LastThreadError();
        ReleaseTrayOfferRunning();
        return error;
    }
    thread->m_nOfferId = offerschedule::TrayOfferIdFor(IncrementTrayStarts());
    SetTrayTime(state.now);
    m_trayThread = std::move(thread);
    m_trayThread->ResumeThread();
    return S_OK;
}

STDMETHODIMP CSpecialOffer::OnHostExit(long)
{
    return ComBoundary([&]() -> HRESULT {
        const AdvertisingPolicy policy = GetAdvertisingPolicy();
        if (!policy)
            return E_FAIL;
        const bool first = TakeExitPending();
        // Also when another object's exit came first: a tray offer must not outlive its starter.
        StopTrayOffer();
        if (!first)
            return S_OK;
        if (!AreOffersEnabled())
            return S_FALSE;
        m_policyBits = OfferBits(policy);
        if ((m_policyBits & kExitOfferBit) == 0 || !policy.ExitOfferAllowed() || policy.PrefersTrayOffer())
            return S_FALSE;
        return ShowExitOffer(policy);
    });
}

HRESULT CSpecialOffer::ShowExitOffer(const AdvertisingPolicy& policy)
{
    if (policy.OffersAllowed() == 0 || (m_policyBits & kExitOfferBit) == 0 || !policy.ExitOfferAllowed())
        return E_FAIL;
    if (!offerschedule::ExitOfferDue(IncrementAppStarts()))
        return S_FALSE;
    auto thread = std::make_unique<CAppExitDisplayThread>();
    thread->m_bAutoDelete = FALSE;
    thread->m_nOfferId = kExitOfferId;
    // Only a window of this thread, whose wait below dispatches: the dialog disables its owner by
    // sent messages, which another thread's (or a reused handle's) window might never answer.
    const bool ownWindow = m_hostWindow != nullptr && ::IsWindow(m_hostWindow) &&
                           ::GetWindowThreadProcessId(m_hostWindow, nullptr) == ::GetCurrentThreadId();
    thread->m_hHostWnd = ownWindow ? m_hostWindow : nullptr;
    if (!thread->CreateThread(CREATE_SUSPENDED))
        return LastThreadError();
    thread->ResumeThread();
    WaitPumpingMessages(thread->m_hThread);
    return S_OK;
}

STDMETHODIMP CSpecialOffer::SetEnabled(long enabled)
{
    SetOffersEnabled(enabled != 0);
    return S_OK;
}

// A null pointer is no error here: the host asked nothing.
STDMETHODIMP CSpecialOffer::GetOffersActive(BOOL* active)
{
    if (active != nullptr)
        *active = AreOffersEnabled() && !IsTrayOfferRunning();
    return S_OK;
}

// A language that cannot be set is reported to the host.
STDMETHODIMP CSpecialOffer::SetLanguage(BSTR code)
{
    return SetAdverSessionLanguage(code, false);
}
STDMETHODIMP CSpecialOffer::GetLanguage(BSTR* code)
{
    return GetAdverSessionLanguage(code);
}

// The methods that show an offer on the host's request and tell whether one may show.

STDMETHODIMP CSpecialOffer::ShowSpecialOffer(long offerId, BSTR languageCode, HWND parent, long, long* result)
{
    return ComBoundary([&]() -> HRESULT {
        if (languageCode != nullptr && ::SysStringLen(languageCode) == 3)
            SetModuleLanguage(LanguageFromWideCode(languageCode));
        if (FAILED(ValidateSpecialOfferId(offerId)))
            return E_INVALIDARG;
        // A handle that names no window counts as none.
        const bool hasParent = parent != nullptr && ::IsWindow(parent);
        CDlgSpecialOffer dialog(offerId, hasParent ? CWnd::FromHandle(parent) : nullptr);
        const INT_PTR answer = dialog.DoModal();
        if (result != nullptr)
            *result = static_cast<long>(answer);
        return S_OK;
    });
}

STDMETHODIMP CSpecialOffer::IsOfferAllowed(long offerId, BOOL* allowed)
{
    if (allowed == nullptr)
        return E_INVALIDARG;
    *allowed = IsSpecialOfferAllowed(offerId);
    return S_OK;
}

// The methods that collect host identifiers and hand out offer URLs.

STDMETHODIMP CSpecialOffer::AddSerial(BSTR identifier, long)
{
    return ComBoundary([&]() -> HRESULT {
        // A null text counts as empty; an identifier is held to the length of the policy's own.
        const std::optional<std::wstring> text =
            identifier != nullptr ? BoundedPolicyText(identifier, ::SysStringLen(identifier)) : std::wstring();
        if (!text)
            return E_INVALIDARG;
        AppendHostSerial(*text);
        return S_OK;
    });
}

STDMETHODIMP CSpecialOffer::GetSpecialOfferURL(long offerId, long, long* discount, BSTR* url)
{
    const HRESULT checked = ClearOut(url);
    if (FAILED(checked))
        return checked;
    const HostSerialsClearer clearer;
    if (discount != nullptr)
        *discount = GetSpecialOfferDiscount(offerId);
    return ComBoundary([&]() -> HRESULT {
        const std::wstring text = BuildSpecialOfferURLById(offerId);
        *url = ::SysAllocStringLen(text.data(), static_cast<UINT>(text.size()));
        return *url != nullptr ? S_OK : E_OUTOFMEMORY;
    });
}
