#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The printf conversions of a format text, so that a translated format is used only when it asks
// for exactly the arguments its English original does.

/// Lists the conversions of a printf format in order, each as written ("%d", "%-5.2f", "%*s",
/// "%I64u"); "%%" is none. An unfinished conversion at the end is listed as written.
std::vector<std::wstring> ListFormatConversions(std::wstring_view format);

/// Tells whether translated has exactly the conversions of original, in the same order.
bool HasSameFormatConversions(std::wstring_view original, std::wstring_view translated);

// A string-table resource block: sixteen strings, each a 16-bit length and that many UTF-16 units.

/// Reads the string at position (0 to 15) of a block of count units into out; false (out untouched)
/// when the position is out of range or the block ends before the string does.
bool ReadStringTableEntry(const std::uint16_t* block, std::size_t count, unsigned position, std::wstring& out);
