/*
 * Stores and loads the translation dictionary and answers which languages it covers. Loading
 * checks the signature and then lets the entry table read itself, while LoadDictionary turns
 * archive exceptions into a 0 result. One dictionary is shared by the whole process.
 */
#include "language/MergedDictionary.h"

#include "language/ArchiveFields.h"
#include "language/MemoryArchive.h"

#include <string>

void MergedDictionary::Serialize(IArchive& archive)
{
    if (archive.IsStoring())
    {
        WriteArchiveString(archive, std::string(kSignature).c_str());
        WriteArchiveUInt32(archive, kVersion);
        m_entries.Serialize(archive);
        return;
    }
    std::string signature;
    ReadArchiveString(archive, signature);
    // Still has to be read, since the entries start right after it.
    ReadArchiveUInt32(archive); // the version is not examined
    if (signature != kSignature)
        throw IArchive::BadSignature;
    m_entries.Serialize(archive);
}

bool MergedDictionary::HasLanguage(const LanguageId& language) const
{
    if (language == DefaultLanguage)
        return true;
    // Texts under an unknown code are filed under none; they make no language.
    if (!language.IsValid())
        return false;
    // Searches entry by entry, so an absent language costs a pass over the whole table.
    for (const auto& entry : m_entries.GetEntries())
    {
        if (entry.second.Find(language) != nullptr)
            return true;
    }
    return false;
}

int LoadDictionary(MergedDictionary& dictionary, const void* data, std::uint32_t size)
{
    MemoryArchive archive(data, size);
    try
    {
        dictionary.Serialize(archive);
    }
    catch (IArchive::EXCEPTION)
    {
        // Only archive errors end here; other exceptions, such as a failed allocation, reach the
        // caller.
        return 0;
    }
    return 1;
}

MergedDictionary& GetMergedDictionary()
{
    // Constructed on the first call.
    static MergedDictionary dictionary;
    return dictionary;
}

int IsLanguageInDictionary(LanguageId language)
{
    return GetMergedDictionary().HasLanguage(language) ? 1 : 0;
}
