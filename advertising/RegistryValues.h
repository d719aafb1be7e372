#pragma once

#include "framework/String.h"

#include <windows.h>

#include <cstddef>
#include <optional>
#include <string>

// The module's registry values, over the framework's one reader: text is always terminated, and a
// text setting is read only from a REG_SZ.

/// Reads the default value of root\subkey, REG_SZ or REG_EXPAND_SZ (not expanded), into buffer
/// (capacity in characters, terminator included). Returns the error of the open or the read, 0 on
/// success; ERROR_UNSUPPORTED_TYPE for a value of another type, ERROR_MORE_DATA when the text does
/// not fit and ERROR_INVALID_PARAMETER without a buffer. Except for the last case, the buffer holds
/// a terminated text afterwards: the value, or "" on any failure.
LONG ReadRegistryDefaultValue(HKEY root, const wchar_t* subkey, wchar_t* buffer, DWORD capacity) noexcept;

/// The longest text ReadRegistryString takes, in characters.
inline constexpr std::size_t kMaxRegistryStringLength = 1u << 20;

/// Returns the REG_SZ value name under root\subkey, up to its first null, or defaultValue when the
/// key or value is missing, of another type, longer than kMaxRegistryStringLength or cannot be read.
CString ReadRegistryString(HKEY root, const wchar_t* subkey, const wchar_t* name, const CString& defaultValue);

/// Returns the REG_SZ value name under root\subkey, up to its first null, when it holds at most
/// maxLength characters; none when the key or value is missing, of another type or longer.
std::optional<std::wstring> ReadBoundedRegistryString(HKEY root, const wchar_t* subkey, const wchar_t* name,
                                                      std::size_t maxLength) noexcept;

// The DWORD values of the never-show-again store and of the module's counters.

/// Returns the REG_DWORD value name under root\subkey, or defaultValue when the key or value is
/// missing or the value is not a 4-byte REG_DWORD.
DWORD ReadRegistryDWORD(HKEY root, const wchar_t* subkey, const wchar_t* name, DWORD defaultValue) noexcept;

/// Stores value as REG_DWORD name under root\subkey, creating the missing keys of the path;
/// FALSE when the key cannot be opened or the value cannot be written.
BOOL WriteRegistryDWORD(HKEY root, const wchar_t* subkey, const wchar_t* name, DWORD value) noexcept;
