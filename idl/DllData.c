/*
 * The proxy/stub's class object and registration, under the Prx prefix so
 * that the module's own exports can delegate to them.
 */
#include <rpcproxy.h>
#include "idl/ProxyStubEntries.h"

/* The header's stand-in _purecall would silently return from a pure call. */
#undef DLLDUMMYPURECALL
#define DLLDUMMYPURECALL

#include "dlldata.c"
