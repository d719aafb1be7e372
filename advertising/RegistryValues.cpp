#include "advertising/RegistryValues.h"

#include "framework/RegKey.h"

#include <cwchar>
#include <new>
#include <string>
#include <utility>

using framework::CRegKey;

LONG ReadRegistryDefaultValue(HKEY root, const wchar_t* subkey, wchar_t* buffer, DWORD capacity) noexcept
{
    if (buffer == nullptr || capacity == 0)
        return ERROR_INVALID_PARAMETER;
    buffer[0] = L'\0';
    CRegKey key;
    const LONG opened = ::RegOpenKeyExW(root, subkey, 0, KEY_QUERY_VALUE, key.put());
    if (opened != ERROR_SUCCESS)
        return opened;
    // The value need not carry its terminator: read at most capacity characters and terminate here.
    const DWORD characters = capacity < MAXDWORD / sizeof(wchar_t) ? capacity : MAXDWORD / sizeof(wchar_t);
    DWORD size = characters * sizeof(wchar_t);
    DWORD type = REG_NONE;
    const LONG read = ::RegQueryValueExW(key.get(), nullptr, nullptr, &type, reinterpret_cast<BYTE*>(buffer), &size);
    if (read != ERROR_SUCCESS)
    {
        buffer[0] = L'\0';
        return read;
    }
    // Program ids and shell commands are text; an expandable one is read as it stands.
    if (type != REG_SZ && type != REG_EXPAND_SZ)
    {
        buffer[0] = L'\0';
        return ERROR_INVALID_DATATYPE;
    }
    const std::size_t length = ::wcsnlen(buffer, size / sizeof(wchar_t));
    if (length >= characters)
    {
        buffer[0] = L'\0';
        return ERROR_MORE_DATA;
    }
    buffer[length] = L'\0';
    return ERROR_SUCCESS;
}

CString ReadRegistryString(HKEY root, const wchar_t* subkey, const wchar_t* name, const CString& defaultValue)
{
    CRegKey key;
    if (::RegOpenKeyExW(root, subkey, 0, KEY_READ, key.put()) != ERROR_SUCCESS)
        return defaultValue;
    DWORD type = REG_NONE;
    DWORD size = 0;
    // The size comes from the registry: bound it before a buffer is made for it.
    if (::RegQueryValueExW(key.get(), name, nullptr, &type, nullptr, &size) != ERROR_SUCCESS || type != REG_SZ
        || size > kMaxRegistryStringLength * sizeof(wchar_t))
        return defaultValue;
    std::wstring text;
    try
    {
        // One spare character, so that an odd byte count or a missing terminator still ends.
        text.resize(size / sizeof(wchar_t) + 1);
    }
    catch (const std::bad_alloc&)
    {
        return defaultValue;
    }
    DWORD readSize = size;
    // A value that grew since the size was asked gives ERROR_MORE_DATA: the default, never an overrun.
    // One that changed its type meanwhile is not taken either.
    if (::RegQueryValueExW(key.get(), name, nullptr, &type, reinterpret_cast<BYTE*>(text.data()), &readSize)
            != ERROR_SUCCESS
        || type != REG_SZ)
        return defaultValue;
    text.resize(::wcsnlen(text.data(), readSize / sizeof(wchar_t)));
    return CString(std::move(text));
}

std::optional<std::wstring> ReadBoundedRegistryString(HKEY root, const wchar_t* subkey, const wchar_t* name,
                                                      std::size_t maxLength) noexcept
{
    CRegKey key;
    if (::RegOpenKeyExW(root, subkey, 0, KEY_QUERY_VALUE, key.put()) != ERROR_SUCCESS)
        return std::nullopt;
    std::wstring text;
    try
    {
        // One character more than allowed, so that a longer text is seen as too long, and the terminator.
        text.resize(maxLength + 2);
    }
    catch (const std::bad_alloc&)
    {
        return std::nullopt;
    }
    DWORD type = REG_NONE;
    DWORD size = static_cast<DWORD>(text.size() * sizeof(wchar_t));
    if (::RegQueryValueExW(key.get(), name, nullptr, &type, reinterpret_cast<BYTE*>(text.data()), &size)
            != ERROR_SUCCESS
        || type != REG_SZ)
        return std::nullopt;
    text.resize(::wcsnlen(text.data(), size / sizeof(wchar_t)));
    if (text.size() > maxLength)
        return std::nullopt;
    return text;
}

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
