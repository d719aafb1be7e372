#pragma once

// A string-table resource block: sixteen strings, each a 16-bit length and that many UTF-16 units.

#include <cstddef>
#include <cstdint>
#include <string>

/// Reads the string at position (0 to 15) of a block of count units into out; false (out untouched)
/// when the position is out of range or the block ends before the string does.
bool ReadStringTableEntry(const std::uint16_t* block, std::size_t count, unsigned position, std::wstring& out);
