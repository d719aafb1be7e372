#pragma once

// The dictionary read in place: a resource's bytes are checked in one walk, which also notes where
// each entry's texts lie when every entry carries the same languages in the same order, so that
// selecting a language reads the texts of that language alone. The process's dictionary keeps its
// resources so until a caller asks for the whole model (GetMergedDictionary), which is then read
// from them.

#include "language/DictionaryArchive.h"
#include "language/LanguageId.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

/// One dictionary resource, read where it lies; the caller keeps the bytes alive.
class DictionaryBlock {
public:
    /// The entries with a text in one language, read one after the other in the data's order.
    class Texts {
    public:
        /// Sets source and text to the next such entry's source text and its first text in the
        /// language, as stored (up to a zero byte), and gives true; gives false after the last.
        bool Next(std::string_view& source, std::string_view& text);

    private:
        friend class DictionaryBlock;

        const DictionaryBlock* m_block = nullptr;
        const char* m_code = nullptr; // null: no entry has a text in the language
        std::uint32_t m_column = 0;
        std::uint32_t m_entry = 0;
        const unsigned char* m_at = nullptr;
        std::uint32_t m_left = 0;
    };

    /// Checks the size bytes at data as LoadDictionary reads them, copying no text; the entries read
    /// whole before a fault count. 1 when the data was read completely, 0 when it is malformed.
    int Scan(const void* data, std::uint32_t size);

    /// Checks the bytes as Scan does, keeping nothing: 1 when they would be read completely, else 0.
    static int Check(const void* data, std::uint32_t size);

    /// Tells whether each entry's source text sorts after the one before (unsigned bytes), so that
    /// no entry repeats another and reading in place gives what the whole model holds.
    bool IsOrdered() const { return m_ordered; }

    /// Tells whether an entry has a text in the language (by code); DefaultLanguage always, none never.
    bool HasLanguage(const LanguageId& language) const;

    /// Returns the entries' texts in the language (by code); the views point into the data.
    Texts TextsOf(const LanguageId& language) const;

    /// How much TextsOf gives at most: entries, and bytes of their source texts and texts together.
    struct Size {
        std::size_t entries = 0;
        std::size_t bytes = 0;
    };

    /// Returns at most how many entries and bytes TextsOf gives for the language.
    Size SizeOf(const LanguageId& language) const;

private:
    int Read(const void* data, std::uint32_t size, bool index);
    int Fail();
    void DropIndex();
    bool FindColumn(const char* code, std::uint32_t& column) const;
    std::string_view TextAt(std::uint32_t offset) const;

    const unsigned char* m_entries = nullptr;
    std::uint32_t m_size = 0;
    std::uint32_t m_entryCount = 0;
    bool m_ordered = true;
    // While every entry carries the same codes in the same order: those codes (three bytes each),
    // for each entry where its source text and each of its texts start, and each column's bytes.
    bool m_indexed = false;
    std::vector<std::uint32_t> m_codes;
    std::vector<std::uint32_t> m_offsets;
    std::vector<std::uint64_t> m_bytes;
};

/// The process's dictionary: what LoadDictionary(module, id) has given it.
class ProcessDictionary {
public:
    /// Adds the size bytes at data, as LoadDictionary does; borrowed bytes must stay for the process's
    /// life (the module's own resources), others are copied. 1 when read completely, 0 when malformed.
    int Load(const void* data, std::uint32_t size, bool borrowed);

    /// Returns the one resource to read in place, or null once the whole model is in use or when
    /// it could differ from the model (more resources than one, an unordered one).
    const DictionaryBlock* GetSingleBlock() const;

    /// Returns the whole model, read first from the resources held so far.
    MergedDictionary& GetMerged();

    /// Tells whether the dictionary has the language, as MergedDictionary::HasLanguage.
    bool HasLanguage(const LanguageId& language);

private:
    struct Pending {
        const void* data;
        std::uint32_t size;
    };

    MergedDictionary m_merged;
    bool m_mergedInUse = false;
    std::vector<Pending> m_pending;
    std::vector<std::unique_ptr<unsigned char[]>> m_copies;
    DictionaryBlock m_first;
    std::size_t m_loads = 0;
};

/// Returns the process's dictionary; use it only under the module language lock.
ProcessDictionary& GetProcessDictionary();
