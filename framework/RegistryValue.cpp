#include "framework/RegistryValue.h"

#include "framework/ComBoundary.h"
#include "framework/Handles.h"

#include <cstdint>
#include <cwchar>

namespace framework {

LONG ReadTextValue(HKEY root, const wchar_t* subkey, const wchar_t* name, std::size_t capacity, std::wstring& text,
                   RegistryTextTypes types) noexcept
{
    text.clear();
    if (capacity == 0)
        return ERROR_INVALID_PARAMETER;
    CRegKey key;
    if (const LONG opened = ::RegOpenKeyExW(root, subkey, 0, KEY_QUERY_VALUE, key.put()); opened != ERROR_SUCCESS)
        return opened;
    const auto acceptable = [types](DWORD type) {
        return types == RegistryTextTypes::Any || type == REG_SZ ||
               (types == RegistryTextTypes::SzOrExpandSz && type == REG_EXPAND_SZ);
    };
    DWORD type = REG_NONE;
    DWORD size = 0;
    if (const LONG status = ::RegQueryValueExW(key.get(), name, nullptr, &type, nullptr, &size);
        status != ERROR_SUCCESS)
        return status;
    if (!acceptable(type))
        return ERROR_UNSUPPORTED_TYPE;
    // The size comes from the registry: bound it before a buffer is made for it.
    const std::uint64_t units = (std::uint64_t{size} + 1) / sizeof(wchar_t);
    if (units > capacity)
        return ERROR_MORE_DATA;
    // Room for the reported bytes (an odd count too) and a terminator the value need not carry.
    if (!NoThrow(false, [&] { text.assign(static_cast<std::size_t>(units) + 1, L'\0'); }))
        return ERROR_NOT_ENOUGH_MEMORY;
    DWORD read = size;
    // A value that grew or changed type since the first query is not taken: never an overrun.
    LONG status = ::RegQueryValueExW(key.get(), name, nullptr, &type, reinterpret_cast<BYTE*>(text.data()), &read);
    if (status == ERROR_SUCCESS && !acceptable(type))
        status = ERROR_UNSUPPORTED_TYPE;
    const std::size_t length = status == ERROR_SUCCESS ? ::wcsnlen(text.data(), read / sizeof(wchar_t)) : 0;
    if (status == ERROR_SUCCESS && length >= capacity)
        status = ERROR_MORE_DATA;
    text.resize(status == ERROR_SUCCESS ? length : 0);
    return status;
}

std::optional<std::wstring> ReadSzValue(HKEY root, const wchar_t* subkey, const wchar_t* name,
                                        std::size_t capacity) noexcept
{
    std::wstring text;
    if (ReadTextValue(root, subkey, name, capacity, text) != ERROR_SUCCESS)
        return std::nullopt;
    return text;
}

std::optional<DWORD> ReadDwordValue(HKEY root, const wchar_t* subkey, const wchar_t* name) noexcept
{
    CRegKey key;
    if (::RegOpenKeyExW(root, subkey, 0, KEY_QUERY_VALUE, key.put()) != ERROR_SUCCESS)
        return std::nullopt;
    DWORD type = REG_NONE;
    DWORD stored = 0;
    DWORD size = sizeof stored;
    const LONG status = ::RegQueryValueExW(key.get(), name, nullptr, &type, reinterpret_cast<BYTE*>(&stored), &size);
    // A short REG_DWORD would leave part of the number unset.
    if (status != ERROR_SUCCESS || type != REG_DWORD || size != sizeof stored)
        return std::nullopt;
    return stored;
}

LONG WriteDwordValue(HKEY root, const wchar_t* subkey, const wchar_t* name, DWORD value) noexcept
{
    CRegKey key;
    if (const LONG created = ::RegCreateKeyExW(root, subkey, 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_READ | KEY_WRITE,
                                               nullptr, key.put(), nullptr);
        created != ERROR_SUCCESS)
        return created;
    return ::RegSetValueExW(key.get(), name, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value), sizeof value);
}

} // namespace framework
