#pragma once

// The RC4 stream cipher over 16-bit units: only the low 8 bits of each unit are enciphered.

#include <cstddef>
#include <cstdint>

/// Enciphers (or, applied again, deciphers) count units of data in place with a key of keyLength
/// units, of which only the low 8 bits count. An empty key or no data changes nothing.
template <class Unit>
void RC4Crypt16Units(Unit* data, std::size_t count, const Unit* key, std::size_t keyLength) noexcept
{
    static_assert(sizeof(Unit) >= 2, "units of at least 16 bits");
    if (data == nullptr || count == 0 || key == nullptr || keyLength == 0)
        return;
    std::uint8_t s[256];
    for (unsigned i = 0; i < 256; ++i)
        s[i] = static_cast<std::uint8_t>(i);
    std::uint8_t j = 0;
    for (unsigned i = 0; i < 256; ++i)
    {
        j = static_cast<std::uint8_t>(j + s[i] + static_cast<std::uint8_t>(key[i % keyLength]));
        const std::uint8_t t = s[i];
        s[i] = s[j];
        s[j] = t;
    }
    std::uint8_t i = 0;
    j = 0;
    for (std::size_t n = 0; n < count; ++n)
    {
        i = static_cast<std::uint8_t>(i + 1);
        j = static_cast<std::uint8_t>(j + s[i]);
        const std::uint8_t t = s[i];
        s[i] = s[j];
        s[j] = t;
        const std::uint8_t pad = s[static_cast<std::uint8_t>(s[i] + s[j])];
        data[n] = static_cast<Unit>(data[n] ^ static_cast<Unit>(pad));
    }
}
