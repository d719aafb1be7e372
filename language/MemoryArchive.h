#pragma once

#include "language/Archive.h"

#include <cstdint>

/// A loading archive over a block of memory that the caller keeps alive; it never reads past the block.
class MemoryArchive final : public IArchive
{
public:
    /// Reads from the size bytes at data.
    MemoryArchive(const void* data, std::uint32_t size);

    /// Gives false: this archive only loads.
    bool IsStoring() const override { return false; }

    /// Does nothing.
    void Write(const void* data, std::uint32_t size) override;

    /// Copies size bytes and advances; throws IArchive::EndOfData, reading nothing, when fewer are left.
    std::uint32_t Read(void* data, std::uint32_t size) override;

    /// Returns the number of bytes not read yet.
    std::uint32_t GetRemaining() const { return m_remaining; }

private:
    const unsigned char* m_readPos;
    std::uint32_t m_remaining;
};
