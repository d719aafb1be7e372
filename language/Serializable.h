#pragma once

#include "language/Archive.h"

/// An object that writes or reads its fields in a fixed order, as the archive's direction says.
class ISerializable
{
public:
    virtual ~ISerializable() = default;

    /// Stores the fields into a storing archive, or loads them from a loading one.
    virtual void Serialize(IArchive& archive) = 0;

protected:
    ISerializable() = default;
    ISerializable(const ISerializable&) = default;
    ISerializable& operator=(const ISerializable&) = default;
};
