#pragma once

// The text of a special offer's URL: the shop page's web-link URL, the offer's parameters and a
// signature over all of it, which lets the shop tell URLs built here from edited ones.

#include "advertising/SpecialOfferTable.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// The parameter that carries the signature; it ends the text that is signed.
inline constexpr const wchar_t* kOfferSignatureParameter = L"&spo_sid=";

/// Web-link topic of the shop page that offer URLs start with.
inline constexpr std::int32_t kOfferShopTopic = 60;

/// Adds an identifier to a "+"-joined list: "+" and the identifier after a non-empty list, else the
/// identifier alone. The identifier is encoded as a query value, so that a "+", "&" or blank in it
/// stays part of it.
void AppendSerialTo(std::wstring& list, std::wstring_view identifier);

/// What an offer URL is made of besides its row.
struct OfferUrlParts {
    std::wstring_view webLinkUrl;              // of the shop topic; empty when none could be had
    std::optional<std::int32_t> productFamily; // none without a policy provider
    std::wstring_view serialList;              // "+"-joined encoded identifiers
};

/// Returns the URL of row up to and including kOfferSignatureParameter: the web-link URL,
/// "&spo_id=" and the code, "&spo_pfamily=" and the family (empty for none), for rows that ask for
/// it "&spo_serial=" and the list, then "&spo_sid=".
std::wstring BuildUnsignedOfferURL(const SpecialOfferInfo& row, const OfferUrlParts& parts);

/// The platform's conversion of wide text to the narrow text that is digested.
using NarrowTextFunction = std::string (*)(const std::wstring& text);

/// Returns the signature of text: the 32 lower-case hexadecimal digits of the MD5 digest of the
/// narrow form of prefix + text + suffix.
std::wstring OfferSignature(std::wstring_view prefix, std::wstring_view text, std::wstring_view suffix,
                            NarrowTextFunction toNarrow);
