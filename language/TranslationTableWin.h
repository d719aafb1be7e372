#pragma once

// The process's translation table and dictionary on Windows: the dictionary resource is loaded into
// the process's dictionary, and a language's table is built from it.

#include "language/DictionaryArchive.h"
#include "language/LanguageId.h"
#include "language/TranslationTable.h"

#include <windows.h>
#include <cstdint>
#include <memory>
#include <string>

/// Returns the process's translation table (never null); hold it for the length of a lookup.
std::shared_ptr<const TranslationTable> GetTranslationTable();

/// Makes the process's table that of the language from the process's dictionary; 1 when the language
/// can be used, 0 (the current table staying in force) when not. Call under the module language lock.
int SelectTranslationLanguage(LanguageId language);

/// Empties the table and fills it with the dictionary's translations into the language, converted with the
/// platform's code pages; true when an entry has a text in the language.
bool BuildTranslationTable(const MergedDictionary& dictionary, const LanguageId& language, TranslationTable& table);

/// Converts a code-page text with MultiByteToWideChar; a failed conversion gives the empty text.
std::wstring ToWideString(CodePageText text);

/// Returns the ANSI code page of the system's default locale, 0 when it cannot be read.
std::uint32_t ReadSystemAnsiCodePage();

/// The resource type of the translation dictionary.
inline constexpr const wchar_t* kDictionaryResourceType = L"Dictionary";

/// Reads the module's "Dictionary" resource with this 16-bit identifier into the process's dictionary;
/// 1 when it was read completely, 0 when it is missing or malformed (a missing one changes nothing).
int LoadDictionary(HMODULE module, UINT resourceId);
