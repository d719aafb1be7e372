#include "ui/LinkTarget.h"

#include "advertising/OpenUrl.h"
#include "ui/DecimalText.h"

#include <cstddef>
#include <limits>

namespace {
std::wstring AsciiLower(std::wstring_view text)
{
    std::wstring lower(text);
    for (wchar_t& c : lower)
    {
        if (c >= L'A' && c <= L'Z')
            c = static_cast<wchar_t>(c - L'A' + L'a');
    }
    return lower;
}

/// Reads an unsigned decimal as the C library's "%u" does (a minus negates modulo 2^32),
/// saturating on overflow; leaves value as it was when no digit follows.
void ReadUnsigned(std::wstring_view text, std::uint32_t& value)
{
    const DecimalText decimal = ReadDecimal(text, std::numeric_limits<std::uint32_t>::max());
    if (!decimal.hasDigits)
        return;
    const auto result = static_cast<std::uint32_t>(decimal.magnitude);
    value = decimal.negative ? static_cast<std::uint32_t>(0u - result) : result;
}

/// Reads the unsigned number right after the first occurrence of key, if key occurs.
void ReadAfter(std::wstring_view lower, std::wstring_view key, std::uint32_t& value)
{
    const std::size_t at = lower.find(key);
    if (at != std::wstring_view::npos)
        ReadUnsigned(lower.substr(at + key.size()), value);
}

LinkTarget WindowMessageTarget(std::wstring_view lower)
{
    constexpr std::wstring_view scheme = L"wndmsg";
    LinkTarget result;
    if (lower.size() > scheme.size() && lower[scheme.size()] == L':')
        ReadUnsigned(lower.substr(scheme.size() + 1), result.message);
    if (result.message == 0)
        result.message = DefaultLinkMessage;
    ReadAfter(lower, L"wparam:", result.wParam);
    ReadAfter(lower, L"lparam:", result.lParam);
    if (IsApplicationMessage(result.message))
        result.kind = LinkTargetKind::WindowMessage;
    return result;
}
} // namespace

LinkTarget ClassifyLinkTarget(std::wstring_view target)
{
    const std::wstring lower = AsciiLower(target);
    const std::wstring_view view(lower);
    LinkTarget result;
    if (view.starts_with(L"wndmsg"))
        return WindowMessageTarget(view);

    constexpr std::wstring_view mailto = L"mailto:";
    constexpr std::wstring_view weblinkid = L"weblinkid:";
    if (IsMailtoUri(target))
    {
        if (target.size() > mailto.size())
        {
            result.kind = LinkTargetKind::Mail;
            result.address = std::wstring(mailto) + std::wstring(target.substr(mailto.size()));
        }
    }
    else if (IsWebUrl(target))
    {
        result.kind = LinkTargetKind::Page;
        result.address = target;
    }
    else if (view.starts_with(weblinkid))
    {
        result.kind = LinkTargetKind::WebLinkTopic;
        result.topic = ReadSignedDecimal(target.substr(weblinkid.size()));
    }
    else if (view.find(L'@') != std::wstring_view::npos && view.find(L':') == std::wstring_view::npos)
    {
        // An address without a scheme.
        result.kind = LinkTargetKind::Mail;
        result.address = std::wstring(mailto) + std::wstring(target);
    }
    else
    {
        result.kind = LinkTargetKind::WebLinkTopic;
        result.topic = ReadSignedDecimal(target);
    }
    return result;
}
