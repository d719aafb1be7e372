/*
 * Stores and loads a map from source texts to their translations, as a count followed by that many
 * pairs of source text and translation map. Loading adds to the entries already held and goes
 * through Add, so the first entry of a source text wins.
 */
#include "language/DictionaryEntryTable.h"

#include "language/ArchiveFields.h"

#include <utility>

void DictionaryEntryTable::Serialize(IArchive& archive)
{
    if (archive.IsStoring())
    {
        WriteArchiveUInt32(archive, static_cast<std::uint32_t>(m_entries.size()));
        for (auto& [source, texts] : m_entries)
        {
            WriteArchiveString(archive, source.c_str());
            texts.Serialize(archive);
        }
        return;
    }
    // An entry is added only once it has been read whole; a failure drops the one being read.
    for (std::uint32_t count = ReadArchiveUInt32(archive); count > 0; --count)
    {
        std::string source;
        ReadArchiveString(archive, source);
        LanguageTextMap texts;
        texts.Serialize(archive);
        Add(std::move(source), std::move(texts));
    }
}

bool DictionaryEntryTable::Add(std::string source, LanguageTextMap texts)
{
    // try_emplace leaves an entry that is already present untouched, and second tells whether the
    // insertion took place.
    return m_entries.try_emplace(std::move(source), std::move(texts)).second;
}

const LanguageTextMap* DictionaryEntryTable::Find(const std::string& source) const
{
    const auto found = m_entries.find(source);
    return found != m_entries.end() ? &found->second : nullptr;
}
