#include "advertising/WebLinkUrl.h"

#include <cstddef>

namespace {
constexpr std::size_t kMaxHostNameLength = 253;
constexpr std::size_t kMaxPortDigits = 5;

bool IsHostNameCharacter(wchar_t ch)
{
    return (ch >= L'a' && ch <= L'z') || (ch >= L'A' && ch <= L'Z') || (ch >= L'0' && ch <= L'9') || ch == L'.' ||
           ch == L'-';
}

bool IsPort(std::wstring_view digits)
{
    if (digits.empty() || digits.size() > kMaxPortDigits)
        return false;
    unsigned long port = 0;
    for (const wchar_t ch : digits)
    {
        if (ch < L'0' || ch > L'9')
            return false;
        port = port * 10 + static_cast<unsigned long>(ch - L'0');
    }
    return port >= 1 && port <= 65535;
}
} // namespace

const wchar_t* WebZoneName(int webZone)
{
    switch (webZone)
    {
    case 1:
        return L"UE";
    case 2:
        return L"ROTW";
    case 3:
        return L"JP";
    default:
        return L"";
    }
}

bool IsWebLinkHost(std::wstring_view text)
{
    std::wstring_view name = text;
    const std::size_t colon = text.find(L':');
    if (colon != std::wstring_view::npos)
    {
        if (!IsPort(text.substr(colon + 1)))
            return false;
        name = text.substr(0, colon);
    }
    if (name.empty() || name.size() > kMaxHostNameLength || name.front() == L'.' || name.front() == L'-')
        return false;
    for (const wchar_t ch : name)
    {
        if (!IsHostNameCharacter(ch))
            return false;
    }
    return true;
}

std::wstring WebLinkBaseAddress(std::wstring_view host)
{
    std::wstring base = L"http://";
    base += IsWebLinkHost(host) ? host : std::wstring_view(kDefaultWebLinkHost);
    base += L'/';
    return base;
}

std::wstring FormatWebLinkURL(std::wstring_view baseAddress, int webZone, std::wstring_view language,
                              std::int32_t topicId, std::int32_t partnerId)
{
    // The server's numbers are 32-bit: a topic near the top wraps as it does there.
    const auto topicNumber = static_cast<std::int32_t>(static_cast<std::uint32_t>(topicId) +
                                                       static_cast<std::uint32_t>(kWebLinkTopicOffset));
    const std::int32_t partnerValue = partnerId >> 8;
    std::wstring url(baseAddress);
    url += L"link.php?zone=";
    url += WebZoneName(webZone);
    url += L"&language=";
    url += language;
    url += L"&topic_id=";
    url += std::to_wstring(topicNumber);
    url += L"&oem_id=";
    url += std::to_wstring(partnerValue);
    return url;
}

std::wstring FormatWebLinkParameter(std::wstring_view name, std::wstring_view value)
{
    std::wstring parameter = L"&";
    parameter += name;
    parameter += L'=';
    parameter += value;
    return parameter;
}
