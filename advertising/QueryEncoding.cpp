#include "advertising/QueryEncoding.h"

#include "advertising/PercentEncode.h"

namespace
{
bool IsUnreserved(char32_t ch) noexcept
{
    return (ch >= U'A' && ch <= U'Z') || (ch >= U'a' && ch <= U'z') || (ch >= U'0' && ch <= U'9') || ch == U'-'
           || ch == U'.' || ch == U'_' || ch == U'~';
}

// Reads one code point at text[at], advancing at: a surrogate pair of UTF-16 is one.
char32_t NextCodePoint(std::wstring_view text, std::size_t& at) noexcept
{
    const auto unit = static_cast<char32_t>(text[at++]);
    if (unit >= 0xD800 && unit <= 0xDBFF && at < text.size())
    {
        const auto low = static_cast<char32_t>(text[at]);
        if (low >= 0xDC00 && low <= 0xDFFF)
        {
            ++at;
            return 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00);
        }
    }
    return unit;
}
} // namespace

std::wstring PercentEncodeQueryValue(std::wstring_view text)
{
    std::wstring encoded;
    encoded.reserve(text.size());
    for (std::size_t at = 0; at < text.size();)
    {
        const char32_t ch = NextCodePoint(text, at);
        if (IsUnreserved(ch))
            encoded.push_back(static_cast<wchar_t>(ch));
        else
            AppendPercentUtf8(encoded, ch);  // a lone surrogate becomes U+FFFD
    }
    return encoded;
}
