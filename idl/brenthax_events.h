/*
 * Brenthax2.dll: advertising events.
 *
 * Code of a host product reports an advertising occasion (an item the user lacks, an offer that
 * fits the moment) by posting an event. The module hands it to the active advertising session of
 * the process (the session object created last, or the one made active with
 * IAdvertisingSession2::Activate), which filters, queues and later shows it. Without a session
 * the event is dropped; the poster never learns what became of it.
 *
 *   type      the kind of event; the module accepts kind 6 (a missing feature: its sessions show
 *             the special offer 100 listing every such item), every other kind is dropped
 *   itemId    the item's number; sessions report the ids they accepted (HasEvent, GetEventIds)
 *   p1 .. p4  the kind's own values; -1 marks an unused one
 *   name      the item's display name, zero-terminated text in the calling thread's ANSI code
 *             page; copied at once (at most 260 characters are kept), so it may be freed as soon
 *             as the call returns; NULL counts as empty
 *
 * Any thread may post. Link with the import library of Brenthax2.dll (libBrenthax2.dll.a).
 */
#ifndef BRENTHAX_EVENTS_H
#define BRENTHAX_EVENTS_H

#include <windows.h>

#ifndef BRENTHAX_EVENTS_API
#define BRENTHAX_EVENTS_API __declspec(dllimport)
#endif

#define BRENTHAX_EVENT_MISSING_FEATURE 6
#define BRENTHAX_EVENT_UNUSED (-1)

#ifdef __cplusplus
extern "C" {
#endif

/* Posts an event with all four parameters. */
BRENTHAX_EVENTS_API void __stdcall PostAdvertisingEvent(long type, ULONG itemId, long p1, long p2, long p3, long p4,
                                                        const char* name);
/* Posts an event with parameter 4 only; parameters 1 to 3 are -1. */
BRENTHAX_EVENTS_API void __stdcall PostAdvertisingEventParam4(long type, ULONG itemId, long p4, const char* name);
/* Posts an event with parameters 1 to 3; parameter 4 is -1. */
BRENTHAX_EVENTS_API void __stdcall PostAdvertisingEventParams1To3(long type, ULONG itemId, long p1, long p2, long p3,
                                                                  const char* name);

#ifdef __cplusplus
}

/* The short forms under the one name, for C++ hosts. */
inline void PostAdvertisingEvent(long type, ULONG itemId, long p4, const char* name)
{
    PostAdvertisingEventParam4(type, itemId, p4, name);
}
inline void PostAdvertisingEvent(long type, ULONG itemId, long p1, long p2, long p3, const char* name)
{
    PostAdvertisingEventParams1To3(type, itemId, p1, p2, p3, name);
}
#endif

#endif
