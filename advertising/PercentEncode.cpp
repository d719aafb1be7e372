#include "advertising/PercentEncode.h"

#include "advertising/HexText.h"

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
