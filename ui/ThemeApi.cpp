/*
 * Chooses the drawing back-end for theme buttons and shares one instance among them by counting
 * users. AddSharedThemeApiUser and ReleaseSharedThemeApiUser are called in pairs, and one lock
 * guards the count and the pointer together. The pointer handed out carries no count of its own,
 * so it may be used only while the caller's own use is still counted.
 */
#include "ui/ThemeApi.h"

#include "framework/ComBoundary.h"
#include "framework/FirstUseLibraries.h"
#include "framework/ImageList.h"
#include "framework/Sync.h"
#include "framework/SystemLibrary.h"
#include "ui/ClassicTheme.h"
#include "ui/ThemeTables.h"
#include "ui/UxTheme.h"

#include <memory>

std::unique_ptr<CThemeApi> CreateThemeApi() noexcept
{
    // From the system directory only: a library of that name beside the host must not be picked up.
    UniqueLibrary module = LoadSystemLibrary(L"UxTheme.dll");
    return NoThrow(nullptr, [&]() -> std::unique_ptr<CThemeApi> {
        if (module)
        {
            // The library is released only after the object exists: if make_unique throws, module
            // still owns it.
            auto api = std::make_unique<CUxThemeApi>(module.get());
            // The back-end frees the library from now on.
            module.release();
            return api;
        }
        return std::make_unique<CClassicThemeApi>();
    });
}

int CThemeDrawer::PaintIcon(HDC dc, int drawState, const RECT* rect, HIMAGELIST images)
{
    if (dc == nullptr || rect == nullptr || images == nullptr)
        return 1;
    const bool disabled = drawState == kDrawStateDisabled;
    int index = 0;
    UINT effect = 0;
    // With two images the second is the disabled look; with a single one, DrawState greys image 0
    // instead.
    if (framework::controls::ImageList_GetImageCount(images) >= 2)
        index = disabled ? 1 : 0;
    else if (disabled)
        effect = DSS_DISABLED;
    // ImageList_GetIcon makes a new icon that the caller must destroy, hence the owning handle.
    const CIconHandle icon(framework::controls::ImageList_GetIcon(images, index, ILD_NORMAL));
    if (!icon)
        return 1;
    ::DrawStateW(dc, nullptr, nullptr, reinterpret_cast<LPARAM>(icon.get()), 0, rect->left, rect->top,
                 rect->right - rect->left, rect->bottom - rect->top, DST_ICON | effect);
    return 0;
}

namespace {

struct SharedThemeApi {
    CCriticalSection lock;
    long users = 0;
    std::unique_ptr<CThemeApi> api;

    // At unload a leaked button may still count; the library is not freed from inside DllMain then.
    ~SharedThemeApi() { static_cast<void>(api.release()); }
};

SharedThemeApi& Shared() noexcept
{
    static SharedThemeApi shared;
    return shared;
}

} // namespace

CThemeApi* AddSharedThemeApiUser() noexcept
{
    SharedThemeApi& shared = Shared();
    CSingleLock hold(&shared.lock, TRUE);
    // Counted even when no back-end can be made, so this call needs its release too; the next user
    // then tries again.
    ++shared.users;
    if (!shared.api)
        shared.api = CreateThemeApi();
    return shared.api.get();
}

void ReleaseSharedThemeApiUser() noexcept
{
    SharedThemeApi& shared = Shared();
    CSingleLock hold(&shared.lock, TRUE);
    --shared.users;
    // Deleted under the lock, so a user arriving meanwhile waits and gets a new back-end.
    if (shared.users < 1)
        shared.api.reset();
}

CThemeApi* GetSharedThemeApi() noexcept
{
    SharedThemeApi& shared = Shared();
    CSingleLock hold(&shared.lock, TRUE);
    return shared.api.get();
}

long GetSharedThemeApiUserCount() noexcept
{
    SharedThemeApi& shared = Shared();
    CSingleLock hold(&shared.lock, TRUE);
    return shared.users;
}
