#pragma once

// Percent-encoding of text, one byte at a time.

#include <string>
#include <string_view>

/// Appends "%" and the byte as two upper-case hexadecimal digits.
void AppendPercentByte(std::wstring& out, unsigned char byte);

/// Appends the UTF-8 bytes of one code point, each percent-encoded; a surrogate or a value above
/// U+10FFFF is written as U+FFFD.
void AppendPercentUtf8(std::wstring& out, char32_t codePoint);

/// Returns "%XX" for the low byte of every character of text; the high byte is dropped.
std::wstring PercentEncodeText(std::wstring_view text);

/// As PercentEncodeText; null gives an empty text.
std::wstring PercentEncode(const wchar_t* text);
