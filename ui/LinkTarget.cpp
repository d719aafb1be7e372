#include "ui/LinkTarget.h"

#include <cstddef>
#include <limits>

namespace
{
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

bool IsBlank(wchar_t c)
{
    return c == L' ' || c == L'\t';
}

bool IsDigit(wchar_t c)
{
    return c >= L'0' && c <= L'9';
}

/// A decimal read as the C library reads one: blanks, a sign, then digits.
struct Decimal
{
    bool negative = false;
    bool hasDigits = false;
    /// The digits' value, held at cap once it would pass it.
    std::uint64_t magnitude = 0;
};

Decimal ReadDecimal(std::wstring_view text, std::uint64_t cap)
{
    std::size_t at = 0;
    while (at < text.size() && IsBlank(text[at]))
        ++at;
    Decimal result;
    if (at < text.size() && (text[at] == L'+' || text[at] == L'-'))
        result.negative = text[at++] == L'-';
    for (; at < text.size() && IsDigit(text[at]); ++at)
    {
        result.hasDigits = true;
        result.magnitude = result.magnitude * 10 + static_cast<std::uint64_t>(text[at] - L'0');
        if (result.magnitude > cap)
            result.magnitude = cap;
    }
    return result;
}

/// Reads an unsigned decimal as the C library's "%u" does (a minus negates modulo 2^32),
/// saturating on overflow; leaves value as it was when no digit follows.
void ReadUnsigned(std::wstring_view text, std::uint32_t& value)
{
    const Decimal decimal = ReadDecimal(text, std::numeric_limits<std::uint32_t>::max());
    if (!decimal.hasDigits)
        return;
    const auto result = static_cast<std::uint32_t>(decimal.magnitude);
    value = decimal.negative ? static_cast<std::uint32_t>(0u - result) : result;
}

/// Reads a signed decimal the way the C library's integer conversion does (0 when there are no
/// digits), saturating at the 32-bit limits instead of overflowing.
std::int32_t ReadSigned(std::wstring_view text)
{
    constexpr std::int64_t limit = std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1;
    const Decimal decimal = ReadDecimal(text, static_cast<std::uint64_t>(limit));
    const auto number = static_cast<std::int64_t>(decimal.magnitude);
    if (decimal.negative)
        return static_cast<std::int32_t>(-number);
    return static_cast<std::int32_t>(number == limit ? limit - 1 : number);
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
    if (view.starts_with(mailto))
    {
        if (target.size() > mailto.size())
        {
            result.kind = LinkTargetKind::Mail;
            result.address = std::wstring(mailto) + std::wstring(target.substr(mailto.size()));
        }
    }
    else if (view.starts_with(L"http:") || view.starts_with(L"https:"))
    {
        result.kind = LinkTargetKind::Page;
        result.address = target;
    }
    else if (view.starts_with(weblinkid))
    {
        result.kind = LinkTargetKind::WebLinkTopic;
        result.topic = ReadSigned(target.substr(weblinkid.size()));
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
        result.topic = ReadSigned(target);
    }
    return result;
}
