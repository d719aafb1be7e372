#include "advertising/RegistryValues.h"

#include "framework/RegKey.h"

using framework::CRegKey;

DWORD ReadRegistryDWORD(HKEY root, const wchar_t* subkey, const wchar_t* name,
                        DWORD defaultValue) noexcept
{
    CRegKey key;
    if (::RegOpenKeyExW(root, subkey, 0, KEY_QUERY_VALUE, key.put()) != ERROR_SUCCESS)
        return defaultValue;
    DWORD type = REG_NONE;
    DWORD stored = 0;
    DWORD size = sizeof stored;
    const LONG status = ::RegQueryValueExW(key.get(), name, nullptr, &type,
                                           reinterpret_cast<BYTE*>(&stored), &size);
    // A short REG_DWORD would leave part of the number unset: it reads as the default too.
    if (status != ERROR_SUCCESS || type != REG_DWORD || size != sizeof stored)
        return defaultValue;
    return stored;
}

BOOL WriteRegistryDWORD(HKEY root, const wchar_t* subkey, const wchar_t* name,
                        DWORD value) noexcept
{
    CRegKey key;
    if (::RegCreateKeyExW(root, subkey, 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_READ | KEY_WRITE,
                          nullptr, key.put(), nullptr) != ERROR_SUCCESS)
        return FALSE;
    return ::RegSetValueExW(key.get(), name, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value),
                            sizeof value) == ERROR_SUCCESS;
}
