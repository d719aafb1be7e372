#include "advertising/HexText.h"

std::wstring BytesToHexString(std::wstring_view text)
{
    std::wstring hex;
    hex.reserve(text.size() * 2);
    for (const wchar_t ch : text)
        AppendHexByte(hex, static_cast<std::uint8_t>(ch & 0xFF), true);
    return hex;
}
