#pragma once

// The module's COM server object and its object map.

#include "framework/ComModule.h"

class CBrenthaxModule : public CComModule {};

extern CBrenthaxModule _Module;

/// The explicit rows: advertising center, advertising session, web link, special offer.
ObjectMapEntry* GetBrenthaxObjectMap() noexcept;
