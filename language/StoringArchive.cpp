/*
 * Appends written bytes to one string in call order; reading yields nothing.
 */
#include "language/StoringArchive.h"

void StoringArchive::Write(const void* data, std::uint32_t size)
{
    if (size != 0)
        m_bytes.append(static_cast<const char*>(data), size);
}

std::uint32_t StoringArchive::Read(void*, std::uint32_t)
{
    return 0;
}
