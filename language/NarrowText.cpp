/*
 * Narrows wide text by keeping the low 8 bits of each character, with no code page involved, so
 * only characters up to 0xFF keep their value. The overloads share one limit rule and one byte
 * step.
 */
#include "language/NarrowText.h"

#include <algorithm>
#include <cwchar>

namespace
{
std::size_t CountToKeep(std::size_t length, int limit)
{
    return limit >= 0 ? std::min(length, static_cast<std::size_t>(limit)) : length;
}

char LowByte(wchar_t c)
{
    // U+0141 becomes 0x41, for example.
    return static_cast<char>(static_cast<unsigned char>(static_cast<unsigned long>(c) & 0xFF));
}
} // namespace

std::string NarrowByTruncation(std::wstring_view text, int limit)
{
    std::string narrow(CountToKeep(text.size(), limit), '\0');
    std::transform(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(narrow.size()), narrow.begin(), LowByte);
    return narrow;
}

std::optional<std::string> NarrowByTruncation(const wchar_t* text, int limit)
{
    if (text == nullptr)
        return std::nullopt;
    return NarrowByTruncation(std::wstring_view(text), limit);
}

char* NarrowByTruncation(const wchar_t* text, char* buffer, std::size_t bufferSize, int limit)
{
    if (text == nullptr || buffer == nullptr || bufferSize == 0)
        return nullptr;
    // One byte is held back for the terminator: 10 characters into a buffer of 8 keep 7, or 3 with
    // limit 3.
    const std::size_t count = CountToKeep(std::min(std::wcslen(text), bufferSize - 1), limit);
    std::transform(text, text + count, buffer, LowByte);
    buffer[count] = '\0';
    return buffer;
}
