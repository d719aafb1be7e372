/*
 * Counts the users of one process-wide theme back-end under a lock, creating it on demand and
 * destroying it when the count falls below one.
 */
#include "ui/SharedThemeApi.h"

#include "framework/Sync.h"
#include "ui/ThemeApi.h"

#include <memory>

namespace {

struct SharedThemeApi
{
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

}  // namespace

CThemeApi* AddSharedThemeApiUser() noexcept
{
    SharedThemeApi& shared = Shared();
    CSingleLock hold(&shared.lock, TRUE);
    ++shared.users;
    // A failed creation still counts the caller, who owes a release all the same, and the next
    // user tries again.
    if (!shared.api)
        shared.api = CreateThemeApi();
    return shared.api.get();
}

void ReleaseSharedThemeApiUser() noexcept
{
    SharedThemeApi& shared = Shared();
    CSingleLock hold(&shared.lock, TRUE);
    --shared.users;
    if (shared.users < 1)
        shared.api.reset();
}

CThemeApi* GetSharedThemeApi() noexcept
{
    SharedThemeApi& shared = Shared();
    CSingleLock hold(&shared.lock, TRUE);
    // Adds no user, so the pointer holds only while some user is still counted.
    return shared.api.get();
}

long GetSharedThemeApiUserCount() noexcept
{
    SharedThemeApi& shared = Shared();
    CSingleLock hold(&shared.lock, TRUE);
    return shared.users;
}
