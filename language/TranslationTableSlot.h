#pragma once

#include "language/TranslationTable.h"

#include <atomic>
#include <memory>

/// Holds the table that lookups use. A rebuild makes a new table aside and swaps it in whole, so a
/// reader on another thread sees the old table or the new one, never one half built.
class TranslationTableSlot
{
public:
    /// Starts with an empty table of no language.
    explicit TranslationTableSlot(std::uint32_t systemCodePage = 0);

    TranslationTableSlot(const TranslationTableSlot&) = delete;
    TranslationTableSlot& operator=(const TranslationTableSlot&) = delete;

    /// Returns the current table (never null); it stays valid for as long as the caller holds it.
    std::shared_ptr<const TranslationTable> Get() const { return m_table.load(); }

    /// Makes table the current one; a null table is ignored.
    void Replace(std::shared_ptr<const TranslationTable> table);

private:
    std::atomic<std::shared_ptr<const TranslationTable>> m_table;
};
