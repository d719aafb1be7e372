#include "application/TranslatedString.h"

namespace {

bool IsIn(wchar_t ch, std::wstring_view set) noexcept
{
    return ch != L'\0' && set.find(ch) != std::wstring_view::npos;
}

} // namespace

std::vector<std::wstring> ListFormatConversions(std::wstring_view format)
{
    std::vector<std::wstring> conversions;
    std::size_t i = 0;
    while (i < format.size())
    {
        if (format[i] != L'%')
        {
            ++i;
            continue;
        }
        if (i + 1 < format.size() && format[i + 1] == L'%')
        {
            i += 2;
            continue;
        }
        const std::size_t start = i++;
        auto skip = [&](std::wstring_view set) {
            while (i < format.size() && IsIn(format[i], set))
                ++i;
        };
        skip(L"-+ #0");
        skip(L"0123456789*");
        if (i < format.size() && format[i] == L'.')
        {
            ++i;
            skip(L"0123456789*");
        }
        // Length modifiers, the system's own (I, I32, I64, w) among them.
        skip(L"hlLqjztwI3264");
        if (i < format.size())
            ++i; // The conversion character, whatever it is: an odd one must match too.
        conversions.emplace_back(format.substr(start, i - start));
    }
    return conversions;
}

bool HasSameFormatConversions(std::wstring_view original, std::wstring_view translated)
{
    return ListFormatConversions(original) == ListFormatConversions(translated);
}

bool ReadStringTableEntry(const std::uint16_t* block, std::size_t count, unsigned position, std::wstring& out)
{
    if (block == nullptr || position > 15)
        return false;
    std::size_t at = 0;
    for (unsigned skipped = 0; skipped < position; ++skipped)
    {
        if (at >= count || block[at] > count - at - 1)
            return false;
        at += 1 + block[at];
    }
    if (at >= count || block[at] > count - at - 1)
        return false;
    const std::size_t length = block[at];
    out.assign(block + at + 1, block + at + 1 + length);
    return true;
}
