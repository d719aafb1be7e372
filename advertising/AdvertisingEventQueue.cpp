#include "advertising/AdvertisingEventQueue.h"

bool AdvertisingEventQueue::AcceptPair(const AdvertisingEvent& event)
{
    return m_acceptedPairs.emplace(event.type, event.itemId).second;
}

void AdvertisingEventQueue::Push(AdvertisingEvent event)
{
    m_itemIds.insert(event.itemId);
    m_pending.push_back(std::move(event));
}

void AdvertisingEventQueue::Clear() noexcept
{
    m_pending.clear();
    m_itemIds.clear();
    m_acceptedPairs.clear();
}

std::deque<AdvertisingEvent> AdvertisingEventQueue::TakePending() noexcept
{
    return std::exchange(m_pending, {});
}

bool AdvertisingDispatchQueue::Order::operator()(const AdvertisingEvent& a, const AdvertisingEvent& b) const noexcept
{
    if (a.type != b.type)
        return a.type > b.type;
    // Serials may wrap during a long run: the nearer one in posting order is the older.
    return static_cast<std::int32_t>(a.serial - b.serial) < 0;
}

void AdvertisingDispatchQueue::Add(std::deque<AdvertisingEvent> events)
{
    for (AdvertisingEvent& event : events)
        m_events.insert(std::move(event));
}

std::vector<AdvertisingEvent> AdvertisingDispatchQueue::TakeTopType()
{
    std::vector<AdvertisingEvent> taken;
    if (m_events.empty())
        return taken;
    const std::int32_t type = TopType();
    while (!m_events.empty() && m_events.begin()->type == type)
        taken.push_back(std::move(m_events.extract(m_events.begin()).value()));
    return taken;
}
