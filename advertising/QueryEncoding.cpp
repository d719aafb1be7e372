#include "advertising/QueryEncoding.h"

#include "advertising/HexText.h"

#include <cstdint>

namespace
{
bool IsUnreserved(char32_t ch) noexcept
{
    return (ch >= U'A' && ch <= U'Z') || (ch >= U'a' && ch <= U'z') || (ch >= U'0' && ch <= U'9') || ch == U'-'
           || ch == U'.' || ch == U'_' || ch == U'~';
}

// Reads one code point at text[at], advancing at; UTF-16 on Windows, UTF-32 where wchar_t is wider.
char32_t NextCodePoint(std::wstring_view text, std::size_t& at) noexcept
{
    const auto unit = static_cast<char32_t>(text[at++]);
    if constexpr (sizeof(wchar_t) == 2)
    {
        if (unit >= 0xD800 && unit <= 0xDBFF && at < text.size())
        {
            const auto low = static_cast<char32_t>(text[at]);
            if (low >= 0xDC00 && low <= 0xDFFF)
            {
                ++at;
                return 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00);
            }
        }
    }
    if ((unit >= 0xD800 && unit <= 0xDFFF) || unit > 0x10FFFF)
        return 0xFFFD;
    return unit;
}

void AppendEscapedByte(std::wstring& out, std::uint8_t byte)
{
    char digits[2];
    WriteHexByte(digits, byte, true);
    out.push_back(L'%');
    out.push_back(static_cast<wchar_t>(digits[0]));
    out.push_back(static_cast<wchar_t>(digits[1]));
}

void AppendEscapedUtf8(std::wstring& out, char32_t ch)
{
    if (ch < 0x80)
    {
        AppendEscapedByte(out, static_cast<std::uint8_t>(ch));
    }
    else if (ch < 0x800)
    {
        AppendEscapedByte(out, static_cast<std::uint8_t>(0xC0 | (ch >> 6)));
        AppendEscapedByte(out, static_cast<std::uint8_t>(0x80 | (ch & 0x3F)));
    }
    else if (ch < 0x10000)
    {
        AppendEscapedByte(out, static_cast<std::uint8_t>(0xE0 | (ch >> 12)));
        AppendEscapedByte(out, static_cast<std::uint8_t>(0x80 | ((ch >> 6) & 0x3F)));
        AppendEscapedByte(out, static_cast<std::uint8_t>(0x80 | (ch & 0x3F)));
    }
    else
    {
        AppendEscapedByte(out, static_cast<std::uint8_t>(0xF0 | (ch >> 18)));
        AppendEscapedByte(out, static_cast<std::uint8_t>(0x80 | ((ch >> 12) & 0x3F)));
        AppendEscapedByte(out, static_cast<std::uint8_t>(0x80 | ((ch >> 6) & 0x3F)));
        AppendEscapedByte(out, static_cast<std::uint8_t>(0x80 | (ch & 0x3F)));
    }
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
            AppendEscapedUtf8(encoded, ch);
    }
    return encoded;
}
