#include "advertising/PercentEncode.h"

#include "advertising/MD5.h"

void AppendPercentByte(std::wstring& out, unsigned char byte)
{
    out += L'%';
    AppendHexByte(out, byte, true);
}

void AppendPercentUtf8(std::wstring& out, char32_t codePoint)
{
    if (codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF))
        codePoint = 0xFFFD;
    const auto byte = [](char32_t value) { return static_cast<unsigned char>(value); };
    if (codePoint < 0x80)
    {
        AppendPercentByte(out, byte(codePoint));
    }
    else if (codePoint < 0x800)
    {
        AppendPercentByte(out, byte(0xC0 | (codePoint >> 6)));
        AppendPercentByte(out, byte(0x80 | (codePoint & 0x3F)));
    }
    else if (codePoint < 0x10000)
    {
        AppendPercentByte(out, byte(0xE0 | (codePoint >> 12)));
        AppendPercentByte(out, byte(0x80 | ((codePoint >> 6) & 0x3F)));
        AppendPercentByte(out, byte(0x80 | (codePoint & 0x3F)));
    }
    else
    {
        AppendPercentByte(out, byte(0xF0 | (codePoint >> 18)));
        AppendPercentByte(out, byte(0x80 | ((codePoint >> 12) & 0x3F)));
        AppendPercentByte(out, byte(0x80 | ((codePoint >> 6) & 0x3F)));
        AppendPercentByte(out, byte(0x80 | (codePoint & 0x3F)));
    }
}

std::wstring PercentEncodeText(std::wstring_view text)
{
    std::wstring encoded;
    encoded.reserve(text.size() * 3);
    for (const wchar_t ch : text)
        AppendPercentByte(encoded, static_cast<unsigned char>(ch & 0xFF));
    return encoded;
}

std::wstring PercentEncode(const wchar_t* text)
{
    return text != nullptr ? PercentEncodeText(text) : std::wstring();
}

namespace {
bool IsUnreserved(char32_t ch) noexcept
{
    return (ch >= U'A' && ch <= U'Z') || (ch >= U'a' && ch <= U'z') || (ch >= U'0' && ch <= U'9') || ch == U'-' ||
           ch == U'.' || ch == U'_' || ch == U'~';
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
            AppendPercentUtf8(encoded, ch); // a lone surrogate becomes U+FFFD
    }
    return encoded;
}
