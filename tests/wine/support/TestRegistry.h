#pragma once

// Small registry helpers for the tests' set-up and checks; each opens and closes its own key.

#include "framework/Handles.h"

#include <windows.h>

#include <optional>
#include <string>

namespace testreg {
/// Removes a key with everything under it; a missing key is fine.
inline void DeleteTree(HKEY root, const wchar_t* path)
{
    ::RegDeleteTreeW(root, path);
    ::RegDeleteKeyW(root, path);
}

/// Removes one value; a missing key or value is fine.
inline void DeleteValue(HKEY root, const wchar_t* path, const wchar_t* name)
{
    framework::CRegKey key;
    if (::RegOpenKeyExW(root, path, 0, KEY_SET_VALUE, key.put()) == ERROR_SUCCESS)
        ::RegDeleteValueW(key.get(), name);
}

/// Stores raw data of any type and size, creating the key path; true on success.
inline bool SetRaw(HKEY root, const wchar_t* path, const wchar_t* name, DWORD type, const void* data, DWORD size)
{
    framework::CRegKey key;
    return ::RegCreateKeyExW(root, path, 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_SET_VALUE, nullptr, key.put(),
                             nullptr) == ERROR_SUCCESS &&
           ::RegSetValueExW(key.get(), name, 0, type, static_cast<const BYTE*>(data), size) == ERROR_SUCCESS;
}

inline bool SetDword(HKEY root, const wchar_t* path, const wchar_t* name, DWORD value)
{
    return SetRaw(root, path, name, REG_DWORD, &value, sizeof value);
}

/// Stores text with its terminator as REG_SZ (or another string type).
inline bool SetString(HKEY root, const wchar_t* path, const wchar_t* name, const std::wstring& text,
                      DWORD type = REG_SZ)
{
    return SetRaw(root, path, name, type, text.c_str(), static_cast<DWORD>((text.size() + 1) * sizeof(wchar_t)));
}

/// Returns the type and size of a value, or none when it is missing.
inline std::optional<std::pair<DWORD, DWORD>> TypeAndSize(HKEY root, const wchar_t* path, const wchar_t* name)
{
    framework::CRegKey key;
    DWORD type = REG_NONE;
    DWORD size = 0;
    if (::RegOpenKeyExW(root, path, 0, KEY_QUERY_VALUE, key.put()) != ERROR_SUCCESS ||
        ::RegQueryValueExW(key.get(), name, nullptr, &type, nullptr, &size) != ERROR_SUCCESS)
        return std::nullopt;
    return std::make_pair(type, size);
}

/// Returns a REG_DWORD value, or none when it is missing or of another type.
inline std::optional<DWORD> ReadDword(HKEY root, const wchar_t* path, const wchar_t* name)
{
    framework::CRegKey key;
    DWORD type = REG_NONE;
    DWORD value = 0;
    DWORD size = sizeof value;
    if (::RegOpenKeyExW(root, path, 0, KEY_QUERY_VALUE, key.put()) != ERROR_SUCCESS ||
        ::RegQueryValueExW(key.get(), name, nullptr, &type, reinterpret_cast<BYTE*>(&value), &size) != ERROR_SUCCESS ||
        type != REG_DWORD)
        return std::nullopt;
    return value;
}
} // namespace testreg
