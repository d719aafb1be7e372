#pragma once

#include <cstddef>
#include <stdexcept>

/// Thrown by an archive that cannot give the bytes asked for.
class ArchiveException : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

/// A sequential byte store that languages and dictionary data are written to and read from.
class IArchive
{
public:
    virtual ~IArchive() = 0;

    /// Appends size bytes.
    virtual void Write(const void* data, std::size_t size) = 0;

    /// Fills size bytes, or throws ArchiveException when fewer are left.
    virtual void Read(void* data, std::size_t size) = 0;
};

inline IArchive::~IArchive() = default;
