#include "advertising/HexText.h"

std::wstring BytesToHexString(std::wstring_view text)
{
    std::wstring hex;
    hex.reserve(text.size() * 2);
    for (const wchar_t ch : text)
    {
        char digits[2];
        WriteHexByte(digits, static_cast<std::uint8_t>(ch & 0xFF), true);
        hex.push_back(static_cast<wchar_t>(digits[0]));
        hex.push_back(static_cast<wchar_t>(digits[1]));
    }
    return hex;
}
