#pragma once

// The process-wide list of live advertising sessions: the last one is the active session, which
// receives every posted event.

#include "advertising/AdvertisingEvent.h"

#include <cstdint>

/// What the list knows of a session. The list holds no references: a session joins once it is
/// built and leaves before it is torn down.
class CAdvertisingEventReceiver {
public:
    virtual ~CAdvertisingEventReceiver() = default;

    /// Adds a reference unless the receiver's count has already reached zero; false then.
    virtual bool TryAddReceiverReference() noexcept = 0;
    /// Gives back a reference that TryAddReceiverReference took.
    virtual void ReleaseReceiverReference() noexcept = 0;
    /// Filters the event and, when accepted, queues it.
    virtual void Enqueue(const AdvertisingEvent& event) = 0;
};

/// Appends the receiver to the list: it becomes the active one.
void JoinAdvertisingSessionList(CAdvertisingEventReceiver* receiver);
/// Removes the receiver from the list; the one before it becomes active.
void LeaveAdvertisingSessionList(CAdvertisingEventReceiver* receiver) noexcept;
/// Moves the receiver to the end of the list unless it is active already or not in the list.
void ActivateAdvertisingSession(CAdvertisingEventReceiver* receiver);

/// Returns the active session (no reference), or null when there is none.
CAdvertisingEventReceiver* GetActiveSession() noexcept;
/// Tells whether the receiver is the active session.
bool IsActiveAdvertisingSession(const CAdvertisingEventReceiver* receiver) noexcept;
/// Returns the number of live sessions.
long GetAdvertisingSessionCount() noexcept;

/// Hands the event to the active session, holding a reference on it for the call; with no live
/// session the event is dropped. Always 0.
int DeliverToActiveSession(const AdvertisingEvent& event);

/// Builds an event with the next serial and delivers it. The name is narrow text of the calling
/// thread's ANSI code page, copied at once (null counts as empty).
void PostAdvertisingEventFrom(std::int32_t type, std::uint32_t itemId, std::int32_t p1, std::int32_t p2,
                              std::int32_t p3, std::int32_t p4, const char* itemName) noexcept;
