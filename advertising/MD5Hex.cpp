#include "advertising/MD5Hex.h"

#include "advertising/HexText.h"
#include "advertising/MD5.h"

#include <cstdint>
#include <cstdio>
#include <memory>

namespace
{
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

struct FileCloser
{
    void operator()(std::FILE* file) const noexcept { std::fclose(file); }
};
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
    const std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path, "rb"));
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
