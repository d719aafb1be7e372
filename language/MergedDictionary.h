#pragma once

#include "language/DictionaryEntryTable.h"
#include "language/LanguageId.h"
#include "language/Serializable.h"

#include <cstdint>
#include <string_view>

/// The translation dictionary: every English UI text of the module with its translations.
class MergedDictionary final : public ISerializable
{
public:
    /// The text at the head of every dictionary.
    static constexpr std::string_view kSignature = "Polyverbalist merged dictionary file";

    /// The version a storing archive writes; any version is read.
    static constexpr std::uint32_t kVersion = 0x01000000;

    /// Stores signature, version and entries, or loads them into the entries already held;
    /// throws IArchive::BadSignature when the data does not start with the signature.
    void Serialize(IArchive& archive) override;

    /// Tells whether the language has a text in at least one entry; DefaultLanguage always, none never.
    bool HasLanguage(const LanguageId& language) const;

    /// Returns the entries.
    const DictionaryEntryTable& GetEntries() const { return m_entries; }

    /// Returns the entries for filling.
    DictionaryEntryTable& GetEntries() { return m_entries; }

private:
    DictionaryEntryTable m_entries;
};

/// Reads a dictionary resource of size bytes into the dictionary, keeping what it holds already;
/// 1 when it was read completely, 0 when it is malformed (what was read before the fault stays).
int LoadDictionary(MergedDictionary& dictionary, const void* data, std::uint32_t size);

/// Returns the process's dictionary, empty until a load fills it; change it only under the module language lock.
MergedDictionary& GetMergedDictionary();

/// Tells (1 or 0) whether the process's dictionary has the language, as MergedDictionary::HasLanguage.
int IsLanguageInDictionary(LanguageId language);
