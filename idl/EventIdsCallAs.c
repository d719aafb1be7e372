/*
 * Wire form of IAdvertisingSession2::GetEventIds. The in/out count is the
 * room in the array on the way in and may grow on the way out, so it cannot
 * bound the array: the room travels separately and at most that many ids
 * come back.
 */
#define COBJMACROS
#include "brenthax.h"

/// Client side: checks the pointers as the object would, then calls across.
HRESULT CALLBACK IAdvertisingSession2_GetEventIds_Proxy(IAdvertisingSession2* This, ULONG* ids, LONG* count)
{
    LONG room;
    LONG filled = 0;
    LONG needed = 0;
    ULONG* buffer = NULL;
    HRESULT hr;

    if (!ids || !count)
        return E_INVALIDARG;
    room = *count > 0 ? *count : 0;
    if ((ULONG)room > MAXDWORD / sizeof(ULONG))
        return E_OUTOFMEMORY;
    /* The marshaller clears an out-array before the call; a buffer of our own
       leaves the caller's ids untouched except for those that come back. */
    if (room)
    {
        buffer = (ULONG*)CoTaskMemAlloc((SIZE_T)room * sizeof(ULONG));
        if (!buffer)
            return E_OUTOFMEMORY;
    }
    hr = IAdvertisingSession2_RemoteGetEventIds_Proxy(This, *count, room, buffer ? buffer : ids, &filled, &needed);
    /* Only the object's own answers carry a count; a failed call leaves it alone. */
    if (SUCCEEDED(hr) || hr == E_INVALIDARG)
    {
        if (buffer && filled > 0 && filled <= room)
            CopyMemory(ids, buffer, (SIZE_T)filled * sizeof(ULONG));
        *count = needed;
    }
    CoTaskMemFree(buffer);
    return hr;
}

/// Server side: lets the object write no more ids than the stub's buffer holds.
HRESULT __RPC_STUB IAdvertisingSession2_GetEventIds_Stub(IAdvertisingSession2* This, LONG count, LONG room, ULONG* ids,
                                                         LONG* filled, LONG* needed)
{
    ULONG none = 0;
    LONG n = count < room ? count : room;
    HRESULT hr;

    if (room < 0)
        return E_INVALIDARG;
    /* An empty buffer may arrive as null; with room 0 nothing is written to it. */
    if (!ids && room == 0)
        ids = &none;
    hr = IAdvertisingSession2_GetEventIds(This, ids, &n);
    *needed = n;
    *filled = (SUCCEEDED(hr) && n >= 0 && n <= room) ? n : 0;
    return hr;
}
