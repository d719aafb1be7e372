#pragma once

// A session's queues: the events accepted and waiting, the item ids and (kind, item) pairs it has
// accepted, and the order in which processing takes the waiting events.

#include "advertising/AdvertisingEvent.h"

#include <cstdint>
#include <deque>
#include <set>
#include <utility>
#include <vector>

/// What a session has accepted since its last clear; not thread-safe (the session's lock guards it).
class AdvertisingEventQueue {
public:
    /// Records the event's (type, item id) pair; false when the pair was accepted before.
    bool AcceptPair(const AdvertisingEvent& event);
    /// Appends an accepted event to the pending events and remembers its item id.
    void Push(AdvertisingEvent event);
    /// Forgets the pending events, the item ids and the accepted pairs.
    void Clear() noexcept;
    /// Moves out the pending events, oldest first.
    std::deque<AdvertisingEvent> TakePending() noexcept;

    bool HasPending() const noexcept { return !m_pending.empty(); }
    bool HasItem(std::uint32_t itemId) const { return m_itemIds.count(itemId) != 0; }
    /// The item ids of the accepted events, ascending.
    const std::set<std::uint32_t>& ItemIds() const noexcept { return m_itemIds; }

private:
    std::deque<AdvertisingEvent> m_pending;
    std::set<std::uint32_t> m_itemIds;
    std::set<std::pair<std::int32_t, std::uint32_t>> m_acceptedPairs;
};

/// The events being processed: the largest type first, events of one type in posting order.
class AdvertisingDispatchQueue {
public:
    /// Adds events taken from a session's pending queue.
    void Add(std::deque<AdvertisingEvent> events);
    bool Empty() const noexcept { return m_events.empty(); }
    /// The type of the event that comes out next; call only when not empty.
    std::int32_t TopType() const noexcept { return m_events.begin()->type; }
    /// Removes and returns every event of the top type, in posting order.
    std::vector<AdvertisingEvent> TakeTopType();

private:
    struct Order {
        bool operator()(const AdvertisingEvent& a, const AdvertisingEvent& b) const noexcept;
    };
    std::multiset<AdvertisingEvent, Order> m_events;
};
