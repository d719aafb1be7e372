#include "advertising/OfferSchedule.h"

namespace offerschedule {

std::uint32_t NextAppStarts(std::uint32_t stored) noexcept
{
    return (stored < 8000 ? stored : 0) + 1;
}

std::uint32_t NextTrayStarts(std::uint32_t stored) noexcept
{
    return (stored < 1000 ? stored : 0) + 1;
}

long TrayOfferIdFor(std::uint32_t trayStarts) noexcept
{
    return trayStarts % 2 != 0 ? 21 : 22;
}

bool ExitOfferDue(std::uint32_t appStarts) noexcept
{
    return appStarts % kExitOfferPeriod == 0;
}

std::uint32_t EffectiveTrayTime(std::uint32_t stored, std::uint32_t now, bool& replaced) noexcept
{
    replaced = stored == 0 || stored > now;
    return replaced ? now : stored;
}

bool TrayOfferDue(const TrayOfferState& state) noexcept
{
    const std::uint32_t elapsed = state.now - state.lastTrayTime;
    return elapsed >= kTrayOfferInterval && !state.trayOfferRunning && state.offer21Allowed && state.offer22Allowed &&
           state.duration != 0;
}

} // namespace offerschedule
