// Declarations the generated proxy code needs and MinGW's headers leave out;
// rpcrt4 exports all three.
#pragma once

#include <objbase.h>

#ifdef __cplusplus
extern "C" {
#endif

/// Forwards QueryInterface of a proxy to its outer object.
HRESULT STDMETHODCALLTYPE IUnknown_QueryInterface_Proxy(IUnknown* This, REFIID riid, void** ppvObject);
/// Forwards AddRef of a proxy to its outer object.
ULONG STDMETHODCALLTYPE IUnknown_AddRef_Proxy(IUnknown* This);
/// Forwards Release of a proxy to its outer object.
ULONG STDMETHODCALLTYPE IUnknown_Release_Proxy(IUnknown* This);

#ifdef __cplusplus
}
#endif
