#include "ui/ThemeApi.h"

#include "ui/ClassicThemeApi.h"
#include "ui/UxThemeApi.h"

#include <new>
#include <string>

namespace {

// From the system directory only: a library of that name beside the host must not be picked up.
HMODULE LoadVisualStylesLibrary() noexcept
{
    wchar_t directory[MAX_PATH];
    const UINT length = ::GetSystemDirectoryW(directory, MAX_PATH);
    if (length == 0 || length >= MAX_PATH)
        return nullptr;
    try {
        const std::wstring path = std::wstring(directory, length) + L"\\UxTheme.dll";
        return ::LoadLibraryW(path.c_str());
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

}  // namespace

std::unique_ptr<CThemeApi> CreateThemeApi() noexcept
{
    HMODULE module = LoadVisualStylesLibrary();
    try {
        if (module != nullptr)
            return std::make_unique<CUxThemeApi>(module);
        return std::make_unique<CClassicThemeApi>();
    } catch (const std::bad_alloc&) {
        if (module != nullptr)
            ::FreeLibrary(module);
        return nullptr;
    }
}
