#include "advertising/OpenUrl.h"

#include "advertising/PercentEncode.h"

#include <algorithm>
#include <cstddef>

namespace {
constexpr std::wstring_view kMailtoScheme = L"mailto:";

bool StartsWithIgnoringAsciiCase(std::wstring_view text, std::wstring_view lowerPrefix)
{
    if (text.size() < lowerPrefix.size())
        return false;
    for (std::size_t i = 0; i < lowerPrefix.size(); ++i)
    {
        wchar_t ch = text[i];
        if (ch >= L'A' && ch <= L'Z')
            ch = static_cast<wchar_t>(ch - L'A' + L'a');
        if (ch != lowerPrefix[i])
            return false;
    }
    return true;
}

bool IsHighSurrogate(char32_t ch)
{
    return ch >= 0xD800 && ch <= 0xDBFF;
}
bool IsLowSurrogate(char32_t ch)
{
    return ch >= 0xDC00 && ch <= 0xDFFF;
}
} // namespace

bool IsWebUrl(std::wstring_view text)
{
    return StartsWithIgnoringAsciiCase(text, L"http:") || StartsWithIgnoringAsciiCase(text, L"https:");
}

bool IsMailtoUri(std::wstring_view text)
{
    return StartsWithIgnoringAsciiCase(text, kMailtoScheme);
}

std::optional<std::wstring> MailtoUri(std::wstring_view address)
{
    if (address.find(L'@') == std::wstring_view::npos)
        return std::nullopt;
    if (IsMailtoUri(address))
        return std::wstring(address);
    std::wstring uri(kMailtoScheme);
    uri += address;
    return uri;
}

std::wstring CommandLineSafeUri(std::wstring_view uri)
{
    std::wstring safe;
    safe.reserve(uri.size());
    for (std::size_t i = 0; i < uri.size(); ++i)
    {
        char32_t ch = static_cast<char32_t>(uri[i]);
        if (ch < 0x80)
        {
            if (ch <= 0x20 || ch == 0x7F || ch == U'"' || ch == U'\\')
                AppendPercentByte(safe, static_cast<unsigned char>(ch));
            else
                safe += static_cast<wchar_t>(ch);
            continue;
        }
        // UTF-16 text carries characters beyond U+FFFF as surrogate pairs.
        if (IsHighSurrogate(ch) && i + 1 < uri.size() && IsLowSurrogate(static_cast<char32_t>(uri[i + 1])))
        {
            ch = 0x10000 + ((ch - 0xD800) << 10) + (static_cast<char32_t>(uri[i + 1]) - 0xDC00);
            ++i;
        }
        AppendPercentUtf8(safe, ch);
    }
    return safe;
}

namespace {
std::wstring_view CutAtPlaceholder(std::wstring_view openCommand)
{
    const std::size_t quoted = openCommand.find(L"\"%1\"");
    if (quoted != std::wstring_view::npos)
        return openCommand.substr(0, quoted);
    const std::size_t bare = openCommand.find(L"%1");
    if (bare != std::wstring_view::npos)
        return openCommand.substr(0, bare);
    return openCommand;
}
} // namespace

std::wstring_view BrowserCommandProgramPart(std::wstring_view openCommand)
{
    std::wstring_view kept = CutAtPlaceholder(openCommand);
    // A placeholder inside a longer quoted text ("-url=%1") would leave that quote open, and the
    // URL would run on inside it: drop the unfinished quoted text as well.
    if (std::count(kept.begin(), kept.end(), L'"') % 2 != 0)
        kept = kept.substr(0, kept.rfind(L'"'));
    return kept;
}

std::wstring BuildBrowserCommandLine(std::wstring_view openCommand, std::wstring_view url)
{
    std::wstring line(BrowserCommandProgramPart(openCommand));
    line += L" \"";
    line += CommandLineSafeUri(url);
    line += L'"';
    return line;
}
