#pragma once

// The advertising center: one object per process, for web-link URLs, company texts and the
// trigger interfaces that this module accepts without acting.

#include "framework/ComModule.h"
#include "resources/resource.h"

#include "brenthax.h"

class CBrenthax : public CComObjectRoot,
                  public IBrenthax,
                  public IAdverTrigger2,
                  public IDownloadRequiredTrigger,
                  public ICompanyData {
public:
    DECLARE_REGISTRY_RESOURCEID(IDR_BRENTHAX_CLASSES)
    DECLARE_CLASSFACTORY_SINGLETON(CBrenthax)
    DECLARE_NOT_AGGREGATABLE(CBrenthax)

    BEGIN_COM_MAP(CBrenthax)
        COM_INTERFACE_ENTRY(IBrenthax)
        COM_INTERFACE_ENTRY_IID(IID_IAdverTrigger, IAdverTrigger2)
        COM_INTERFACE_ENTRY(IAdverTrigger2)
        COM_INTERFACE_ENTRY(IDownloadRequiredTrigger)
        COM_INTERFACE_ENTRY(ICompanyData)
    END_COM_MAP()

    // IBrenthax
    STDMETHOD(Initialize)(long reserved) override;
    STDMETHOD(Uninitialize)(long reserved) override;
    STDMETHOD(GetWebLinkURL)(long topicId, BSTR language, BSTR* url) override;

    // IAdverTrigger, IAdverTrigger2
    STDMETHOD(FireTrigger)(long triggerId) override;
    STDMETHOD(FireTriggerEx)(long triggerId, ULONG itemId, BSTR itemName, HWND parent) override;
    STDMETHOD(CancelTrigger)(long triggerId) override;

    // IDownloadRequiredTrigger
    STDMETHOD(DownloadRequired)(long featureId, BSTR featureName, HWND parent) override;

    // ICompanyData
    STDMETHOD(GetCompanyText)(long key, BSTR* text) override;
};
