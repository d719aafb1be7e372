#pragma once

// Whether an offer may be shown, as the table and the user's never-show-again choices decide.

#include <windows.h>

/// S_OK for an id of the special-offer table; E_FAIL for -1 and any other unknown id.
HRESULT ValidateSpecialOfferId(LONG id) noexcept;

/// FALSE for an unknown id or an offer the current user asked never to see again; TRUE otherwise.
BOOL IsSpecialOfferAllowed(LONG id) noexcept;
