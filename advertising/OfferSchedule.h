#pragma once

// When the automatic offers come: the host-exit and tray-offer counters, the 30-day interval of the
// tray offer and the every-sixth-exit rule of the exit offer. Times are seconds since 1970 UTC as
// unsigned 32-bit values (the stored format), which hold until 2106; differences wrap modulo 2^32.

#include <cstdint>

namespace offerschedule {

/// Seconds between two tray offers: 30 days.
inline constexpr std::uint32_t kTrayOfferInterval = 2'592'000;
/// How long a tray offer may stay when the machine sets nothing, in seconds.
inline constexpr std::uint32_t kDefaultTrayDuration = 3600;
/// The exit offer comes at every this-many counted host exits.
inline constexpr std::uint32_t kExitOfferPeriod = 6;

/// The host-exit counter after one more exit: restarts at 1 from 8000 on.
std::uint32_t NextAppStarts(std::uint32_t stored) noexcept;
/// The tray-offer counter after one more offer: restarts at 1 from 1000 on.
std::uint32_t NextTrayStarts(std::uint32_t stored) noexcept;
/// The offer a tray offer shows for its counter value: 21 when odd, 22 when even.
long TrayOfferIdFor(std::uint32_t trayStarts) noexcept;
/// Whether the exit offer is due at this counter value.
bool ExitOfferDue(std::uint32_t appStarts) noexcept;

/// The time of the last tray offer as it counts now: the stored one, or now when none is stored
/// (0) or it lies in the future (a clock set back). replaced tells whether the store must change.
std::uint32_t EffectiveTrayTime(std::uint32_t stored, std::uint32_t now, bool& replaced) noexcept;

/// What the tray decision looks at, in the order it looks.
struct TrayOfferState {
    std::uint32_t now = 0;
    std::uint32_t lastTrayTime = 0; // as EffectiveTrayTime gives it
    bool trayOfferRunning = false;  // anywhere on the machine
    bool offer21Allowed = false;
    bool offer22Allowed = false;
    std::uint32_t duration = 0; // 0 disables tray offers
};

/// Whether a tray offer is due: 30 days since the last one, none running, both offers allowed
/// and a display time set.
bool TrayOfferDue(const TrayOfferState& state) noexcept;

} // namespace offerschedule
