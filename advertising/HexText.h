#pragma once

// Bytes written as hexadecimal text.

#include <cstdint>
#include <string>
#include <string_view>

/// Writes byte as two hexadecimal digits at out (no terminator), in lower or upper case.
inline void WriteHexByte(char* out, std::uint8_t byte, bool upperCase) noexcept
{
    const char* digits = upperCase ? "0123456789ABCDEF" : "0123456789abcdef";
    out[0] = digits[byte >> 4];
    out[1] = digits[byte & 0x0F];
}

/// Appends byte as two hexadecimal digits to out, in lower or upper case.
inline void AppendHexByte(std::wstring& out, std::uint8_t byte, bool upperCase)
{
    char digits[2];
    WriteHexByte(digits, byte, upperCase);
    out.push_back(static_cast<wchar_t>(digits[0]));
    out.push_back(static_cast<wchar_t>(digits[1]));
}

/// Returns, for each character of text in order, its low 8 bits as two upper-case hexadecimal digits.
std::wstring BytesToHexString(std::wstring_view text);
