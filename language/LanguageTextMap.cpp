/*
 * Keeps one text per language in a sorted map and moves it to and from an archive as a count
 * followed by language and text pairs; loading goes through Add, so both ways of filling the map
 * share its rule on duplicates.
 */
#include "language/LanguageTextMap.h"

#include "language/ArchiveFields.h"
#include "language/LanguageArchive.h"

#include <utility>

void LanguageTextMap::Serialize(IArchive& archive)
{
    if (archive.IsStoring())
    {
        WriteArchiveUInt32(archive, static_cast<std::uint32_t>(m_texts.size()));
        for (const auto& [language, text] : m_texts)
        {
            WriteLanguage(archive, language);
            WriteArchiveString(archive, text.c_str());
        }
        return;
    }
    // Each pair takes at least seven bytes, so a false count runs into the end of the data.
    for (std::uint32_t count = ReadArchiveUInt32(archive); count > 0; --count)
    {
        LanguageId language;
        ReadLanguage(archive, language);
        std::string text;
        ReadArchiveString(archive, text);
        // The map is not cleared before loading, so texts already present win over loaded ones.
        Add(language, std::move(text));
    }
}

bool LanguageTextMap::Add(LanguageId language, std::string text)
{
    return m_texts.try_emplace(language, std::move(text)).second;
}

const std::string* LanguageTextMap::Find(const LanguageId& language) const
{
    const auto found = m_texts.find(language);
    // Map elements stay in place, so the pointer survives later additions.
    return found != m_texts.end() ? &found->second : nullptr;
}
