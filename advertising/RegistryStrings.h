#pragma once

// Text values of the registry, read into buffers that are always terminated.

#include "framework/String.h"

#include <windows.h>

/// Reads the default value of root\subkey into buffer (capacity in characters, terminator
/// included). Returns the error of the open or the read, 0 on success; ERROR_MORE_DATA when the
/// text does not fit and ERROR_INVALID_PARAMETER without a buffer. Except for the last case, the
/// buffer holds a terminated text afterwards: the value, or "" on any failure.
LONG ReadRegistryDefaultValue(HKEY root, const wchar_t* subkey, wchar_t* buffer, DWORD capacity) noexcept;

/// Returns the value name under root\subkey as text, up to its first null (its type is not
/// checked), or defaultValue when the key or value is missing or cannot be read.
CString ReadRegistryString(HKEY root, const wchar_t* subkey, const wchar_t* name, const CString& defaultValue);
