/*
 * The proxy/stub's class object and registration, under the Prx prefix so
 * that the module's own exports can delegate to them.
 */
/* The proxy/stub class keeps one identifier whatever interfaces are added: by default it is the
 * lowest interface identifier, which a new interface can change, and an unregistration of the new
 * build would leave the old class behind. */
#define PROXY_CLSID_IS                                                                                                 \
    {                                                                                                                  \
        0x4ed8b31b, 0xa14d, 0x4d96,                                                                                    \
        {                                                                                                              \
            0xa1, 0xdb, 0x25, 0xbd, 0x11, 0x5d, 0x8a, 0xee                                                             \
        }                                                                                                              \
    }
#include <rpcproxy.h>
#include "idl/ProxyStubEntries.h"

/* The header's stand-in _purecall would silently return from a pure call. */
#undef DLLDUMMYPURECALL
#define DLLDUMMYPURECALL

#include "dlldata.c"
