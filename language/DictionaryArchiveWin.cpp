#include "language/DictionaryArchiveWin.h"

#include "language/DictionaryArchive.h"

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
    // The reader is bounded by the size the platform reports, never by a count from the data.
    return LoadDictionary(GetMergedDictionary(), data, ::SizeofResource(module, found));
}
