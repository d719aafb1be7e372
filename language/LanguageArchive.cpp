/*
 * Moves a language through an archive as its three code bytes alone, so a row that shares its code
 * reads back as the code's first row.
 */
#include "language/LanguageArchive.h"

#include <cstring>

namespace
{
constexpr std::size_t kCodeLength = 3;
}

void WriteLanguage(IArchive& archive, LanguageId language)
{
    char bytes[kCodeLength] = {};
    std::memcpy(bytes, language.GetCode(), std::strlen(language.GetCode()));
    archive.Write(bytes, kCodeLength);
}

void ReadLanguage(IArchive& archive, LanguageId& language)
{
    char bytes[kCodeLength + 1] = {};
    ReadArchiveBytes(archive, bytes, kCodeLength);
    language = LanguageFromCode(bytes);
}
