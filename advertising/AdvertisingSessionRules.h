#pragma once

// The rules of a session's settings and answers that need no window: the mode that Start and
// StartEx store, the notification's lParam and how GetEventIds fills the caller's array.

#include <cstdint>
#include <set>

inline constexpr std::uint32_t kSessionModeSynchronous = 0x01;
inline constexpr std::uint32_t kSessionModeAsynchronous = 0x02;
inline constexpr std::uint32_t kSessionModeNotify = 0x80;

/// The notification's wParam.
inline constexpr std::uintptr_t kSessionNotifyWParam = 1;

/// A session's mode and notification message.
struct AdvertisingSessionSettings {
    std::uint32_t mode = kSessionModeSynchronous;
    std::uint32_t notifyMessage = 0;

    bool IsAsynchronous() const noexcept { return (mode & kSessionModeAsynchronous) != 0; }
    bool NotifiesHost() const noexcept { return (mode & kSessionModeNotify) != 0; }
};

/// Start: asynchronous or synchronous, without notifications.
void ApplyStartMode(AdvertisingSessionSettings& settings, bool asynchronous) noexcept;

/// StartEx: stores the flags as given and, with the notify bit but not the asynchronous one, the
/// message. Returns false (the host gets S_FALSE) when both bits came together and the old message
/// was kept.
bool ApplyStartExFlags(AdvertisingSessionSettings& settings, std::uint32_t flags, std::uint32_t notifyMessage) noexcept;

/// The notification's lParam: the type in the low word, the item id in the high word.
std::uint32_t SessionNotifyLParam(std::int32_t type, std::uint32_t itemId) noexcept;

enum class EventIdsAnswer { Copied, TooSmall, MissingPointer };

/// GetEventIds: with room for every id, writes them ascending and sets count to their number; with
/// too little room sets count to the number needed; with a null pointer writes nothing.
EventIdsAnswer CopyEventIds(const std::set<std::uint32_t>& itemIds, std::uint32_t* ids, std::int32_t* count) noexcept;
