#pragma once

// A web link: a topic id and a language that become the URL of a support, help or shop page.

#include "framework/ComModule.h"
#include "framework/LockedValue.h"
#include "resources/resource.h"

#include "brenthax.h"

#include <cstdint>

class CWebLink : public CComObjectRoot, public IWebLink2 {
public:
    DECLARE_REGISTRY_RESOURCEID(IDR_BRENTHAX_CLASSES)
    DECLARE_CLASSFACTORY()
    DECLARE_AGGREGATABLE(CWebLink)

    BEGIN_COM_MAP(CWebLink)
        COM_INTERFACE_ENTRY_IID(IID_IWebLink, IWebLink2)
        COM_INTERFACE_ENTRY(IWebLink2)
    END_COM_MAP()

    // IWebLink
    STDMETHOD(SetLink)(long topicId, BSTR language) override;
    STDMETHOD(GetLinkId)(long* topicId) override;
    STDMETHOD(GetURL)(BSTR* url) override;
    STDMETHOD(Open)() override;

    // IWebLink2
    STDMETHOD(AddParameter)(BSTR name, BSTR value) override;

private:
    // Each field has its own lock; GetURL takes the URL's before the parameters'.
    CLockedValue<std::uint32_t> m_linkId{0};
    CLockedValue<BSTR> m_url;
    CLockedValue<BSTR> m_parameters;
};
