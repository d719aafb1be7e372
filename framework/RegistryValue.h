#pragma once

// The one reader of registry values: text of REG_SZ (or, where asked, of any type) into a bound the
// caller gives, always terminated, and 4-byte REG_DWORD numbers. Each call opens and closes its key.

#include <windows.h>

#include <cstddef>
#include <optional>
#include <string>

namespace framework {

/// Which value types a text read accepts: REG_SZ only, REG_SZ or REG_EXPAND_SZ (read as it stands), or any.
enum class RegistryTextTypes { SzOnly, SzOrExpandSz, Any };

/// A capacity that takes whatever the registry holds.
inline constexpr std::size_t kAnyTextCapacity = static_cast<std::size_t>(-1);

/// Reads value name (null: the key's default value) of root\subkey as text up to its first null; it
/// must fit into capacity characters with its terminator. Returns ERROR_SUCCESS, or the error of the
/// open or the read, ERROR_UNSUPPORTED_TYPE for another type, ERROR_MORE_DATA for a longer text,
/// ERROR_NOT_ENOUGH_MEMORY, ERROR_INVALID_PARAMETER for no capacity; text is empty on failure.
LONG ReadTextValue(HKEY root, const wchar_t* subkey, const wchar_t* name, std::size_t capacity, std::wstring& text,
                   RegistryTextTypes types = RegistryTextTypes::SzOnly) noexcept;

/// Returns the REG_SZ value as ReadTextValue reads it, or none when it cannot be read.
std::optional<std::wstring> ReadSzValue(HKEY root, const wchar_t* subkey, const wchar_t* name,
                                        std::size_t capacity) noexcept;

/// Returns the REG_DWORD value name of root\subkey; none when the key or value is missing or the
/// value is not a 4-byte REG_DWORD.
std::optional<DWORD> ReadDwordValue(HKEY root, const wchar_t* subkey, const wchar_t* name) noexcept;

/// Stores value as REG_DWORD name under root\subkey, creating the missing keys of the path; the
/// error of the create or the write, ERROR_SUCCESS when stored.
LONG WriteDwordValue(HKEY root, const wchar_t* subkey, const wchar_t* name, DWORD value) noexcept;

} // namespace framework
