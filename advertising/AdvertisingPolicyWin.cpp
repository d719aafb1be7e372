#include "advertising/AdvertisingPolicyWin.h"

#include "advertising/AdvertisingPolicy.h"
#include "advertising/RegistryValues.h"
#include "framework/Handles.h"

#include <oleauto.h>

#include <memory>
#include <type_traits>
#include <utility>

namespace {
std::optional<std::wstring> TextOf(const UniqueBstr& text)
{
    return BoundedPolicyText(text.get(), ::SysStringLen(text.get()));
}

// The provider's class id as the host registered it, or none when it is missing or malformed.
std::optional<CLSID> ReadProviderClassId() noexcept
{
    // A braced GUID has 38 characters.
    const std::optional<std::wstring> text =
        ReadBoundedRegistryString(HKEY_LOCAL_MACHINE, kPolicyProviderKeyPath, kPolicyProviderValueName, 38);
    if (!text || !IsBracedGuidText(*text))
        return std::nullopt;
    CLSID classId{};
    if (FAILED(::CLSIDFromString(text->c_str(), &classId)))
        return std::nullopt;
    return classId;
}
} // namespace

AdvertisingPolicy::~AdvertisingPolicy()
{
    if (m_provider != nullptr)
        m_provider->Release();
}

AdvertisingPolicy::AdvertisingPolicy(AdvertisingPolicy&& other) noexcept
    : m_provider(std::exchange(other.m_provider, nullptr))
{}

AdvertisingPolicy& AdvertisingPolicy::operator=(AdvertisingPolicy&& other) noexcept
{
    if (this != &other)
    {
        IAdvertisingPolicy* previous = std::exchange(m_provider, std::exchange(other.m_provider, nullptr));
        if (previous != nullptr)
            previous->Release();
    }
    return *this;
}

std::optional<std::wstring> AdvertisingPolicy::GetIdentifier(long index) const
{
    if (m_provider == nullptr || index < 0 || index >= kMaxPolicyIdentifiers)
        return std::nullopt;
    BSTR raw = nullptr;
    const HRESULT hr = m_provider->GetIdentifier(index, &raw);
    // On failure the out-value is the provider's to clear; taking it could free twice.
    if (FAILED(hr))
        return std::nullopt;
    UniqueBstr text(raw);
    if (hr != S_OK)
        return std::nullopt;
    return TextOf(text);
}

bool AdvertisingPolicy::ExitOfferAllowed() const noexcept
{
    BOOL allowed = FALSE;
    return m_provider != nullptr && SUCCEEDED(m_provider->ExitOfferAllowed(&allowed)) && allowed;
}

std::int32_t AdvertisingPolicy::GetPartnerId(std::int32_t reserved) const noexcept
{
    long partnerId = 0;
    if (m_provider == nullptr || FAILED(m_provider->GetPartnerId(reserved, &partnerId)))
        return 0;
    return partnerId;
}

std::wstring AdvertisingPolicy::GetProductName() const
{
    if (m_provider == nullptr)
        return {};
    BSTR raw = nullptr;
    if (FAILED(m_provider->GetProductName(&raw)))
        return {};
    return TextOf(UniqueBstr(raw)).value_or(std::wstring());
}

std::optional<std::int32_t> AdvertisingPolicy::GetProductFamily() const noexcept
{
    long family = 0;
    if (m_provider == nullptr || FAILED(m_provider->GetProductFamily(&family)))
        return std::nullopt;
    return family;
}

std::optional<std::int32_t> AdvertisingPolicy::GetValue(std::int32_t id, std::int32_t defaultValue) const noexcept
{
    if (m_provider == nullptr)
        return std::nullopt;
    long value = defaultValue;
    if (FAILED(m_provider->GetValue(id, defaultValue, &value)))
        return defaultValue;
    return value;
}

bool AdvertisingPolicy::PrefersTrayOffer() const noexcept
{
    BOOL prefers = FALSE;
    return m_provider != nullptr && SUCCEEDED(m_provider->PrefersTrayOffer(&prefers)) && prefers;
}

std::int32_t AdvertisingPolicy::OffersAllowed() const noexcept
{
    long allowed = 0;
    if (m_provider == nullptr || FAILED(m_provider->OffersAllowed(&allowed)))
        return 0;
    return allowed;
}

AdvertisingPolicy GetAdvertisingPolicy() noexcept
{
    const std::optional<CLSID> classId = ReadProviderClassId();
    if (!classId)
        return AdvertisingPolicy();
    IAdvertisingPolicy* provider = nullptr;
    if (FAILED(::CoCreateInstance(*classId, nullptr, CLSCTX_INPROC_SERVER, IID_IAdvertisingPolicy,
                                  reinterpret_cast<void**>(&provider))))
        return AdvertisingPolicy();
    return AdvertisingPolicy(provider);
}
