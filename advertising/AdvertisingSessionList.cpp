#include "advertising/AdvertisingSessionList.h"

// The module defines the exports that the SDK header declares.
#define BRENTHAX_EVENTS_API
#include "brenthax_events.h"

#include "framework/Sync.h"
#include "framework/CodePage.h"
#include "module/InitOrder.h"

#include <windows.h>

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

// Built before any COM object can exist, destroyed after the last one is gone.
BRENTHAX_INIT_ORDER(kInitAdvertisingSessionList) CCriticalSection AdvertisingSessionListLock;
BRENTHAX_INIT_ORDER(kInitAdvertisingSessionList) std::vector<CAdvertisingEventReceiver*> AdvertisingSessionList;

// A character of any ANSI code page takes at most four bytes: this many always hold the longest name.
constexpr std::size_t kMaxItemNameBytes = kMaxAdvertisingItemNameLength * 4 + 4;

std::wstring ItemNameFromThreadAnsi(const char* name)
{
    if (name == nullptr)
        return {};
    const std::size_t length = ::strnlen(name, kMaxItemNameBytes);
    if (length == 0)
        return {};
    return framework::FromCodePage(CP_THREAD_ACP, name, static_cast<int>(length)).value_or(std::wstring());
}

} // namespace

void JoinAdvertisingSessionList(CAdvertisingEventReceiver* receiver)
{
    CSingleLock lock(&AdvertisingSessionListLock, TRUE);
    AdvertisingSessionList.push_back(receiver);
}

void LeaveAdvertisingSessionList(CAdvertisingEventReceiver* receiver) noexcept
{
    CSingleLock lock(&AdvertisingSessionListLock, TRUE);
    const auto found = std::find(AdvertisingSessionList.begin(), AdvertisingSessionList.end(), receiver);
    if (found != AdvertisingSessionList.end())
        AdvertisingSessionList.erase(found);
}

void ActivateAdvertisingSession(CAdvertisingEventReceiver* receiver)
{
    CSingleLock lock(&AdvertisingSessionListLock, TRUE);
    const auto found = std::find(AdvertisingSessionList.begin(), AdvertisingSessionList.end(), receiver);
    if (found == AdvertisingSessionList.end() || found + 1 == AdvertisingSessionList.end())
        return;
    AdvertisingSessionList.erase(found);
    AdvertisingSessionList.push_back(receiver);
}

CAdvertisingEventReceiver* GetActiveSession() noexcept
{
    CSingleLock lock(&AdvertisingSessionListLock, TRUE);
    return AdvertisingSessionList.empty() ? nullptr : AdvertisingSessionList.back();
}

bool IsActiveAdvertisingSession(const CAdvertisingEventReceiver* receiver) noexcept
{
    return receiver != nullptr && GetActiveSession() == receiver;
}

long GetAdvertisingSessionCount() noexcept
{
    CSingleLock lock(&AdvertisingSessionListLock, TRUE);
    return static_cast<long>(AdvertisingSessionList.size());
}

int DeliverToActiveSession(const AdvertisingEvent& event)
{
    CAdvertisingEventReceiver* receiver = nullptr;
    {
        CSingleLock lock(&AdvertisingSessionListLock, TRUE);
        receiver = GetActiveSession();
        // A session whose last reference is gone is being torn down: it receives nothing.
        if (receiver == nullptr || !receiver->TryAddReceiverReference())
            return 0;
        try
        {
            receiver->Enqueue(event);
        }
        catch (...)
        {
            // The poster learns nothing, also when the session could not keep the event.
        }
    }
    // Released outside the list lock: this may be the last reference, and teardown takes the lock.
    receiver->ReleaseReceiverReference();
    return 0;
}

void PostAdvertisingEventFrom(std::int32_t type, std::uint32_t itemId, std::int32_t p1, std::int32_t p2,
                              std::int32_t p3, std::int32_t p4, const char* itemName) noexcept
{
    try
    {
        DeliverToActiveSession(MakeAdvertisingEvent(type, itemId, p1, p2, p3, p4, ItemNameFromThreadAnsi(itemName)));
    }
    catch (...)
    {
        // Out of memory: the event is lost, as any refused event is.
    }
}

// The exports through which the host product's code posts events.

void __stdcall PostAdvertisingEvent(long type, ULONG itemId, long p1, long p2, long p3, long p4, const char* name)
{
    PostAdvertisingEventFrom(type, itemId, p1, p2, p3, p4, name);
}

void __stdcall PostAdvertisingEventParam4(long type, ULONG itemId, long p4, const char* name)
{
    PostAdvertisingEventFrom(type, itemId, kUnusedAdvertisingParameter, kUnusedAdvertisingParameter,
                             kUnusedAdvertisingParameter, p4, name);
}

void __stdcall PostAdvertisingEventParams1To3(long type, ULONG itemId, long p1, long p2, long p3, const char* name)
{
    PostAdvertisingEventFrom(type, itemId, p1, p2, p3, kUnusedAdvertisingParameter, name);
}
