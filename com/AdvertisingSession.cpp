#include "com/AdvertisingSession.h"

#include "advertising/AdvertisingTypeTable.h"
#include "advertising/RegistryValues.h"
#include "advertising/SpecialOfferTable.h"
#include "com/AdverSessionLanguage.h"
#include "framework/ComBoundary.h"
#include "framework/WinThread.h"
#include "framework/Wnd.h"
#include "presentation/DlgSpecialOffer.h"

#include <objbase.h>
#include <oleauto.h>

#include <vector>

namespace {

CString FromBstr(BSTR text)
{
    return text != nullptr ? CString(text, static_cast<int>(::SysStringLen(text))) : CString();
}

/// Holds a reference on a session for a scope.
class SessionHold {
public:
    explicit SessionHold(IUnknown* session) noexcept : m_session(session) { m_session->AddRef(); }
    ~SessionHold() { m_session->Release(); }
    SessionHold(const SessionHold&) = delete;
    SessionHold& operator=(const SessionHold&) = delete;

private:
    IUnknown* m_session;
};

} // namespace

BOOL IsAdvertisingEventAllowed(const AdvertisingEvent& event)
{
    const AdvertisingTypeInfo* row = FindAdvertisingTypeInfo(event.type);
    if (row == nullptr)
        return FALSE;
    const CString value =
        ReadRegistryString(HKEY_CURRENT_USER, kNeverShowAgainKeyPath, row->neverShowValueName, CString());
    return !NeverShowValueHoldsItem(value.GetStdString(), event.itemName);
}

HRESULT WINAPI CAdvertisingSessionCreator::CreateInstance(IUnknown* outer, REFIID iid, void** object) noexcept
{
    if (object == nullptr)
        return E_POINTER;
    *object = nullptr;
    if (outer != nullptr)
        return CLASS_E_NOAGGREGATION;
    CComObject<CAdvertisingSession>* created = nullptr;
    HRESULT hr = CComObject<CAdvertisingSession>::CreateInstance(&created);
    if (FAILED(hr))
        return hr;
    created->AddRef();
    hr = created->QueryInterface(iid, object);
    if (SUCCEEDED(hr))
    {
        hr = ComBoundary([&] {
            JoinAdvertisingSessionList(created);
            return S_OK;
        });
        if (FAILED(hr))
        {
            static_cast<IUnknown*>(*object)->Release();
            *object = nullptr;
        }
    }
    created->Release();
    return hr;
}

CAdvertisingSession::CAdvertisingSession() : m_serial(NextAdvertisingSessionSerial()) {}

void CAdvertisingSession::FinalRelease()
{
    LeaveAdvertisingSessionList(this);
}

ULONG CAdvertisingSession::AddSessionReference() noexcept
{
    return static_cast<IAdvertisingSession2*>(this)->AddRef();
}

ULONG CAdvertisingSession::ReleaseSessionReference() noexcept
{
    return static_cast<IAdvertisingSession2*>(this)->Release();
}

bool CAdvertisingSession::TryAddReceiverReference() noexcept
{
    LONG count = m_refCount;
    while (count > 0)
    {
        const LONG seen = ::InterlockedCompareExchange(&m_refCount, count + 1, count);
        if (seen == count)
            return true;
        count = seen;
    }
    return false;
}

void CAdvertisingSession::ReleaseReceiverReference() noexcept
{
    ReleaseSessionReference();
}

STDMETHODIMP CAdvertisingSession::Start(HWND hostWindow, BSTR applicationName, BSTR, long asynchronous)
{
    const HRESULT hr = ComBoundary([&] {
        CSingleLock lock(&m_lock, TRUE);
        m_hostWindow = hostWindow;
        m_applicationName = FromBstr(applicationName);
        ApplyStartMode(m_settings, asynchronous != 0);
        return S_OK;
    });
    return FAILED(hr) ? hr : Process(0);
}

STDMETHODIMP CAdvertisingSession::HasEvent(ULONG itemId, BOOL* hasEvent)
{
    if (hasEvent == nullptr)
        return E_POINTER;
    CSingleLock lock(&m_lock, TRUE);
    *hasEvent = m_queue.HasItem(itemId) ? TRUE : FALSE;
    return S_OK;
}

STDMETHODIMP CAdvertisingSession::Reset()
{
    return Clear(0);
}

STDMETHODIMP CAdvertisingSession::StartEx(HWND hostWindow, BSTR applicationName, AdvertisingSessionFlags flags,
                                          long notifyMessage)
{
    return ComBoundary([&] {
        CSingleLock lock(&m_lock, TRUE);
        m_hostWindow = hostWindow;
        m_applicationName = FromBstr(applicationName);
        const bool stored =
            ApplyStartExFlags(m_settings, static_cast<std::uint32_t>(flags), static_cast<std::uint32_t>(notifyMessage));
        ClearLocked();
        return stored ? S_OK : S_FALSE;
    });
}

void CAdvertisingSession::ClearLocked() noexcept
{
    m_queue.Clear();
    m_dialogsShown = 0;
}

STDMETHODIMP CAdvertisingSession::Clear(long)
{
    CSingleLock lock(&m_lock, TRUE);
    ClearLocked();
    return S_OK;
}

STDMETHODIMP CAdvertisingSession::Process(long)
{
    return ComBoundary([&] {
        // A host may release the session from a message that the pump dispatches.
        const SessionHold hold(static_cast<IAdvertisingSession2*>(this));
        bool asynchronous = false;
        {
            CSingleLock lock(&m_lock, TRUE);
            asynchronous = m_settings.IsAsynchronous();
            if (asynchronous)
            {
                StartWorker();
                // Set, not pulsed: a worker that is not waiting yet must not wait out its delay.
                m_startEvent.SetEvent();
            }
        }
        if (asynchronous)
        {
            PumpUntilDone();
            return S_OK;
        }
        return ProcessQueue(false) ? S_OK : S_FALSE;
    });
}

STDMETHODIMP CAdvertisingSession::GetDialogCount(long* count)
{
    if (count == nullptr)
        return E_POINTER;
    CSingleLock lock(&m_lock, TRUE);
    *count = m_dialogsShown;
    return S_OK;
}

STDMETHODIMP CAdvertisingSession::GetDelay(long* milliseconds)
{
    if (milliseconds == nullptr)
        return E_POINTER;
    *milliseconds = m_delay.load();
    return S_OK;
}

STDMETHODIMP CAdvertisingSession::SetDelay(long milliseconds)
{
    CSingleLock lock(&m_lock, TRUE);
    m_delay.store(milliseconds);
    return S_OK;
}

STDMETHODIMP CAdvertisingSession::GetSessionCount(long* count)
{
    if (count == nullptr)
        return E_POINTER;
    *count = GetAdvertisingSessionCount();
    return S_OK;
}

STDMETHODIMP CAdvertisingSession::IsActive(BOOL* active)
{
    if (active == nullptr)
        return E_POINTER;
    *active = IsActiveAdvertisingSession(this) ? TRUE : FALSE;
    return S_OK;
}

STDMETHODIMP CAdvertisingSession::Activate()
{
    return ComBoundary([&] {
        ActivateAdvertisingSession(this);
        return S_OK;
    });
}

STDMETHODIMP CAdvertisingSession::GetEventIds(ULONG* ids, long* count)
{
    if (ids == nullptr || count == nullptr)
        return E_INVALIDARG;
    return ComBoundary([&] {
        CSingleLock lock(&m_lock, TRUE);
        std::int32_t room = *count;
        const std::size_t size = m_queue.ItemIds().size();
        // One spare slot: an empty list still needs a buffer to be written into.
        std::vector<std::uint32_t> copied(size + 1);
        const EventIdsAnswer answer = CopyEventIds(m_queue.ItemIds(), copied.data(), &room);
        *count = room;
        if (answer != EventIdsAnswer::Copied)
            return E_INVALIDARG;
        for (std::size_t i = 0; i < size; ++i)
            ids[i] = copied[i];
        return S_OK;
    });
}

void CAdvertisingSession::Enqueue(const AdvertisingEvent& event)
{
    CSingleLock lock(&m_lock, TRUE);
    if (!FilterEvent(event))
        return;
    m_queue.Push(event);
    if (m_settings.IsAsynchronous())
        StartWorker();
    if (m_hostWindow != nullptr && m_settings.NotifiesHost())
        ::PostMessageW(m_hostWindow, m_settings.notifyMessage, kSessionNotifyWParam,
                       static_cast<LPARAM>(SessionNotifyLParam(event.type, event.itemId)));
}

bool CAdvertisingSession::FilterEvent(const AdvertisingEvent& event)
{
    return IsAdvertisingEventAllowed(event) && m_queue.AcceptPair(event);
}

void CAdvertisingSession::StartWorker()
{
    if (!m_queue.HasPending() || !m_doneEvent.IsSignalled())
        return;
    AddSessionReference();
    m_doneEvent.ResetEvent();
    m_startEvent.ResetEvent();
    if (!AfxBeginThread(&CAdvertisingSession::WorkerProc, this))
    {
        // Undone, or Process would pump for ever; the caller still holds its own reference.
        m_doneEvent.SetEvent();
        ReleaseSessionReference();
    }
}

UINT __cdecl CAdvertisingSession::WorkerProc(LPVOID parameter)
{
    auto* session = static_cast<CAdvertisingSession*>(parameter);
    ::WaitForSingleObject(session->m_startEvent.m_hObject, static_cast<DWORD>(session->m_delay.load()));
    const HRESULT com = ::CoInitializeEx(nullptr, COINIT_MULTITHREADED);
    try
    {
        session->ProcessQueue(true);
    }
    catch (...)
    {
        // Whatever was left stays pending for the next worker; Process must not wait for this one.
        CSingleLock lock(&session->m_lock, TRUE);
        session->m_doneEvent.SetEvent();
    }
    session->ReleaseSessionReference();
    if (SUCCEEDED(com))
        ::CoUninitialize();
    return 0;
}

void CAdvertisingSession::PumpUntilDone()
{
    AfxWaitWhilePumping(m_doneEvent.m_hObject, 100);
}

bool CAdvertisingSession::ProcessQueue(bool onWorker)
{
    AdvertisingDispatchQueue queue;
    TakePending(queue, onWorker);
    const bool found = !queue.Empty();
    while (!queue.Empty())
    {
        DispatchType(queue);
        TakePending(queue, onWorker);
    }
    return found;
}

void CAdvertisingSession::TakePending(AdvertisingDispatchQueue& queue, bool onWorker)
{
    CSingleLock lock(&m_lock, TRUE);
    queue.Add(m_queue.TakePending());
    if (queue.Empty() && onWorker)
        m_doneEvent.SetEvent();
}

void CAdvertisingSession::DispatchType(AdvertisingDispatchQueue& queue)
{
    const std::int32_t type = queue.TopType();
    const std::vector<AdvertisingEvent> events = queue.TakeTopType();
    if (type != kAdvertisingTypeMissingFeature)
        return;
    HWND host = nullptr;
    {
        CSingleLock lock(&m_lock, TRUE);
        host = m_hostWindow;
    }
    const bool hasParent = host != nullptr && ::IsWindow(host);
    CDlgSpecialOffer dialog(kMissingFeatureOfferId, hasParent ? CWnd::FromHandle(host) : nullptr);
    for (const AdvertisingEvent& event : events)
        dialog.AddMissingFeature(event);
    dialog.DoModal();
    CSingleLock lock(&m_lock, TRUE);
    ++m_dialogsShown;
}

// A session goes on in the language it has when the requested one cannot be set.
STDMETHODIMP CAdvertisingSession::SetLanguage(BSTR code)
{
    return SetAdverSessionLanguage(code, true);
}
STDMETHODIMP CAdvertisingSession::GetLanguage(BSTR* code)
{
    return GetAdverSessionLanguage(code);
}
