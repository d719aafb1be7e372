/*
 * Serves reads from a memory block by moving a pointer forward while counting down the bytes left.
 */
#include "language/MemoryArchive.h"

#include <cstring>

MemoryArchive::MemoryArchive(const void* data, std::uint32_t size)
    : m_readPos(static_cast<const unsigned char*>(data)), m_remaining(data != nullptr ? size : 0)
{
}

void MemoryArchive::Write(const void*, std::uint32_t)
{
}

std::uint32_t MemoryArchive::Read(void* data, std::uint32_t size)
{
    if (size > m_remaining)
        throw IArchive::EndOfData;
    // An empty read may come with null pointers, which memcpy does not allow.
    if (size != 0)
        std::memcpy(data, m_readPos, size);
    m_readPos += size;
    m_remaining -= size;
    return size;
}
