#pragma once

#include "language/LanguageTextMap.h"
#include "language/Serializable.h"

#include <cstddef>
#include <map>
#include <string>

/// The dictionary's entries: each English source text (code page 1252) with its translations,
/// in ascending unsigned byte order of the source texts.
class DictionaryEntryTable final : public ISerializable
{
public:
    using Map = std::map<std::string, LanguageTextMap>;

    /// Stores the count and each entry in order, or loads entries, keeping the first of a source text.
    void Serialize(IArchive& archive) override;

    /// Adds an entry unless its source text is present; tells whether it was added.
    bool Add(std::string source, LanguageTextMap texts);

    /// Returns the translations of a source text, or null when it has no entry.
    const LanguageTextMap* Find(const std::string& source) const;

    /// Returns the number of entries.
    std::size_t GetCount() const { return m_entries.size(); }

    /// Returns the entries in byte order of their source texts.
    const Map& GetEntries() const { return m_entries; }

private:
    Map m_entries;
};
