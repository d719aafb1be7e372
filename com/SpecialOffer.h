#pragma once

// The special-offer service: shows offers from the offer table and runs the tray and exit offers.

#include "framework/ComModule.h"
#include "resources/resource.h"

#include "brenthax.h"

#include <cstdint>
#include <memory>

class AdvertisingPolicy;
class CTrayIconThread;

class CSpecialOffer : public CComObjectRoot, public ISpecialOffer2, public IAdverSessionLanguage {
public:
    DECLARE_REGISTRY_RESOURCEID(IDR_BRENTHAX_CLASSES)
    DECLARE_CLASSFACTORY()
    DECLARE_NOT_AGGREGATABLE(CSpecialOffer)

    BEGIN_COM_MAP(CSpecialOffer)
        COM_INTERFACE_ENTRY_IID(IID_ISpecialOffer, ISpecialOffer2)
        COM_INTERFACE_ENTRY(ISpecialOffer2)
        COM_INTERFACE_ENTRY(IAdverSessionLanguage)
    END_COM_MAP()

    CSpecialOffer() noexcept;
    /// Ends a tray offer this object started and still runs (the host released it without OnHostExit).
    ~CSpecialOffer();

    // ISpecialOffer
    STDMETHOD(Initialize)(long hostType, BSTR languageCode, HWND hostWindow, long enable) override;
    STDMETHOD(OnHostExit)(long reserved) override;
    STDMETHOD(SetEnabled)(long enabled) override;
    STDMETHOD(GetOffersActive)(BOOL* active) override;
    STDMETHOD(ShowSpecialOffer)(long offerId, BSTR languageCode, HWND parent, long reserved, long* result) override;
    STDMETHOD(IsOfferAllowed)(long offerId, BOOL* allowed) override;

    // ISpecialOffer2
    STDMETHOD(AddSerial)(BSTR identifier, long reserved) override;
    STDMETHOD(GetSpecialOfferURL)(long offerId, long reserved, long* discount, BSTR* url) override;

    // IAdverSessionLanguage
    STDMETHOD(SetLanguage)(BSTR code) override;
    STDMETHOD(GetLanguage)(BSTR* code) override;

    /// Starts the tray offer when it is due: S_OK started, S_FALSE not due, E_FAIL not allowed.
    HRESULT StartTrayOffer(const AdvertisingPolicy& policy);
    /// Shows the exit offer when it is due and waits for it: S_OK shown, S_FALSE not due, E_FAIL not allowed.
    HRESULT ShowExitOffer(const AdvertisingPolicy& policy);

private:
    /// Ends this object's tray offer, if any, and gives back the machine's tray-running flag.
    void StopTrayOffer() noexcept;

    HWND m_hostWindow = nullptr;
    long m_hostType = 0;
    std::unique_ptr<CTrayIconThread> m_trayThread;
    std::uint32_t m_policyBits = 0;
};
