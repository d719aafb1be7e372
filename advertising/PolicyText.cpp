#include "advertising/PolicyText.h"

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
