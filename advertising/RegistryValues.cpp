#include "advertising/RegistryValues.h"

#include "framework/RegistryValue.h"

#include <string>
#include <utility>

LONG ReadRegistryDefaultValue(HKEY root, const wchar_t* subkey, wchar_t* buffer, DWORD capacity) noexcept
{
    if (buffer == nullptr || capacity == 0)
        return ERROR_INVALID_PARAMETER;
    buffer[0] = L'\0';
    // Associations and commands may be stored as expandable text too; a number or bytes are no text.
    std::wstring text;
    const LONG read =
        framework::ReadTextValue(root, subkey, nullptr, capacity, text, framework::RegistryTextTypes::SzOrExpandSz);
    if (read != ERROR_SUCCESS)
        return read;
    text.copy(buffer, text.size());
    buffer[text.size()] = L'\0';
    return ERROR_SUCCESS;
}

CString ReadRegistryString(HKEY root, const wchar_t* subkey, const wchar_t* name, const CString& defaultValue)
{
    std::optional<std::wstring> text = framework::ReadSzValue(root, subkey, name, kMaxRegistryStringLength + 1);
    return text ? CString(std::move(*text)) : defaultValue;
}

std::optional<std::wstring> ReadBoundedRegistryString(HKEY root, const wchar_t* subkey, const wchar_t* name,
                                                      std::size_t maxLength) noexcept
{
    return framework::ReadSzValue(root, subkey, name, maxLength + 1);
}

DWORD ReadRegistryDWORD(HKEY root, const wchar_t* subkey, const wchar_t* name, DWORD defaultValue) noexcept
{
    return framework::ReadDwordValue(root, subkey, name).value_or(defaultValue);
}

BOOL WriteRegistryDWORD(HKEY root, const wchar_t* subkey, const wchar_t* name, DWORD value) noexcept
{
    return framework::WriteDwordValue(root, subkey, name, value) == ERROR_SUCCESS;
}
