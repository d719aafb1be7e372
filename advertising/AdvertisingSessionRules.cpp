#include "advertising/AdvertisingSessionRules.h"

void ApplyStartMode(AdvertisingSessionSettings& settings, bool asynchronous) noexcept
{
    settings.mode = asynchronous ? kSessionModeAsynchronous : kSessionModeSynchronous;
}

bool ApplyStartExFlags(AdvertisingSessionSettings& settings, std::uint32_t flags, std::uint32_t notifyMessage) noexcept
{
    settings.mode = flags;
    if ((flags & kSessionModeNotify) == 0)
        return true;
    if ((flags & kSessionModeAsynchronous) != 0)
        return false;
    settings.notifyMessage = notifyMessage;
    return true;
}

std::uint32_t SessionNotifyLParam(std::int32_t type, std::uint32_t itemId) noexcept
{
    return (static_cast<std::uint32_t>(type) & 0xFFFFu) | ((itemId & 0xFFFFu) << 16);
}

EventIdsAnswer CopyEventIds(const std::set<std::uint32_t>& itemIds, std::uint32_t* ids, std::int32_t* count) noexcept
{
    if (ids == nullptr || count == nullptr)
        return EventIdsAnswer::MissingPointer;
    const auto needed = static_cast<std::int32_t>(itemIds.size());
    if (*count < needed)
    {
        *count = needed;
        return EventIdsAnswer::TooSmall;
    }
    std::uint32_t* out = ids;
    for (std::uint32_t id : itemIds)
        *out++ = id;
    *count = needed;
    return EventIdsAnswer::Copied;
}
