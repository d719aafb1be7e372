#include "ui/ThemeApi.h"

#include "framework/SystemLibrary.h"
#include "ui/ClassicThemeApi.h"
#include "ui/UxThemeApi.h"

#include <new>

std::unique_ptr<CThemeApi> CreateThemeApi() noexcept
{
    // From the system directory only: a library of that name beside the host must not be picked up.
    UniqueLibrary module = LoadSystemLibrary(L"UxTheme.dll");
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
