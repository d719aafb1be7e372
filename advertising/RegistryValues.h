#pragma once

// The DWORD values of the never-show-again store and of the module's counters.

#include <windows.h>

/// Returns the REG_DWORD value name under root\subkey, or defaultValue when the key or value is
/// missing or the value is not a 4-byte REG_DWORD.
DWORD ReadRegistryDWORD(HKEY root, const wchar_t* subkey, const wchar_t* name,
                        DWORD defaultValue) noexcept;

/// Stores value as REG_DWORD name under root\subkey, creating the missing keys of the path;
/// FALSE when the key cannot be opened or the value cannot be written.
BOOL WriteRegistryDWORD(HKEY root, const wchar_t* subkey, const wchar_t* name,
                        DWORD value) noexcept;
