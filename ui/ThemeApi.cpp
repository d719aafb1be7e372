#include "ui/ThemeApi.h"

#include "ui/ClassicThemeApi.h"
#include "ui/UxThemeApi.h"

#include <new>
#include <string>

namespace {

// From the system directory only: a library of that name beside the host must not be picked up.
UniqueLibrary LoadVisualStylesLibrary() noexcept
{
    wchar_t directory[MAX_PATH];
    const UINT length = ::GetSystemDirectoryW(directory, MAX_PATH);
    if (length == 0 || length >= MAX_PATH)
        return nullptr;
    try {
        const std::wstring path = std::wstring(directory, length) + L"\\UxTheme.dll";
        return UniqueLibrary(::LoadLibraryW(path.c_str()));
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

}  // namespace

std::unique_ptr<CThemeApi> CreateThemeApi() noexcept
{
    UniqueLibrary module = LoadVisualStylesLibrary();
    try {
        if (module) {
            auto api = std::make_unique<CUxThemeApi>(module.get());
            // The back-end frees the library from now on.
            module.release();
            return api;
        }
        return std::make_unique<CClassicThemeApi>();
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}
