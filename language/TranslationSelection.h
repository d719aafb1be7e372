#pragma once

#include "language/CodePageText.h"
#include "language/LanguageId.h"
#include "language/MergedDictionary.h"
#include "language/TranslationTable.h"
#include "language/TranslationTableSlot.h"

#include <cstdint>

/// What the platform gives for building a table: a language's ANSI code page (0 when it has none)
/// and the narrow-to-wide conversion.
struct TextConversion
{
    std::uint32_t (*codePageOf)(LanguageId language) = nullptr;
    MultiByteToWideFunction convert = nullptr;
};

/// Empties the table and fills it with the dictionary's translations into the language (sources read
/// in code page 1252, texts in the language's code page); true when an entry has a text in the language.
bool BuildTranslationTable(const MergedDictionary& dictionary, const LanguageId& language, TranslationTable& table,
                           const TextConversion& conversion);

/// Makes the slot's table that of the language: English (ENG, ENU) gives an empty table and 1; another
/// language a table built aside and swapped in, and 1, or 0 when the dictionary lacks it, leaving the
/// current table in force.
int SelectTranslationLanguage(TranslationTableSlot& slot, const MergedDictionary& dictionary, LanguageId language,
                              const TextConversion& conversion);
