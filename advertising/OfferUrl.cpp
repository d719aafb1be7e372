#include "advertising/OfferUrl.h"

#include "advertising/MD5.h"
#include "advertising/PercentEncode.h"

void AppendSerialTo(std::wstring& list, std::wstring_view identifier)
{
    std::wstring encoded = PercentEncodeQueryValue(identifier);
    if (!list.empty())
        list.push_back(L'+');
    list += encoded;
}

std::wstring BuildUnsignedOfferURL(const SpecialOfferInfo& row, const OfferUrlParts& parts)
{
    std::wstring url(parts.webLinkUrl);
    url += L"&spo_id=";
    for (const char* ch = row.code; *ch != '\0'; ++ch)
        url.push_back(static_cast<wchar_t>(static_cast<unsigned char>(*ch)));
    url += L"&spo_pfamily=";
    if (parts.productFamily)
        url += std::to_wstring(*parts.productFamily);
    if ((row.flags & kOfferFlagSerialInUrl) != 0)
    {
        url += L"&spo_serial=";
        url += parts.serialList;
    }
    url += kOfferSignatureParameter;
    return url;
}

std::wstring OfferSignature(std::wstring_view prefix, std::wstring_view text, std::wstring_view suffix,
                            NarrowTextFunction toNarrow)
{
    std::wstring signedText;
    signedText.reserve(prefix.size() + text.size() + suffix.size());
    signedText.append(prefix).append(text).append(suffix);
    const std::string narrow = toNarrow(signedText);
    char hex[kMD5HexSize] = {};
    // data() of an empty string is still a valid pointer: the digest of nothing.
    MD5Hex(narrow.data(), narrow.size(), hex);
    return std::wstring(hex, hex + kMD5HexSize - 1);
}
