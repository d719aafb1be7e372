#include "ui/DecimalText.h"

#include <cstddef>
#include <limits>

DecimalText ReadDecimal(std::wstring_view text, std::uint64_t cap) noexcept
{
    std::size_t at = 0;
    while (at < text.size() && IsCSpace(text[at]))
        ++at;
    DecimalText result;
    if (at < text.size() && (text[at] == L'+' || text[at] == L'-'))
        result.negative = text[at++] == L'-';
    for (; at < text.size() && text[at] >= L'0' && text[at] <= L'9'; ++at)
    {
        result.hasDigits = true;
        result.magnitude = result.magnitude * 10 + static_cast<std::uint64_t>(text[at] - L'0');
        if (result.magnitude > cap)
            result.magnitude = cap;
    }
    return result;
}

std::int32_t ReadSignedDecimal(std::wstring_view text) noexcept
{
    constexpr std::int64_t limit = std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1;
    const DecimalText decimal = ReadDecimal(text, static_cast<std::uint64_t>(limit));
    const auto number = static_cast<std::int64_t>(decimal.magnitude);
    if (decimal.negative)
        return static_cast<std::int32_t>(-number);
    return static_cast<std::int32_t>(number == limit ? limit - 1 : number);
}

std::int32_t SaturatingSubtract(std::int32_t a, std::int32_t b) noexcept
{
    const std::int64_t difference = std::int64_t{a} - b;
    if (difference > std::numeric_limits<std::int32_t>::max())
        return std::numeric_limits<std::int32_t>::max();
    if (difference < std::numeric_limits<std::int32_t>::min())
        return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(difference);
}
