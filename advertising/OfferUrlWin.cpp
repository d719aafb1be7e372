#include "advertising/OfferUrlWin.h"

#include "advertising/AdvertisingPolicyWin.h"
#include "advertising/OfferUrl.h"
#include "advertising/SharedSettingsWin.h"
#include "advertising/WebLinkUrlWin.h"
#include "application/ModuleLanguage.h"
#include "language/AsciiCase.h"
#include "language/LanguageIdWin.h"
#include "module/InitOrder.h"

#include <windows.h>

#include <optional>

namespace {
// Hosts call from the special-offer object's single apartment only, so the list needs no lock.
BRENTHAX_INIT_ORDER(kInitOfferSerialList) std::wstring g_serialOverrideList;

std::wstring WithPolicyIdentifiers(const AdvertisingPolicy& policy)
{
    std::wstring list;
    for (long index = 0;; ++index)
    {
        const std::optional<std::wstring> identifier = policy.GetIdentifier(index);
        if (!identifier)
            break;
        AppendSerialTo(list, *identifier);
    }
    return list;
}

std::wstring SerialListFor(const AdvertisingPolicy& policy)
{
    if (!g_serialOverrideList.empty())
        return g_serialOverrideList;
    return WithPolicyIdentifiers(policy);
}

std::string InThreadCodePage(const std::wstring& text)
{
    return WideToCodePage(CP_THREAD_ACP, text.c_str()).value_or(std::string());
}

// The shop page's web link in the module's current UI language.
std::wstring ShopPageWebLinkURL()
{
    const CString url = GetWebLinkURLForTopic(kOfferShopTopic, WidenAscii(GetModuleLanguageCode()).c_str());
    return std::wstring(url.GetString(), static_cast<std::size_t>(url.GetLength()));
}
} // namespace

void AppendHostSerial(std::wstring_view identifier)
{
    AppendSerialTo(g_serialOverrideList, identifier);
}

void ClearHostSerials() noexcept
{
    g_serialOverrideList.clear();
}

std::wstring GetOfferSerialList()
{
    return SerialListFor(GetAdvertisingPolicy());
}

std::wstring BuildSpecialOfferURL(const SpecialOfferInfo& row)
{
    const AdvertisingPolicy policy = GetAdvertisingPolicy();
    const std::optional<std::int32_t> family = policy ? policy.GetProductFamily() : std::optional<std::int32_t>();
    const std::wstring webLinkUrl = ShopPageWebLinkURL();
    const std::wstring serials = (row.flags & kOfferFlagSerialInUrl) != 0 ? SerialListFor(policy) : std::wstring();
    std::wstring url = BuildUnsignedOfferURL(row, {webLinkUrl, family, serials});
    url += SignOfferURL(url);
    return url;
}

std::wstring BuildSpecialOfferURLById(std::int32_t offerId)
{
    const SpecialOfferInfo* row = FindSpecialOfferInfo(offerId);
    return row != nullptr ? BuildSpecialOfferURL(*row) : std::wstring();
}

std::wstring SignOfferURL(std::wstring_view text)
{
    return OfferSignature(ReadTextSetting(kOfferSignaturePrefixSetting), text,
                          ReadTextSetting(kOfferSignatureSuffixSetting), InThreadCodePage);
}
