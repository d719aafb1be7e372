#pragma once

// Values placed into a URL's query.

#include <string>
#include <string_view>

/// Returns text as one query value: the UTF-8 bytes of every character other than A-Z, a-z, 0-9,
/// "-", ".", "_" and "~" as "%" and two upper-case hexadecimal digits, so that no character of the
/// value can end it or start another parameter. A lone surrogate counts as U+FFFD.
std::wstring PercentEncodeQueryValue(std::wstring_view text);
