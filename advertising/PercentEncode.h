#pragma once

#include <string>
#include <string_view>

// Percent-encoding of text, one byte at a time.

/// Appends "%" and the byte as two upper-case hexadecimal digits.
void AppendPercentByte(std::wstring& out, unsigned char byte);

/// Appends the UTF-8 bytes of one code point, each percent-encoded; a surrogate or a value above
/// U+10FFFF is written as U+FFFD.
void AppendPercentUtf8(std::wstring& out, char32_t codePoint);

/// Returns "%XX" for the low byte of every character of text; the high byte is dropped.
std::wstring PercentEncodeText(std::wstring_view text);

/// As PercentEncodeText; null gives an empty text.
std::wstring PercentEncode(const wchar_t* text);

// Values placed into a URL's query.

/// Returns text as one query value: the UTF-8 bytes of every character other than A-Z, a-z, 0-9,
/// "-", ".", "_" and "~" as "%" and two upper-case hexadecimal digits, so that no character of the
/// value can end it or start another parameter. A lone surrogate counts as U+FFFD.
std::wstring PercentEncodeQueryValue(std::wstring_view text);
