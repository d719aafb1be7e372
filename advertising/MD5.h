#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// The MD5 message digest (RFC 1321).

/// Running state of one digest.
struct MD5Context {
    std::uint32_t state[4];    // A, B, C, D
    std::uint32_t bitCount[2]; // bits hashed so far, low word first
    std::uint8_t buffer[64];   // input not yet hashed
};

/// Size of a digest in bytes.
inline constexpr std::size_t kMD5DigestSize = 16;

/// Starts a new digest.
void MD5Init(MD5Context* context) noexcept;

/// Adds length bytes of input; a null input adds nothing.
void MD5Update(MD5Context* context, const void* input, std::size_t length) noexcept;

/// Pads, writes the digest (state words little-endian) and wipes the context.
void MD5Final(std::uint8_t digest[kMD5DigestSize], MD5Context* context) noexcept;

/// Mixes one 64-byte block into the state.
void MD5Transform(std::uint32_t state[4], const std::uint8_t block[64]) noexcept;

// Bytes written as hexadecimal text.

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

// MD5 digests written as 32 lower-case hexadecimal digits.

/// Room for a digest text: 32 digits and the terminator.
inline constexpr std::size_t kMD5HexSize = 33;

/// Writes the digest of length bytes as text (kMD5HexSize bytes); does nothing when bytes or text is null.
void MD5Hex(const void* bytes, std::size_t length, char* text) noexcept;

/// Writes the digest of a file's contents as text (kMD5HexSize bytes); does nothing when either
/// pointer is null or the file cannot be opened or read through.
void MD5FileHex(const char* path, char* text) noexcept;
