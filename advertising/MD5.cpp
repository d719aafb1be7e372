#include "advertising/MD5.h"

#include "framework/UniqueAny.h"

#include <cstdint>
#include <cstdio>
#include <cstring>

namespace {
constexpr std::uint32_t RotateLeft(std::uint32_t x, unsigned n) noexcept
{
    return (x << n) | (x >> (32 - n));
}

constexpr std::uint32_t F(std::uint32_t x, std::uint32_t y, std::uint32_t z) noexcept
{
    return (x & y) | (~x & z);
}
constexpr std::uint32_t G(std::uint32_t x, std::uint32_t y, std::uint32_t z) noexcept
{
    return (x & z) | (y & ~z);
}
constexpr std::uint32_t H(std::uint32_t x, std::uint32_t y, std::uint32_t z) noexcept
{
    return x ^ y ^ z;
}
constexpr std::uint32_t I(std::uint32_t x, std::uint32_t y, std::uint32_t z) noexcept
{
    return y ^ (x | ~z);
}

// Per step: the sine constant, the shift and the message word, as RFC 1321 lists them.
constexpr std::uint32_t kSine[64] = {
    0xd76aa478, 0xe8c7b756, 0x242070db, 0xc1bdceee, 0xf57c0faf, 0x4787c62a, 0xa8304613, 0xfd469501,
    0x698098d8, 0x8b44f7af, 0xffff5bb1, 0x895cd7be, 0x6b901122, 0xfd987193, 0xa679438e, 0x49b40821,
    0xf61e2562, 0xc040b340, 0x265e5a51, 0xe9b6c7aa, 0xd62f105d, 0x02441453, 0xd8a1e681, 0xe7d3fbc8,
    0x21e1cde6, 0xc33707d6, 0xf4d50d87, 0x455a14ed, 0xa9e3e905, 0xfcefa3f8, 0x676f02d9, 0x8d2a4c8a,
    0xfffa3942, 0x8771f681, 0x6d9d6122, 0xfde5380c, 0xa4beea44, 0x4bdecfa9, 0xf6bb4b60, 0xbebfbc70,
    0x289b7ec6, 0xeaa127fa, 0xd4ef3085, 0x04881d05, 0xd9d4d039, 0xe6db99e5, 0x1fa27cf8, 0xc4ac5665,
    0xf4292244, 0x432aff97, 0xab9423a7, 0xfc93a039, 0x655b59c3, 0x8f0ccc92, 0xffeff47d, 0x85845dd1,
    0x6fa87e4f, 0xfe2ce6e0, 0xa3014314, 0x4e0811a1, 0xf7537e82, 0xbd3af235, 0x2ad7d2bb, 0xeb86d391,
};
constexpr unsigned kShift[4][4] = {{7, 12, 17, 22}, {5, 9, 14, 20}, {4, 11, 16, 23}, {6, 10, 15, 21}};

void Encode(std::uint8_t* output, const std::uint32_t* input, std::size_t words) noexcept
{
    for (std::size_t i = 0; i < words; ++i)
        for (unsigned b = 0; b < 4; ++b)
            output[i * 4 + b] = static_cast<std::uint8_t>(input[i] >> (8 * b));
}
} // namespace

void MD5Init(MD5Context* context) noexcept
{
    context->state[0] = 0x67452301;
    context->state[1] = 0xefcdab89;
    context->state[2] = 0x98badcfe;
    context->state[3] = 0x10325476;
    context->bitCount[0] = context->bitCount[1] = 0;
    std::memset(context->buffer, 0, sizeof context->buffer);
}

void MD5Transform(std::uint32_t state[4], const std::uint8_t block[64]) noexcept
{
    std::uint32_t x[16];
    for (unsigned i = 0; i < 16; ++i)
        x[i] = static_cast<std::uint32_t>(block[i * 4]) | static_cast<std::uint32_t>(block[i * 4 + 1]) << 8 |
               static_cast<std::uint32_t>(block[i * 4 + 2]) << 16 | static_cast<std::uint32_t>(block[i * 4 + 3]) << 24;

    std::uint32_t a = state[0], b = state[1], c = state[2], d = state[3];
    for (unsigned step = 0; step < 64; ++step)
    {
        const unsigned round = step / 16;
        std::uint32_t mixed = 0;
        unsigned word = 0;
        switch (round)
        {
        case 0:
            mixed = F(b, c, d);
            word = step;
            break;
        case 1:
            mixed = G(b, c, d);
            word = (5 * step + 1) % 16;
            break;
        case 2:
            mixed = H(b, c, d);
            word = (3 * step + 5) % 16;
            break;
        default:
            mixed = I(b, c, d);
            word = (7 * step) % 16;
            break;
        }
        const std::uint32_t next = b + RotateLeft(a + mixed + x[word] + kSine[step], kShift[round][step % 4]);
        a = d;
        d = c;
        c = b;
        b = next;
    }
    state[0] += a;
    state[1] += b;
    state[2] += c;
    state[3] += d;
}

void MD5Update(MD5Context* context, const void* input, std::size_t length) noexcept
{
    if (input == nullptr || length == 0)
        return;
    const auto* bytes = static_cast<const std::uint8_t*>(input);
    std::size_t index = (context->bitCount[0] >> 3) & 0x3F;

    // The 64-bit bit count wraps as the standard asks (the length modulo 2^64).
    const std::uint64_t bits = (static_cast<std::uint64_t>(context->bitCount[1]) << 32 | context->bitCount[0]) +
                               static_cast<std::uint64_t>(length) * 8;
    context->bitCount[0] = static_cast<std::uint32_t>(bits);
    context->bitCount[1] = static_cast<std::uint32_t>(bits >> 32);

    std::size_t used = 0;
    const std::size_t room = 64 - index;
    if (length >= room)
    {
        std::memcpy(context->buffer + index, bytes, room);
        MD5Transform(context->state, context->buffer);
        for (used = room; used + 63 < length; used += 64)
            MD5Transform(context->state, bytes + used);
        index = 0;
    }
    std::memcpy(context->buffer + index, bytes + used, length - used);
}

void MD5Final(std::uint8_t digest[kMD5DigestSize], MD5Context* context) noexcept
{
    std::uint8_t lengthBytes[8];
    Encode(lengthBytes, context->bitCount, 2);

    static constexpr std::uint8_t kPadding[64] = {0x80};
    const std::size_t index = (context->bitCount[0] >> 3) & 0x3F;
    const std::size_t padLength = index < 56 ? 56 - index : 120 - index;
    MD5Update(context, kPadding, padLength);
    MD5Update(context, lengthBytes, sizeof lengthBytes);

    Encode(digest, context->state, 4);
    std::memset(context, 0, sizeof *context);
}

std::wstring BytesToHexString(std::wstring_view text)
{
    std::wstring hex;
    hex.reserve(text.size() * 2);
    for (const wchar_t ch : text)
        AppendHexByte(hex, static_cast<std::uint8_t>(ch & 0xFF), true);
    return hex;
}

namespace {
// Block size of the file reads.
constexpr std::size_t kFileBlockSize = 16384;

void WriteDigestText(MD5Context* context, char* text) noexcept
{
    std::uint8_t digest[kMD5DigestSize];
    MD5Final(digest, context);
    for (std::size_t i = 0; i < kMD5DigestSize; ++i)
        WriteHexByte(text + i * 2, digest[i], false);
    text[kMD5DigestSize * 2] = '\0';
}
} // namespace

void MD5Hex(const void* bytes, std::size_t length, char* text) noexcept
{
    if (bytes == nullptr || text == nullptr)
        return;
    MD5Context context;
    MD5Init(&context);
    MD5Update(&context, bytes, length);
    WriteDigestText(&context, text);
}

void MD5FileHex(const char* path, char* text) noexcept
{
    if (path == nullptr || text == nullptr)
        return;
    const framework::UniqueFile file(std::fopen(path, "rb"));
    if (!file)
        return;
    MD5Context context;
    MD5Init(&context);
    std::uint8_t block[kFileBlockSize];
    std::size_t got = 0;
    while ((got = std::fread(block, 1, sizeof block, file.get())) != 0)
        MD5Update(&context, block, got);
    // A read that broke off would give the digest of part of the file.
    if (std::ferror(file.get()))
        return;
    WriteDigestText(&context, text);
}
