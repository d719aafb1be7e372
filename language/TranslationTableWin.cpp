#include "language/TranslationTableWin.h"

#include "framework/ModuleState.h"
#include "language/DictionaryArchive.h"
#include "language/DictionaryBlock.h"
#include "language/LanguageIdWin.h"
#include "language/TranslationTable.h"

#include <windows.h>
#include <utility>

namespace {
int ConvertWithPlatform(std::uint32_t codePage, const char* text, int length, wchar_t* wide, int wideLength)
{
    return ::MultiByteToWideChar(codePage, 0, text, length, wide, wideLength);
}

std::uint32_t CodePageOf(LanguageId language)
{
    return GetAnsiCodePage(language);
}

const TextConversion& PlatformConversion()
{
    static constexpr TextConversion conversion{CodePageOf, ConvertWithPlatform};
    return conversion;
}

TranslationTableSlot& ProcessTable()
{
    static TranslationTableSlot slot(ReadSystemAnsiCodePage());
    return slot;
}
} // namespace

std::shared_ptr<const TranslationTable> GetTranslationTable()
{
    return ProcessTable().Get();
}

int SelectTranslationLanguage(LanguageId language)
{
    if (const DictionaryBlock* block = GetProcessDictionary().GetSingleBlock())
        return SelectTranslationLanguage(ProcessTable(), *block, language, PlatformConversion());
    return SelectTranslationLanguage(ProcessTable(), GetMergedDictionary(), language, PlatformConversion());
}

bool BuildTranslationTable(const MergedDictionary& dictionary, const LanguageId& language, TranslationTable& table)
{
    return BuildTranslationTable(dictionary, language, table, PlatformConversion());
}

std::wstring ToWideString(CodePageText text)
{
    return ToWideString(std::move(text), ConvertWithPlatform);
}

std::uint32_t ReadSystemAnsiCodePage()
{
    return GetLocaleAnsiCodePage(LOCALE_SYSTEM_DEFAULT);
}

int LoadDictionary(HMODULE module, UINT resourceId)
{
    const HRSRC found = ::FindResourceW(module, MAKEINTRESOURCEW(resourceId & 0xFFFF), kDictionaryResourceType);
    if (found == nullptr)
        return 0;
    // A loaded resource belongs to its module and needs no freeing.
    const HGLOBAL loaded = ::LoadResource(module, found);
    if (loaded == nullptr)
        return 0;
    const void* data = ::LockResource(loaded);
    if (data == nullptr)
        return 0;
    // The reader is bounded by the size the platform reports, never by a count from the data. The
    // module's own resources stay mapped while its code runs and are read in place; another
    // module's are copied, since it may be freed.
    return GetProcessDictionary().Load(data, ::SizeofResource(module, found), module == framework::GetCodeModule());
}
