#pragma once

// The MD5 message digest (RFC 1321).

#include <cstddef>
#include <cstdint>

/// Running state of one digest.
struct MD5Context
{
    std::uint32_t state[4];     // A, B, C, D
    std::uint32_t bitCount[2];  // bits hashed so far, low word first
    std::uint8_t buffer[64];    // input not yet hashed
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
