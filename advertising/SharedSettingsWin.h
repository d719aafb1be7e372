#pragma once

#include "advertising/SharedSettings.h"

#include <windows.h>
#include <cstddef>
#include <string>

// Reading the shared machine settings from the registry.

/// Returns the setting's REG_SZ value under HKEY_LOCAL_MACHINE kSharedSettingsKeyPath, or its default
/// when the value is missing, of another type, too long or not accepted. Read at each call.
std::wstring ReadTextSetting(const TextSetting& setting);

// Questions about the operating system and the caller's rights on it.

/// TRUE when the operating system belongs to the Windows NT family.
BOOL IsWindowsNT() noexcept;

/// TRUE when the calling user may change machine-wide settings: a test value can be written under
/// HKEY_LOCAL_MACHINE "System\CurrentControlSet". FALSE outside the NT family.
BOOL CanWriteMachineSettings() noexcept;

// RC4 over UTF-16 units, with the module's default key when the caller gives none.

/// Enciphers (or, applied again, deciphers) count units in place with key; a keyLength of 0 (or a
/// null key) takes the default key setting. Only the low 8 bits of each unit change.
void RC4Crypt16(WCHAR* data, std::size_t count, const WCHAR* key, std::size_t keyLength);
