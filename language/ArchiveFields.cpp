#include "language/ArchiveFields.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <stdexcept>
#include <utility>

namespace
{
// A length from the data is not trusted: the text grows only as its bytes are really read, so a
// false length costs at most one chunk before the read past the end stops it.
constexpr std::uint32_t kReadChunk = 4096;
} // namespace

void WriteArchiveUInt32(IArchive& archive, std::uint32_t value)
{
    const unsigned char bytes[4] = {
        static_cast<unsigned char>(value),
        static_cast<unsigned char>(value >> 8),
        static_cast<unsigned char>(value >> 16),
        static_cast<unsigned char>(value >> 24),
    };
    archive.Write(bytes, sizeof bytes);
}

std::uint32_t ReadArchiveUInt32(IArchive& archive)
{
    unsigned char bytes[4] = {};
    ReadArchiveBytes(archive, bytes, sizeof bytes);
    return static_cast<std::uint32_t>(bytes[0]) | static_cast<std::uint32_t>(bytes[1]) << 8 |
           static_cast<std::uint32_t>(bytes[2]) << 16 | static_cast<std::uint32_t>(bytes[3]) << 24;
}

void WriteArchiveString(IArchive& archive, const char* text)
{
    const std::size_t length = text != nullptr ? std::strlen(text) : 0;
    if (length > UINT32_MAX)
        throw std::length_error("text too long for an archive");
    WriteArchiveUInt32(archive, static_cast<std::uint32_t>(length));
    archive.Write(text, static_cast<std::uint32_t>(length));
}

void ReadArchiveString(IArchive& archive, std::string& text)
{
    std::uint32_t left = ReadArchiveUInt32(archive);
    std::string buffer;
    try
    {
        while (left > 0)
        {
            const std::uint32_t chunk = std::min(left, kReadChunk);
            const std::size_t filled = buffer.size();
            buffer.resize(filled + chunk);
            ReadArchiveBytes(archive, buffer.data() + filled, chunk);
            left -= chunk;
        }
    }
    catch (const std::bad_alloc&)
    {
        throw IArchive::NoMemory;
    }
    catch (const std::length_error&)
    {
        throw IArchive::NoMemory;
    }
    buffer.resize(std::strlen(buffer.c_str()));
    text = std::move(buffer);
}
