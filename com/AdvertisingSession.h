#pragma once

// The advertising session: collects the advertising events of a host's run and shows them.

#include "framework/ComModule.h"
#include "resources/resource.h"

#include "brenthax.h"

class CAdvertisingSession : public CComObjectRoot,
                            public IAdvertisingSession2,
                            public IAdverSessionLanguage {
public:
    DECLARE_REGISTRY_RESOURCEID(IDR_BRENTHAX_CLASSES)
    DECLARE_CLASSFACTORY()
    DECLARE_NOT_AGGREGATABLE(CAdvertisingSession)

    BEGIN_COM_MAP(CAdvertisingSession)
        COM_INTERFACE_ENTRY_IID(IID_IAdvertisingSession, IAdvertisingSession2)
        COM_INTERFACE_ENTRY(IAdvertisingSession2)
        COM_INTERFACE_ENTRY(IAdverSessionLanguage)
    END_COM_MAP()

    // IAdvertisingSession
    STDMETHOD(Start)(HWND hostWindow, BSTR applicationName, BSTR reserved, long asynchronous) override;
    STDMETHOD(HasEvent)(ULONG itemId, BOOL* hasEvent) override;
    STDMETHOD(Reset)() override;

    // IAdvertisingSession2
    STDMETHOD(StartEx)(HWND hostWindow, BSTR applicationName, AdvertisingSessionFlags flags,
                       long notifyMessage) override;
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
};
