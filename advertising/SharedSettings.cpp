#include "advertising/SharedSettings.h"

#include <algorithm>

bool IsSignatureConstantText(std::wstring_view text) noexcept
{
    return !text.empty() && std::all_of(text.begin(), text.end(), [](wchar_t ch) { return ch > L' ' && ch < 0x7F; });
}

bool IsCipherKeyText(std::wstring_view text) noexcept
{
    return !text.empty();
}

std::wstring TextSettingOrDefault(const TextSetting& setting, const std::optional<std::wstring>& stored)
{
    if (stored && stored->size() <= setting.maxLength && setting.accepts(*stored))
        return *stored;
    return setting.defaultValue;
}
