#include "language/WishedLanguages.h"

#include <algorithm>
#include <string_view>

void AddWishedLanguage(WishedLanguageList& list, LanguageId language)
{
    const std::string_view code = language.GetCode();
    const bool present =
        std::any_of(list.begin(), list.end(), [&](const LanguageId& entry) { return code == entry.GetCode(); });
    if (!present)
        list.push_back(language);
}

std::vector<std::wstring_view> SplitLanguageValue(std::wstring_view text)
{
    std::vector<std::wstring_view> pieces;
    while (!text.empty())
    {
        const std::size_t comma = text.find(L',');
        const std::wstring_view piece = text.substr(0, comma);
        if (!piece.empty())
            pieces.push_back(piece);
        if (comma == std::wstring_view::npos)
            break;
        text.remove_prefix(comma + 1);
    }
    return pieces;
}
