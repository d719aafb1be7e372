#include "advertising/RC4Crypt16.h"

#include "advertising/RC4.h"
#include "advertising/SharedSettingsWin.h"

#include <string>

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
