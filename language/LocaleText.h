#pragma once

#include <cstddef>
#include <string>
#include <string_view>

/// Reads the run of decimal digits at position into value and returns its length (0, and value 0,
/// when there is none). A run too large for 32 bits leaves value at the largest unsigned, which no
/// field accepts, rather than wrapping to a small number.
std::size_t ReadDigitRun(std::wstring_view text, std::size_t position, unsigned& value);

/// Returns the value of the decimal digits at the start of text (0 when there are none).
unsigned ParseLeadingNumber(std::wstring_view text);

/// Tells whether the whole separator occurs at position; an empty separator never does.
bool SeparatorAt(std::wstring_view text, std::size_t position, std::wstring_view separator);

/// Tells whether the whole token occurs at position (exactly, case-sensitive), with its length in
/// length; false with 0 otherwise, also for an empty token.
bool MatchToken(std::wstring_view text, std::size_t position, std::wstring_view token, std::size_t& length);

/// Tells whether ch is a white-space character (ASCII and Unicode spaces and line breaks).
bool IsLocaleWhiteSpace(wchar_t ch);

/// Removes every white-space character.
void RemoveWhiteSpace(std::wstring& text);

/// Returns the shape of a formatted date or time: each full occurrence of the separator and each
/// white-space character kept, every other character "?".
std::wstring MakeLocaleMask(std::wstring_view text, std::wstring_view separator);

/// Joins three numbers with the separator: the first with two digits when hourLeadingZero is set
/// (else as it is), the others with two digits.
std::wstring FormatTimeFieldsText(int first, int second, int third, std::wstring_view separator, bool hourLeadingZero);

/// As FormatTimeFieldsText, with a period as the second separator.
std::wstring FormatDurationFieldsText(int first, int second, int third, std::wstring_view separator,
                                      bool hourLeadingZero);
