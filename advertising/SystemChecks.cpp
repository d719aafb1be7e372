#include "advertising/SystemChecks.h"

#include "framework/RegKey.h"

using framework::CRegKey;

namespace
{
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
    if (::RegOpenKeyExW(HKEY_LOCAL_MACHINE, kProbeKeyPath, 0, KEY_READ | KEY_WRITE, key.put())
        != ERROR_SUCCESS)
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
