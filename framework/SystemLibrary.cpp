#include "framework/SystemLibrary.h"

#include "framework/ComBoundary.h"

#include <string>

UniqueLibrary LoadSystemLibrary(const wchar_t* name) noexcept
{
    if (name == nullptr || *name == L'\0')
        return nullptr;
    wchar_t directory[MAX_PATH];
    const UINT length = ::GetSystemDirectoryW(directory, MAX_PATH);
    if (length == 0 || length >= MAX_PATH)
        return nullptr;
    return NoThrow(nullptr, [&] {
        const std::wstring path = std::wstring(directory, length) + L'\\' + name;
        return UniqueLibrary(::LoadLibraryW(path.c_str()));
    });
}
