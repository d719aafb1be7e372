#pragma once

// Test helper: a storing archive, so that the reader can be fed what a writer produces.

#include "language/DictionaryArchive.h"

#include <cstdint>
#include <string>

/// A storing archive that appends to a byte string of its own.
class StoringArchive final : public IArchive {
public:
    /// Gives true: this archive only stores.
    bool IsStoring() const override { return true; }

    /// Appends size bytes.
    void Write(const void* data, std::uint32_t size) override
    {
        if (size != 0)
            m_bytes.append(static_cast<const char*>(data), size);
    }

    /// Reads nothing and gives 0.
    std::uint32_t Read(void*, std::uint32_t) override { return 0; }

    /// Returns the bytes written so far.
    const std::string& GetBytes() const { return m_bytes; }

private:
    std::string m_bytes;
};
