#include "advertising/SharedSettingsWin.h"

#include <windows.h>

#include <optional>
#include <vector>

namespace
{
std::optional<std::wstring> ReadBoundedString(const wchar_t* name, std::size_t maxLength)
{
    // One character more than allowed, so that a longer text is seen as too long, and the terminator.
    std::vector<wchar_t> buffer(maxLength + 2);
    DWORD size = static_cast<DWORD>(buffer.size() * sizeof(wchar_t));
    if (::RegGetValueW(HKEY_LOCAL_MACHINE, kSharedSettingsKeyPath, name, RRF_RT_REG_SZ, nullptr,
                       buffer.data(), &size) != ERROR_SUCCESS)
        return std::nullopt;
    buffer.back() = L'\0';
    return std::wstring(buffer.data());
}
} // namespace

std::wstring ReadTextSetting(const TextSetting& setting)
{
    return TextSettingOrDefault(setting, ReadBoundedString(setting.valueName, setting.maxLength));
}
