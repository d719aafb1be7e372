#pragma once

// Decimal numbers in mark-up text, read the way the C library reads them but without its
// overflow: white space, an optional sign, then digits.

#include <cstdint>
#include <string_view>

/// A decimal as read from the front of a text.
struct DecimalText {
    bool negative = false;
    bool hasDigits = false;
    /// The digits' value, held at the cap once it would pass it.
    std::uint64_t magnitude = 0;
};

/// Tells whether c is white space as the C library's number conversions skip it (space, tab,
/// line feed, vertical tab, form feed, carriage return).
constexpr bool IsCSpace(wchar_t c) noexcept
{
    return c == L' ' || (c >= L'\t' && c <= L'\r');
}

/// Reads white space, a sign and digits from the front of text, saturating at cap.
DecimalText ReadDecimal(std::wstring_view text, std::uint64_t cap) noexcept;

/// Reads a signed decimal as the C library's integer conversion does (0 without digits),
/// saturating at the 32-bit limits.
std::int32_t ReadSignedDecimal(std::wstring_view text) noexcept;

/// Returns a - b, held at the 32-bit limits.
std::int32_t SaturatingSubtract(std::int32_t a, std::int32_t b) noexcept;
