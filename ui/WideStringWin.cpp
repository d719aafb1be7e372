#include "ui/WideStringWin.h"

#include "framework/CodePage.h"
#include "ui/WideString.h"

#include <cstring>
#include <optional>
#include <string>

std::unique_ptr<char[]> ConvertWideToCodePage(UINT codePage, const wchar_t* text)
{
    if (text == nullptr)
        return nullptr;
    const std::optional<std::string> narrow = framework::ToCodePage(codePage, text);
    if (!narrow)
        return nullptr;
    auto converted = std::make_unique<char[]>(narrow->size() + 1);
    narrow->copy(converted.get(), narrow->size());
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
    const std::optional<std::wstring> wide = framework::FromCodePage(codePage, text, count);
    if (!wide)
        return nullptr;
    // One more zeroed unit: a count without the terminator converts without one.
    auto converted = std::make_unique<wchar_t[]>(wide->size() + 1);
    wide->copy(converted.get(), wide->size());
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
