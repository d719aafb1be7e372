/*
 * Maps the Windows default languages and locales to LanguageId values and code pages, and converts
 * text through a code page. The conversions from wide text try framework::ToCodePage first and
 * fall back to keeping low bytes. The forms that fill a buffer cut converted text at a character
 * boundary, so they may use less than the space given.
 */
#include "language/LanguageIdWin.h"

#include "framework/CodePage.h"
#include "language/LanguageId.h"

#include <cstring>
#include <new>
#include <vector>

namespace {

// A cut inside a double-byte or UTF-8 sequence would leave a broken character at the end.
std::size_t WholeCharacterPrefix(UINT codePage, const std::string& bytes, std::size_t capacity)
{
    if (bytes.size() <= capacity)
        return bytes.size();
    if (codePage == CP_UTF8)
    {
        std::size_t count = capacity;
        // bytes[count] is the first byte left out; while it is a continuation byte, the cut lies
        // inside a character and moves back. For 61 E2 82 AC and a capacity of 3, it moves from AC
        // over 82 to E2 and keeps 1 byte.
        while (count > 0 && (static_cast<unsigned char>(bytes[count]) & 0xC0) == 0x80)
            --count;
        return count;
    }
    std::size_t count = 0;
    while (count < bytes.size())
    {
        // A trail byte can have the value of a lead byte, so boundaries are found only by walking
        // from the start. With two double-byte characters and a capacity of 3, the second would
        // end at 4, so 2 bytes are kept.
        const std::size_t step = ::IsDBCSLeadByteEx(codePage, static_cast<BYTE>(bytes[count])) ? 2 : 1;
        if (count + step > capacity)
            break;
        count += step;
    }
    return count;
}

char* CopyToBuffer(UINT codePage, const std::string& bytes, char* buffer, std::size_t bufferSize)
{
    // The caller must rule out a bufferSize of 0, as the subtraction would wrap round to a huge
    // capacity.
    const std::size_t count = WholeCharacterPrefix(codePage, bytes, bufferSize - 1);
    std::memcpy(buffer, bytes.data(), count);
    buffer[count] = '\0';
    return buffer;
}
} // namespace

LanguageId GetSystemDefaultLanguage()
{
    return LanguageFromLangId(::GetSystemDefaultLangID());
}

LanguageId GetUserDefaultLanguage()
{
    return LanguageFromLangId(::GetUserDefaultLangID());
}

UINT GetLocaleAnsiCodePage(LCID locale)
{
    wchar_t text[7] = {};
    if (::GetLocaleInfoW(locale, LOCALE_IDEFAULTANSICODEPAGE, text, 7) == 0)
        return 0;
    UINT codePage = 0;
    // Builds the number digit by digit, so "1252" passes through 1, 12 and 125; the zeroed array
    // ends the loop.
    for (const wchar_t* c = text; *c >= L'0' && *c <= L'9'; ++c)
        codePage = codePage * 10 + static_cast<UINT>(*c - L'0');
    return codePage;
}

UINT GetAnsiCodePage(LanguageId language)
{
    if (!language.IsValid())
        return 0;
    return GetLocaleAnsiCodePage(MAKELCID(language.GetLangId(), SORT_DEFAULT));
}

std::uint32_t GetUserDefaultVideoStandard()
{
    return GetUserDefaultLanguage().GetVideoStandard();
}

std::optional<std::string> WideToCodePage(UINT codePage, const wchar_t* text, int limit)
{
    if (text != nullptr)
    {
        // The limit plays no part in a successful conversion; it counts only in the fallback
        // below, which also turns null text into nullopt.
        if (std::optional<std::string> converted = framework::ToCodePage(codePage, text))
            return converted;
    }
    return NarrowByTruncation(text, limit);
}

char* WideToCodePage(UINT codePage, const wchar_t* text, char* buffer, std::size_t bufferSize, int limit)
{
    if (buffer == nullptr || bufferSize == 0)
        return nullptr;
    if (text != nullptr)
    {
        if (std::optional<std::string> converted = framework::ToCodePage(codePage, text))
            return CopyToBuffer(codePage, *converted, buffer, bufferSize);
    }
    return NarrowByTruncation(text, buffer, bufferSize, limit);
}

std::optional<std::string> WideToOem(const wchar_t* text, int limit)
{
    return WideToCodePage(CP_OEMCP, text, limit);
}

char* WideToOem(const wchar_t* text, char* buffer, std::size_t bufferSize, int limit)
{
    return WideToCodePage(CP_OEMCP, text, buffer, bufferSize, limit);
}

std::optional<std::string> NarrowThroughWide(UINT codePage, const char* text, int limit)
{
    if (text == nullptr)
        return std::nullopt;
    const std::optional<std::wstring> wide = framework::FromCodePage(codePage, text);
    if (!wide)
        return std::nullopt;
    return NarrowByTruncation(std::wstring_view(*wide), limit);
}

char* NarrowThroughWide(UINT codePage, const char* text, char* buffer, std::size_t bufferSize, int limit)
{
    if (text == nullptr)
        return nullptr;
    const std::optional<std::wstring> wide = framework::FromCodePage(codePage, text);
    if (!wide)
        return nullptr;
    // A null buffer or a bufferSize of 0 is caught in NarrowByTruncation, which then gives null.
    return NarrowByTruncation(wide->c_str(), buffer, bufferSize, limit);
}
