#include "advertising/AdvertisingPolicy.h"

#include <cstddef>
#include <string_view>

std::optional<std::wstring> BoundedPolicyText(const wchar_t* text, std::size_t length)
{
    if (text == nullptr)
        return std::nullopt;
    std::wstring_view view(text, length);
    // A BSTR may carry nulls inside; the text a caller sees ends at the first.
    if (const auto end = view.find(L'\0'); end != std::wstring_view::npos)
        view = view.substr(0, end);
    if (view.size() > kMaxPolicyTextLength)
        return std::nullopt;
    return std::wstring(view);
}

namespace {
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
