#include "language/TranslationTableSlot.h"

#include <utility>

TranslationTableSlot::TranslationTableSlot(std::uint32_t systemCodePage)
    : m_table(std::make_shared<const TranslationTable>(systemCodePage))
{
}

void TranslationTableSlot::Replace(std::shared_ptr<const TranslationTable> table)
{
    if (table != nullptr)
        m_table.store(std::move(table));
}
