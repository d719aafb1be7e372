#include "ui/WideStringWin.h"

#include "ui/WideString.h"

#include <cstring>
#include <new>

std::unique_ptr<char[]> ConvertWideToCodePage(UINT codePage, const wchar_t* text)
{
    if (text == nullptr)
        return nullptr;
    const int size = ::WideCharToMultiByte(codePage, 0, text, -1, nullptr, 0, nullptr, nullptr);
    if (size <= 0)
        return nullptr;
    auto converted = std::make_unique<char[]>(static_cast<std::size_t>(size));
    if (::WideCharToMultiByte(codePage, 0, text, -1, converted.get(), size, nullptr, nullptr) != size)
        return nullptr;
    return converted;
}

char* ConvertWideToCodePage(UINT codePage, const wchar_t* text, char* destination, std::size_t destinationSize)
{
    if (destination == nullptr || destinationSize == 0)
        return nullptr;
    destination[0] = '\0';
    const std::unique_ptr<char[]> converted = ConvertWideToCodePage(codePage, text);
    if (!converted)
        return nullptr;
    const std::size_t size = std::strlen(converted.get()) + 1;
    if (size > destinationSize)
        return nullptr;
    std::memcpy(destination, converted.get(), size);
    return destination;
}

std::unique_ptr<wchar_t[]> ConvertCodePageToWide(UINT codePage, const char* text, int count)
{
    if (text == nullptr || count < -1)
        return nullptr;
    if (count == 0)
        return std::make_unique<wchar_t[]>(1);
    const int size = ::MultiByteToWideChar(codePage, 0, text, count, nullptr, 0);
    if (size <= 0)
        return nullptr;
    // One more zeroed unit: a count without the terminator converts without one.
    auto converted = std::make_unique<wchar_t[]>(static_cast<std::size_t>(size) + 1);
    if (::MultiByteToWideChar(codePage, 0, text, count, converted.get(), size) != size)
        return nullptr;
    return converted;
}

wchar_t* ConvertCodePageToWide(UINT codePage, const char* text, int count, wchar_t* destination,
                               std::size_t destinationCount)
{
    const std::unique_ptr<wchar_t[]> converted = ConvertCodePageToWide(codePage, text, count);
    if (!converted)
        return nullptr;
    return CopyWideString(converted.get(), destination, destinationCount, count);
}
