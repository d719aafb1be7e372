#pragma once

// The dictionary archive: the byte archives, their field readers and writers, and the translation
// dictionary that is read from them (entries of English texts with each language's translations).

#include "language/LanguageId.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

/// A sequential byte store that dictionary data is written to or read from.
class IArchive {
public:
    /// What a failed read throws, by value.
    enum EXCEPTION : int {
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

/// An object that writes or reads its fields in a fixed order, as the archive's direction says.
class ISerializable {
public:
    virtual ~ISerializable() = default;

    /// Stores the fields into a storing archive, or loads them from a loading one.
    virtual void Serialize(IArchive& archive) = 0;

protected:
    ISerializable() = default;
    ISerializable(const ISerializable&) = default;
    ISerializable& operator=(const ISerializable&) = default;
};

/// Writes a 32-bit unsigned integer as four little-endian bytes.
void WriteArchiveUInt32(IArchive& archive, std::uint32_t value);

/// Reads four little-endian bytes as a 32-bit unsigned integer.
std::uint32_t ReadArchiveUInt32(IArchive& archive);

/// Writes the text's byte length (up to its terminator) as four bytes, then the bytes without the terminator.
void WriteArchiveString(IArchive& archive, const char* text);

/// Reads a four-byte length and that many bytes; the text ends at a zero byte among them.
/// Throws IArchive::NoMemory when the memory cannot be had, IArchive::EndOfData when the data is short.
void ReadArchiveString(IArchive& archive, std::string& text);

/// A loading archive over a block of memory that the caller keeps alive; it never reads past the block.
class MemoryArchive final : public IArchive {
public:
    /// Reads from the size bytes at data.
    MemoryArchive(const void* data, std::uint32_t size);

    /// Gives false: this archive only loads.
    bool IsStoring() const override { return false; }

    /// Does nothing.
    void Write(const void* data, std::uint32_t size) override;

    /// Copies size bytes and advances; throws IArchive::EndOfData, reading nothing, when fewer are left.
    std::uint32_t Read(void* data, std::uint32_t size) override;

    /// Returns the number of bytes not read yet.
    std::uint32_t GetRemaining() const { return m_remaining; }

private:
    const unsigned char* m_readPos;
    std::uint32_t m_remaining;
};

/// Writes the three letters of the code, or three zero bytes for none.
void WriteLanguage(IArchive& archive, LanguageId language);

/// Reads three bytes and sets language to the row of that code, or none; throws IArchive::EndOfData when short.
void ReadLanguage(IArchive& archive, LanguageId& language);

/// The translations of one source text: a language's text as stored, in that language's code page.
class LanguageTextMap final : public ISerializable {
public:
    using Map = std::map<LanguageId, std::string>;

    /// Stores the count and each pair in order, or loads pairs, keeping the first text of a language.
    void Serialize(IArchive& archive) override;

    /// Adds a text unless the language (by code) already has one; tells whether it was added.
    bool Add(LanguageId language, std::string text);

    /// Returns the text of the language (by code), or null when it has none.
    const std::string* Find(const LanguageId& language) const;

    /// Returns the number of languages.
    std::size_t GetCount() const { return m_texts.size(); }

    /// Returns the pairs in code order.
    const Map& GetTexts() const { return m_texts; }

private:
    Map m_texts;
};

/// The dictionary's entries: each English source text (code page 1252) with its translations,
/// in ascending unsigned byte order of the source texts.
class DictionaryEntryTable final : public ISerializable {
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

/// The translation dictionary: every English UI text of the module with its translations.
class MergedDictionary final : public ISerializable {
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
