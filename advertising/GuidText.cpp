#include "advertising/GuidText.h"

#include <cstddef>

namespace
{
bool IsHexDigit(wchar_t ch) noexcept
{
    return (ch >= L'0' && ch <= L'9') || (ch >= L'a' && ch <= L'f') || (ch >= L'A' && ch <= L'F');
}
} // namespace

bool IsBracedGuidText(std::wstring_view text) noexcept
{
    // Only this form is accepted: anything else could name a class by ProgID lookup.
    constexpr std::wstring_view pattern = L"{xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx}";
    if (text.size() != pattern.size())
        return false;
    for (std::size_t i = 0; i < pattern.size(); ++i)
    {
        const bool ok = pattern[i] == L'x' ? IsHexDigit(text[i]) : text[i] == pattern[i];
        if (!ok)
            return false;
    }
    return true;
}
