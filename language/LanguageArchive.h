#pragma once

#include "language/Archive.h"
#include "language/LanguageId.h"

/// Writes the three letters of the code, or three zero bytes for none.
void WriteLanguage(IArchive& archive, LanguageId language);

/// Reads three bytes and sets language to the row of that code, or none; throws IArchive::EndOfData when short.
void ReadLanguage(IArchive& archive, LanguageId& language);
