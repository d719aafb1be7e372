#pragma once

#include "language/Archive.h"

#include <cstdint>
#include <string>

/// A storing archive that appends to a byte string of its own.
class StoringArchive final : public IArchive
{
public:
    /// Gives true: this archive only stores.
    bool IsStoring() const override { return true; }

    /// Appends size bytes.
    void Write(const void* data, std::uint32_t size) override;

    /// Reads nothing and gives 0.
    std::uint32_t Read(void* data, std::uint32_t size) override;

    /// Returns the bytes written so far.
    const std::string& GetBytes() const { return m_bytes; }

private:
    std::string m_bytes;
};
