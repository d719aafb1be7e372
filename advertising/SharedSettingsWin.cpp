#include "advertising/SharedSettingsWin.h"

#include "advertising/RC4.h"
#include "advertising/RegistryValues.h"
#include "framework/Handles.h"

#include <windows.h>
#include <string>

std::wstring ReadTextSetting(const TextSetting& setting)
{
    return TextSettingOrDefault(setting, ReadBoundedRegistryString(HKEY_LOCAL_MACHINE, kSharedSettingsKeyPath,
                                                                   setting.valueName, setting.maxLength));
}

using framework::CRegKey;

namespace {
constexpr wchar_t kProbeKeyPath[] = L"System\\CurrentControlSet";
constexpr wchar_t kProbeValueName[] = L"Test";
constexpr wchar_t kProbeData[] = L"42";
} // namespace

BOOL IsWindowsNT() noexcept
{
    OSVERSIONINFOW info{};
    info.dwOSVersionInfoSize = sizeof info;
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
    if (!::GetVersionExW(&info))
        return FALSE;
#pragma GCC diagnostic pop
    return info.dwPlatformId == VER_PLATFORM_WIN32_NT;
}

BOOL CanWriteMachineSettings() noexcept
{
    if (!IsWindowsNT())
        return FALSE;
    CRegKey key;
    if (::RegOpenKeyExW(HKEY_LOCAL_MACHINE, kProbeKeyPath, 0, KEY_READ | KEY_WRITE, key.put()) != ERROR_SUCCESS)
        return FALSE;
    // A value of that name that someone else stored stays as it is; opening the key for writing has
    // already passed the access check.
    if (::RegQueryValueExW(key.get(), kProbeValueName, nullptr, nullptr, nullptr, nullptr) == ERROR_SUCCESS)
        return TRUE;
    const LONG written = ::RegSetValueExW(key.get(), kProbeValueName, 0, REG_SZ,
                                          reinterpret_cast<const BYTE*>(kProbeData), sizeof kProbeData);
    ::RegDeleteValueW(key.get(), kProbeValueName);
    return written == ERROR_SUCCESS;
}

void RC4Crypt16(WCHAR* data, std::size_t count, const WCHAR* key, std::size_t keyLength)
{
    if (data == nullptr || count == 0)
        return;
    if (key == nullptr || keyLength == 0)
    {
        const std::wstring defaultKey = ReadTextSetting(kDefaultCipherKeySetting);
        RC4Crypt16Units(data, count, defaultKey.data(), defaultKey.size());
        return;
    }
    RC4Crypt16Units(data, count, key, keyLength);
}
