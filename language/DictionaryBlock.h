#pragma once

// The dictionary read in place: a resource's bytes are checked once and then walked for the one
// language in use, skipping every other language's texts by their lengths, so that selecting a
// language costs the texts of that language alone. The process's dictionary keeps its resources
// so until a caller asks for the whole model (GetMergedDictionary), which is then read from them.

#include "language/DictionaryArchive.h"
#include "language/LanguageId.h"

#include <cstdint>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

/// One dictionary resource, read where it lies; the caller keeps the bytes alive.
class DictionaryBlock {
public:
    using Text = std::pair<std::string_view, std::string_view>;

    /// Checks the size bytes at data as LoadDictionary reads them, copying no text; the entries read
    /// whole before a fault count. 1 when the data was read completely, 0 when it is malformed.
    int Scan(const void* data, std::uint32_t size);

    /// Tells whether each entry's source text sorts after the one before (unsigned bytes), so that
    /// no entry repeats another and reading in place gives what the whole model holds.
    bool IsOrdered() const { return m_ordered; }

    /// Tells whether an entry has a text in the language (by code); DefaultLanguage always, none never.
    bool HasLanguage(const LanguageId& language) const;

    /// Returns each entry's source text with its first text in the language (by code), in the
    /// data's order, as stored (up to a zero byte); the views point into the data.
    std::vector<Text> TextsOf(const LanguageId& language) const;

private:
    // Calls found(source, text) for the entries with a text in the language until it gives false.
    template <class Found>
    void VisitTexts(const LanguageId& language, Found found) const;

    const unsigned char* m_entries = nullptr;
    std::uint32_t m_size = 0;
    std::uint32_t m_entryCount = 0;
    bool m_ordered = true;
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
