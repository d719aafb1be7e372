#include "framework/CodePage.h"

namespace framework {

std::optional<std::string> ToCodePage(UINT codePage, const wchar_t* text)
{
    const int size = ::WideCharToMultiByte(codePage, 0, text, -1, nullptr, 0, nullptr, nullptr);
    if (size <= 0)
        return std::nullopt;
    std::string converted(static_cast<std::size_t>(size), '\0');
    if (::WideCharToMultiByte(codePage, 0, text, -1, converted.data(), size, nullptr, nullptr) != size)
        return std::nullopt;
    converted.resize(static_cast<std::size_t>(size) - 1);
    return converted;
}

std::optional<std::wstring> FromCodePage(UINT codePage, const char* text, int count, DWORD flags)
{
    const int size = ::MultiByteToWideChar(codePage, flags, text, count, nullptr, 0);
    if (size <= 0)
        return std::nullopt;
    std::wstring converted(static_cast<std::size_t>(size), L'\0');
    if (::MultiByteToWideChar(codePage, flags, text, count, converted.data(), size) != size)
        return std::nullopt;
    // With -1 the count includes the terminator, which the string keeps on its own.
    if (count == -1)
        converted.resize(static_cast<std::size_t>(size) - 1);
    return converted;
}

} // namespace framework
