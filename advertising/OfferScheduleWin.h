#pragma once

// The stored side of the offer schedule: the counters and the last tray offer's time under the
// current user, the machine's tray display time, and the host check of the backup application.

#include <windows.h>

#include <cstdint>

/// Where the counters live (HKEY_CURRENT_USER) and where the machine's tray display time lives
/// (HKEY_LOCAL_MACHINE).
inline constexpr const wchar_t* kOfferCountersKeyPath = L"SOFTWARE\\Quorl\\Shared\\Brenthax";
inline constexpr const wchar_t* kTrayDurationKeyPath = L"SOFTWARE\\Quorl\\Shared";

/// Now, in seconds since 1970 UTC, as the stored 32-bit value.
std::uint32_t CurrentOfferTime() noexcept;

/// Counts one more host exit ("AppStarts") and returns the new value.
std::uint32_t IncrementAppStarts() noexcept;
/// Counts one more tray offer ("TrayStarts") and returns the new value.
std::uint32_t IncrementTrayStarts() noexcept;
/// The last tray offer's time ("TrayTime"); a missing or future one is stored as now first.
std::uint32_t GetTrayTime(std::uint32_t now) noexcept;
/// Stores the last tray offer's time.
void SetTrayTime(std::uint32_t time) noexcept;
/// How long a tray offer may stay, in seconds ("TrayIconTime", 3600 when not set; 0 disables).
std::uint32_t GetTrayDuration() noexcept;

/// Whether the host process may use host type: type 3, the family's backup application, only from
/// an executable whose path holds "kalvuret.exe" (in any case); every other type always.
bool IsHostAllowedForType(long hostType);
