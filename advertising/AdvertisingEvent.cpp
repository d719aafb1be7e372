#include "advertising/AdvertisingEvent.h"

#include <atomic>
#include <utility>

namespace {

std::atomic<std::uint32_t> g_nextEventSerial{0};
std::atomic<std::uint32_t> g_nextSessionSerial{0};

bool IsHighSurrogate(wchar_t c)
{
    return c >= 0xD800 && c <= 0xDBFF;
}

} // namespace

std::uint32_t NextAdvertisingEventSerial() noexcept
{
    return g_nextEventSerial.fetch_add(1);
}

std::uint32_t NextAdvertisingSessionSerial() noexcept
{
    return g_nextSessionSerial.fetch_add(1);
}

std::wstring BoundAdvertisingItemName(std::wstring name)
{
    if (name.size() > kMaxAdvertisingItemNameLength)
    {
        std::size_t keep = kMaxAdvertisingItemNameLength;
        if (IsHighSurrogate(name[keep - 1]))
            --keep;
        name.resize(keep);
    }
    return name;
}

AdvertisingEvent MakeAdvertisingEvent(std::int32_t type, std::uint32_t itemId, std::int32_t p1, std::int32_t p2,
                                      std::int32_t p3, std::int32_t p4, std::wstring itemName)
{
    AdvertisingEvent event;
    event.type = type;
    event.itemId = itemId;
    event.parameters[0] = p1;
    event.parameters[1] = p2;
    event.parameters[2] = p3;
    event.parameters[3] = p4;
    event.itemName = BoundAdvertisingItemName(std::move(itemName));
    event.serial = NextAdvertisingEventSerial();
    return event;
}
