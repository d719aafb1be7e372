#pragma once

// The record of one advertising occasion that a host's code posts to the active session, and the
// process-wide serial counters of events and sessions.

#include <cstddef>
#include <cstdint>
#include <string>

/// The most characters of an item's display name that an event keeps.
inline constexpr std::size_t kMaxAdvertisingItemNameLength = 260;

/// Marks a parameter that the poster does not use.
inline constexpr std::int32_t kUnusedAdvertisingParameter = -1;

/// One posted event, copied by value into a session's queues; it owns its display name.
struct AdvertisingEvent {
    std::uint32_t serial = 0;
    std::int32_t type = 0;
    std::uint32_t itemId = 0;
    std::int32_t parameters[4] = {kUnusedAdvertisingParameter, kUnusedAdvertisingParameter, kUnusedAdvertisingParameter,
                                  kUnusedAdvertisingParameter};
    std::wstring itemName;
};

/// Builds an event with the next event serial; the name is cut to kMaxAdvertisingItemNameLength.
AdvertisingEvent MakeAdvertisingEvent(std::int32_t type, std::uint32_t itemId, std::int32_t p1, std::int32_t p2,
                                      std::int32_t p3, std::int32_t p4, std::wstring itemName);

/// Returns the next event serial (0 first), atomically.
std::uint32_t NextAdvertisingEventSerial() noexcept;

/// Returns the next session serial (0 first), atomically.
std::uint32_t NextAdvertisingSessionSerial() noexcept;

/// Cuts a display name to kMaxAdvertisingItemNameLength characters, never inside a surrogate pair.
std::wstring BoundAdvertisingItemName(std::wstring name);
