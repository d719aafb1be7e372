/* The generated proxy/stub code, compiled with the declarations it lacks. */
#include "idl/ProxyStubDecls.h"
#include "brenthax_p.c"
