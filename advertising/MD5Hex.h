#pragma once

// MD5 digests written as 32 lower-case hexadecimal digits.

#include <cstddef>

/// Room for a digest text: 32 digits and the terminator.
inline constexpr std::size_t kMD5HexSize = 33;

/// Writes the digest of length bytes as text (kMD5HexSize bytes); does nothing when bytes or text is null.
void MD5Hex(const void* bytes, std::size_t length, char* text) noexcept;

/// Writes the digest of a file's contents as text (kMD5HexSize bytes); does nothing when either
/// pointer is null or the file cannot be opened or read through.
void MD5FileHex(const char* path, char* text) noexcept;
