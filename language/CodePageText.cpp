#include "language/CodePageText.h"

#include <climits>
#include <vector>

std::wstring ToWideString(CodePageText text, MultiByteToWideFunction convert)
{
    if (convert == nullptr || text.text.size() >= static_cast<std::size_t>(INT_MAX))
        return {};
    // The terminator goes along, so the count and the converted text include it.
    const int length = static_cast<int>(text.text.size()) + 1;
    const int wideLength = convert(text.codePage, text.text.c_str(), length, nullptr, 0);
    if (wideLength <= 0)
        return {};
    std::vector<wchar_t> wide(static_cast<std::size_t>(wideLength), L'\0');
    const int converted = convert(text.codePage, text.text.c_str(), length, wide.data(), wideLength);
    if (converted <= 0 || converted > wideLength)
        return {};
    std::wstring result(wide.data(), static_cast<std::size_t>(converted));
    result.resize(result.find(L'\0') != std::wstring::npos ? result.find(L'\0') : result.size());
    return result;
}
