// Resource identifiers of Brenthax2.dll.
#pragma once

#define BRENTHAX_VERSION_MAJOR 2
#define BRENTHAX_VERSION_MINOR 0
#define BRENTHAX_VERSION_BUILD 0
#define BRENTHAX_VERSION_REVISION 1
#define BRENTHAX_VERSION_TEXT "2.0.0.1"
