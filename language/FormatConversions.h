#pragma once

// The printf conversions of a format text, so that a translated format is used only when it asks
// for exactly the arguments its English original does.

#include <string>
#include <string_view>
#include <vector>

/// Lists the conversions of a printf format in order, each as written ("%d", "%-5.2f", "%*s",
/// "%I64u"); "%%" is none. An unfinished conversion at the end is listed as written.
std::vector<std::wstring> ListFormatConversions(std::wstring_view format);

/// Tells whether translated has exactly the conversions of original, in the same order.
bool HasSameFormatConversions(std::wstring_view original, std::wstring_view translated);
