#pragma once

// The advertising session: collects the advertising events of a host's run and shows them.

#include "advertising/AdvertisingEventQueue.h"
#include "advertising/AdvertisingSessionList.h"
#include "advertising/AdvertisingSessionRules.h"
#include "framework/ComModule.h"
#include "framework/ComObject.h"
#include "framework/String.h"
#include "framework/Sync.h"
#include "resources/resource.h"

#include "brenthax.h"

#include <atomic>
#include <cstdint>

struct CAdvertisingSessionCreator;

/// Tells whether the event's kind is known and its item is not in the kind's never-show-again value.
BOOL IsAdvertisingEventAllowed(const AdvertisingEvent& event);

class CAdvertisingSession : public CComObjectRoot,
                            public IAdvertisingSession2,
                            public IAdverSessionLanguage,
                            public CAdvertisingEventReceiver {
public:
    DECLARE_REGISTRY_RESOURCEID(IDR_BRENTHAX_CLASSES)
    DECLARE_CLASSFACTORY()
    // Not aggregatable; a new session joins the session list once it is fully built.
    using InstanceCreator = CAdvertisingSessionCreator;

    BEGIN_COM_MAP(CAdvertisingSession)
        COM_INTERFACE_ENTRY_IID(IID_IAdvertisingSession, IAdvertisingSession2)
        COM_INTERFACE_ENTRY(IAdvertisingSession2)
        COM_INTERFACE_ENTRY(IAdverSessionLanguage)
    END_COM_MAP()

    CAdvertisingSession();
    /// Leaves the session list before anything is torn down.
    void FinalRelease();

    // IAdvertisingSession
    STDMETHOD(Start)(HWND hostWindow, BSTR applicationName, BSTR reserved, long asynchronous) override;
    STDMETHOD(HasEvent)(ULONG itemId, BOOL* hasEvent) override;
    STDMETHOD(Reset)() override;

    // IAdvertisingSession2
    STDMETHOD(StartEx)
    (HWND hostWindow, BSTR applicationName, AdvertisingSessionFlags flags, long notifyMessage) override;
    STDMETHOD(Clear)(long reserved) override;
    STDMETHOD(Process)(long reserved) override;
    STDMETHOD(GetDialogCount)(long* count) override;
    STDMETHOD(GetDelay)(long* milliseconds) override;
    STDMETHOD(SetDelay)(long milliseconds) override;
    STDMETHOD(GetSessionCount)(long* count) override;
    STDMETHOD(IsActive)(BOOL* active) override;
    STDMETHOD(Activate)() override;
    STDMETHOD(GetEventIds)(ULONG* ids, long* count) override;

    // IAdverSessionLanguage
    STDMETHOD(SetLanguage)(BSTR code) override;
    STDMETHOD(GetLanguage)(BSTR* code) override;

    // What the session list calls.
    bool TryAddReceiverReference() noexcept override;
    void ReleaseReceiverReference() noexcept override;
    void Enqueue(const AdvertisingEvent& event) override;

private:
    /// Accepts the event unless the filter refuses it or its (type, item id) pair came before.
    bool FilterEvent(const AdvertisingEvent& event);
    /// Starts a worker when events wait and none runs. Call under the lock.
    void StartWorker();
    static UINT __cdecl WorkerProc(LPVOID session);
    /// Handles the calling thread's messages until no worker runs.
    void PumpUntilDone();
    /// Shows the waiting events, kind by kind; true when there were any.
    bool ProcessQueue(bool onWorker);
    /// Moves the waiting events into queue; a worker whose queue runs empty signals that it is done.
    void TakePending(AdvertisingDispatchQueue& queue, bool onWorker);
    /// Shows (or drops) every event of the kind at the top of queue.
    void DispatchType(AdvertisingDispatchQueue& queue);
    void ClearLocked() noexcept;
    ULONG AddSessionReference() noexcept;
    ULONG ReleaseSessionReference() noexcept;

    CCriticalSection m_lock;
    HWND m_hostWindow = nullptr;
    CString m_applicationName;
    long m_dialogsShown = 0;
    AdvertisingSessionSettings m_settings;
    std::atomic<long> m_delay{400};
    const std::uint32_t m_serial;
    AdvertisingEventQueue m_queue;
    CEvent m_doneEvent{TRUE, TRUE};
    CEvent m_startEvent{FALSE, TRUE};
};

/// The object map's creator of sessions: refuses aggregation, and lets a session join the session
/// list only once it holds its first reference.
struct CAdvertisingSessionCreator {
    static HRESULT WINAPI CreateInstance(IUnknown* outer, REFIID iid, void** object) noexcept;
};
