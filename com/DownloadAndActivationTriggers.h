#pragma once

// The generic dialog trigger: shows the generic advert message dialog for a host.

#include "framework/ComModule.h"
#include "resources/resource.h"

#include "brenthax.h"

class CDownloadAndActivationTriggers : public CComObjectRoot, public IGenericDlgTrigger {
public:
    DECLARE_REGISTRY_RESOURCEID(IDR_TRIGGER_CLASS)
    DECLARE_CLASSFACTORY()
    DECLARE_AGGREGATABLE(CDownloadAndActivationTriggers)

    BEGIN_COM_MAP(CDownloadAndActivationTriggers)
        COM_INTERFACE_ENTRY(IGenericDlgTrigger)
    END_COM_MAP()

    // IGenericDlgTrigger
    STDMETHOD(ShowDialog)(GenericAdverMessageId id, HWND parent, long reserved, long* result) override;
};
