#pragma once

#include <cstdint>

/// A sequential byte store that dictionary data is written to or read from.
class IArchive
{
public:
    /// What a failed read throws, by value.
    enum EXCEPTION : int
    {
        NoMemory = 0,     // the memory for a string could not be had
        BadSignature = 1, // the dictionary does not start with its signature
        EndOfData = 2,    // a read would go past the end of the data
    };

    virtual ~IArchive() = 0;

    /// Tells whether the archive writes (true) or reads (false).
    virtual bool IsStoring() const = 0;

    /// Appends size bytes; a loading archive ignores it.
    virtual void Write(const void* data, std::uint32_t size) = 0;

    /// Fills size bytes and returns how many it read; throws EndOfData rather than read past the end.
    virtual std::uint32_t Read(void* data, std::uint32_t size) = 0;
};

inline IArchive::~IArchive() = default;

/// Reads exactly size bytes; throws IArchive::EndOfData when the archive gives fewer.
inline void ReadArchiveBytes(IArchive& archive, void* data, std::uint32_t size)
{
    if (archive.Read(data, size) != size)
        throw IArchive::EndOfData;
}
