#include "module/BrenthaxModule.h"

#include "com/AdvertisingSession.h"
#include "com/Brenthax.h"
#include "com/SpecialOffer.h"
#include "com/WebLink.h"
#include "module/InitOrder.h"

CBrenthaxModule _Module BRENTHAX_INIT_ORDER(kInitComModule);

BEGIN_OBJECT_MAP(ObjectMap)
    OBJECT_ENTRY(CLSID_Brenthax, CBrenthax)
    OBJECT_ENTRY(CLSID_AdvertisingSession, CAdvertisingSession)
    OBJECT_ENTRY(CLSID_WebLink, CWebLink)
    OBJECT_ENTRY(CLSID_SpecialOffer, CSpecialOffer)
END_OBJECT_MAP()

ObjectMapEntry* GetBrenthaxObjectMap() noexcept
{
    return ObjectMap;
}
