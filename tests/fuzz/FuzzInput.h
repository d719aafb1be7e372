#pragma once

// Turning a fuzzer's bytes into the texts the parsers read.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstdio>
#include <string>
#include <string_view>

/// Reads the bytes as little-endian 16-bit units, as Windows hands wide text to the module; an odd
/// last byte is dropped.
inline std::wstring WideFromUnits(const std::uint8_t* data, std::size_t size)
{
    std::wstring text;
    text.reserve(size / 2);
    for (std::size_t i = 0; i + 1 < size; i += 2)
        text += static_cast<wchar_t>(data[i] | (data[i + 1] << 8));
    return text;
}

/// Reads the bytes as 8-bit characters, each one unit: mark-up and URLs are mostly ASCII, and
/// this way the fuzzer reaches their grammar faster than through pairs of bytes.
inline std::wstring WideFromBytes(const std::uint8_t* data, std::size_t size)
{
    return std::wstring(data, data + size);
}

/// Splits the input at its first zero byte: a caller's two texts from one input.
inline std::pair<std::wstring, std::wstring> SplitAtZero(const std::uint8_t* data, std::size_t size)
{
    std::size_t zero = 0;
    while (zero < size && data[zero] != 0)
        ++zero;
    const std::size_t rest = zero < size ? zero + 1 : size;
    return {WideFromBytes(data, zero), WideFromBytes(data + rest, size - rest)};
}

/// Stops the run with the broken invariant's text; libFuzzer keeps the input as a crash.
#define FUZZ_CHECK(condition)                                                                                          \
    do                                                                                                                 \
    {                                                                                                                  \
        if (!(condition))                                                                                              \
        {                                                                                                              \
            std::fprintf(stderr, "invariant failed: %s (%s:%d)\n", #condition, __FILE__, __LINE__);                    \
            std::abort();                                                                                              \
        }                                                                                                              \
    } while (false)
