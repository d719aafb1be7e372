#pragma once

#include "language/Archive.h"

#include <cstdint>
#include <string>

/// Writes a 32-bit unsigned integer as four little-endian bytes.
void WriteArchiveUInt32(IArchive& archive, std::uint32_t value);

/// Reads four little-endian bytes as a 32-bit unsigned integer.
std::uint32_t ReadArchiveUInt32(IArchive& archive);

/// Writes the text's byte length (up to its terminator) as four bytes, then the bytes without the terminator.
void WriteArchiveString(IArchive& archive, const char* text);

/// Reads a four-byte length and that many bytes; the text ends at a zero byte among them.
/// Throws IArchive::NoMemory when the memory cannot be had, IArchive::EndOfData when the data is short.
void ReadArchiveString(IArchive& archive, std::string& text);
