#include "advertising/SpecialOfferTableWin.h"

#include "advertising/RegistryValues.h"
#include "advertising/SpecialOfferTable.h"

HRESULT ValidateSpecialOfferId(LONG id) noexcept
{
    return FindSpecialOfferInfo(id) != nullptr ? S_OK : E_FAIL;
}

BOOL IsSpecialOfferAllowed(LONG id) noexcept
{
    const SpecialOfferInfo* row = FindSpecialOfferInfo(id);
    if (row == nullptr)
        return FALSE;
    if (!row->neverShowAgainAllowed)
        return TRUE;
    return ReadRegistryDWORD(HKEY_CURRENT_USER, kNeverShowAgainKeyPath, row->neverShowAgainValue, 0) == 0;
}
