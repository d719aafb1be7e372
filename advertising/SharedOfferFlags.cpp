#include "advertising/SharedOfferFlags.h"

#include <windows.h>

#include <atomic>

namespace {

// Shared by every process that maps the module (the section is marked shared); plain aligned
// 32-bit values, changed only with interlocked operations.
struct SharedOfferFlags {
    volatile LONG trayOfferRunning;
    volatile LONG offersEnabled;
};

__attribute__((section(".shr"), shared)) SharedOfferFlags g_shared = {0, 1};

std::atomic<bool> g_initializePending{true};
std::atomic<bool> g_exitPending{true};

} // namespace

bool ClaimTrayOfferRunning() noexcept
{
    return ::InterlockedCompareExchange(&g_shared.trayOfferRunning, 1, 0) == 0;
}

void ReleaseTrayOfferRunning() noexcept
{
    ::InterlockedExchange(&g_shared.trayOfferRunning, 0);
}

bool IsTrayOfferRunning() noexcept
{
    return ::InterlockedCompareExchange(&g_shared.trayOfferRunning, 0, 0) != 0;
}

void SetOffersEnabled(bool enabled) noexcept
{
    ::InterlockedExchange(&g_shared.offersEnabled, enabled ? 1 : 0);
}

bool AreOffersEnabled() noexcept
{
    return ::InterlockedCompareExchange(&g_shared.offersEnabled, 0, 0) != 0;
}

bool TakeInitializePending() noexcept
{
    return g_initializePending.exchange(false);
}

bool TakeExitPending() noexcept
{
    return g_exitPending.exchange(false);
}
