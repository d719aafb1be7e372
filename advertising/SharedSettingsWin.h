#pragma once

// Reading the shared machine settings from the registry.

#include "advertising/SharedSettings.h"

#include <string>

/// Returns the setting's REG_SZ value under HKEY_LOCAL_MACHINE kSharedSettingsKeyPath, or its default
/// when the value is missing, of another type, too long or not accepted. Read at each call.
std::wstring ReadTextSetting(const TextSetting& setting);
