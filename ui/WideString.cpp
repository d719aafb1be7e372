#include "ui/WideString.h"

#include <algorithm>
#include <cwchar>


namespace {

std::size_t CountToCopy(const wchar_t* source, int maxCount) noexcept
{
    return maxCount < 0 ? GetWideStringLength(source)
                        : GetWideStringLength(source, static_cast<std::size_t>(maxCount));
}

}  // namespace

std::size_t GetWideStringLength(const wchar_t* text) noexcept
{
    return text != nullptr ? std::wcslen(text) : 0;
}

std::size_t GetWideStringLength(const wchar_t* text, std::size_t maxCount) noexcept
{
    if (text == nullptr)
        return 0;
    std::size_t length = 0;
    while (length < maxCount && text[length] != L'\0')
        ++length;
    return length;
}

wchar_t* CopyWideString(const wchar_t* source, wchar_t* destination, std::size_t destinationCount,
                        int maxCount) noexcept
{
    if (source == nullptr || destination == nullptr || destinationCount == 0)
        return nullptr;
    const std::size_t count = std::min(CountToCopy(source, maxCount), destinationCount - 1);
    // The ranges may overlap when a caller copies a text onto itself.
    std::wmemmove(destination, source, count);
    destination[count] = L'\0';
    return destination;
}

std::unique_ptr<wchar_t[]> CopyWideString(const wchar_t* source, int maxCount)
{
    if (source == nullptr)
        return nullptr;
    const std::size_t length = GetWideStringLength(source);
    auto copy = std::make_unique<wchar_t[]>(length + 1);
    CopyWideString(source, copy.get(), length + 1, maxCount);
    return copy;
}

wchar_t* ConvertToWide(unsigned /*codePage*/, const wchar_t* source, wchar_t* destination,
                       std::size_t destinationCount, int count) noexcept
{
    return CopyWideString(source, destination, destinationCount, count);
}

wchar_t* ConvertToWide(const wchar_t* source, wchar_t* destination, std::size_t destinationCount,
                       int count) noexcept
{
    return ConvertToWide(1u, source, destination, destinationCount, count);
}
