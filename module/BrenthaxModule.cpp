#include "module/BrenthaxModule.h"

#include "advertising/AdvertisingSession.h"
#include "advertising/Brenthax.h"
#include "advertising/SpecialOffer.h"
#include "advertising/WebLink.h"
#include "module/InitOrder.h"

CBrenthaxModule _Module BRENTHAX_INIT_ORDER(kInitComModule);

BEGIN_OBJECT_MAP(ObjectMap)
    OBJECT_ENTRY(CLSID_Brenthax, CBrenthax)
    OBJECT_ENTRY(CLSID_AdvertisingSession, CAdvertisingSession)
    OBJECT_ENTRY(CLSID_WebLink, CWebLink)
    OBJECT_ENTRY(CLSID_SpecialOffer, CSpecialOffer)
END_OBJECT_MAP()

ObjectMapEntry* GetBrenthaxObjectMap() noexcept { return ObjectMap; }
