#pragma once

// The host product's answers to the advertising decisions, asked of its policy provider.
//
// The host names its provider class by a CLSID string in the REG_SZ value "AdvertisingPolicy"
// under HKEY_LOCAL_MACHINE "SOFTWARE\Quorl\Shared". Each decision creates the provider afresh,
// asks and lets it go, so that a changed answer counts at the next question.

#include "advertising/AdvertisingPolicy.h"

#include <windows.h>

#include "brenthax.h"

#include <cstdint>
#include <optional>
#include <string>

/// Registry location of the host's provider class.
inline constexpr const wchar_t* kPolicyProviderKeyPath = L"SOFTWARE\\Quorl\\Shared";
inline constexpr const wchar_t* kPolicyProviderValueName = L"AdvertisingPolicy";

/// One decision's view of the host's policy; empty when the host has no provider. Every
/// operation answers its fallback when there is no provider or the provider fails.
class AdvertisingPolicy {
public:
    /// Makes a policy without a provider.
    AdvertisingPolicy() noexcept = default;
    /// Takes over one reference to the provider (null for none).
    explicit AdvertisingPolicy(IAdvertisingPolicy* provider) noexcept : m_provider(provider) {}
    ~AdvertisingPolicy();

    AdvertisingPolicy(AdvertisingPolicy&& other) noexcept;
    AdvertisingPolicy& operator=(AdvertisingPolicy&& other) noexcept;
    AdvertisingPolicy(const AdvertisingPolicy&) = delete;
    AdvertisingPolicy& operator=(const AdvertisingPolicy&) = delete;

    /// Tells whether the host supplied a provider.
    bool HasProvider() const noexcept { return m_provider != nullptr; }
    explicit operator bool() const noexcept { return HasProvider(); }

    /// Returns the identifier at index (from 0), or none after the last, for a null, over-long
    /// or failed answer and from index kMaxPolicyIdentifiers on.
    std::optional<std::wstring> GetIdentifier(long index) const;
    /// Tells whether the exit offer may be shown; false on failure.
    bool ExitOfferAllowed() const noexcept;
    /// Returns the partner id for the web links; 0 on failure.
    std::int32_t GetPartnerId(std::int32_t reserved = 0) const noexcept;
    /// Returns the product name for "$PRODUCT"; empty for a null, over-long or failed answer.
    std::wstring GetProductName() const;
    /// Returns the product family, or none on failure.
    std::optional<std::int32_t> GetProductFamily() const noexcept;
    /// Returns the provider's value for id, defaultValue when it has none or fails, and none
    /// without a provider (where callers do nothing at all).
    std::optional<std::int32_t> GetValue(std::int32_t id, std::int32_t defaultValue) const noexcept;
    /// Tells whether the host's automatic offer is the tray offer (not the exit offer).
    bool PrefersTrayOffer() const noexcept;
    /// Returns the host's switch for tray and exit offers (nonzero allows them); 0 on failure.
    std::int32_t OffersAllowed() const noexcept;

private:
    IAdvertisingPolicy* m_provider = nullptr;
};

/// Creates the host's current policy provider, or gives an empty policy when none is registered
/// or it cannot be created. Hold the result for one decision only.
AdvertisingPolicy GetAdvertisingPolicy() noexcept;
