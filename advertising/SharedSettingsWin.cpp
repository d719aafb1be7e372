#include "advertising/SharedSettingsWin.h"

#include "advertising/RegistryStrings.h"

#include <windows.h>

std::wstring ReadTextSetting(const TextSetting& setting)
{
    return TextSettingOrDefault(setting, ReadBoundedRegistryString(HKEY_LOCAL_MACHINE, kSharedSettingsKeyPath,
                                                                   setting.valueName, setting.maxLength));
}
