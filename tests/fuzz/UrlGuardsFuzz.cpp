// The guards between outside text and a browser, mail program or query: what they let through
// cannot end a quoted argument, leave the web-link server or break out of a query value, and the
// encodings decode back to the text's UTF-8.

#include "FuzzInput.h"

#include "advertising/OpenUrl.h"
#include "advertising/PercentEncode.h"
#include "advertising/WebLinkUrl.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace {
int HexValue(wchar_t c)
{
    if (c >= L'0' && c <= L'9')
        return c - L'0';
    if (c >= L'A' && c <= L'F')
        return c - L'A' + 10;
    return -1;
}

/// Decodes "%XX" escapes into bytes and copies the other characters (all ASCII) as they are.
std::string Decoded(const std::wstring& encoded)
{
    std::string bytes;
    for (std::size_t i = 0; i < encoded.size(); ++i)
    {
        if (encoded[i] == L'%')
        {
            FUZZ_CHECK(i + 2 < encoded.size());
            FUZZ_CHECK(HexValue(encoded[i + 1]) >= 0 && HexValue(encoded[i + 2]) >= 0);
            bytes += static_cast<char>(HexValue(encoded[i + 1]) * 16 + HexValue(encoded[i + 2]));
            i += 2;
            continue;
        }
        FUZZ_CHECK(encoded[i] > 0x20 && encoded[i] < 0x7F);
        bytes += static_cast<char>(encoded[i]);
    }
    return bytes;
}

/// The UTF-8 of UTF-16 text, a lone surrogate as U+FFFD.
std::string Utf8(const std::wstring& text)
{
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i)
    {
        char32_t c = static_cast<char32_t>(text[i]);
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF)
            c = 0x10000 + ((c - 0xD800) << 10) + (static_cast<char32_t>(text[++i]) - 0xDC00);
        else if (c >= 0xD800 && c <= 0xDFFF)
            c = 0xFFFD;
        if (c < 0x80)
        {
            out += static_cast<char>(c);
        }
        else if (c < 0x800)
        {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
        else if (c < 0x10000)
        {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
        else
        {
            out += static_cast<char>(0xF0 | (c >> 18));
            out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

bool IsUnreserved(wchar_t c)
{
    return (c >= L'A' && c <= L'Z') || (c >= L'a' && c <= L'z') || (c >= L'0' && c <= L'9') || c == L'-' || c == L'.' ||
           c == L'_' || c == L'~';
}

/// What the command-line guard gives is printable ASCII that cannot end or split a quoted
/// argument, and plain text of that kind passes unchanged.
void CheckArgumentSafe(const std::wstring& text, const std::wstring& safe)
{
    bool plain = true;
    for (const wchar_t c : text)
        plain = plain && c > 0x20 && c < 0x7F && c != L'"' && c != L'\\';
    for (const wchar_t c : safe)
        FUZZ_CHECK(c > 0x20 && c < 0x7F && c != L'"' && c != L'\\');
    if (plain)
        FUZZ_CHECK(safe == text);
    else
        FUZZ_CHECK(safe != text);
}

void CheckCommandLine(const std::wstring& openCommand, const std::wstring& url)
{
    const std::wstring_view program = BrowserCommandProgramPart(openCommand);
    FUZZ_CHECK(program.size() <= openCommand.size());
    FUZZ_CHECK(openCommand.compare(0, program.size(), program) == 0);
    const std::wstring line = BuildBrowserCommandLine(openCommand, url);
    // The kept part, then the URL as the last argument: one opening and one closing quote.
    FUZZ_CHECK(line.compare(0, program.size(), program) == 0);
    const std::wstring argument = line.substr(program.size());
    FUZZ_CHECK(argument.size() >= 3 && argument.compare(0, 2, L" \"") == 0 && argument.back() == L'"');
    const std::wstring inside = argument.substr(2, argument.size() - 3);
    FUZZ_CHECK(inside == CommandLineSafeUri(url));
    CheckArgumentSafe(url, inside);
}

void CheckWebLinkHost(const std::wstring& host)
{
    const std::wstring base = WebLinkBaseAddress(host);
    FUZZ_CHECK(base.compare(0, 7, L"http://") == 0 && base.back() == L'/');
    const std::wstring used = base.substr(7, base.size() - 8);
    FUZZ_CHECK(IsWebLinkHost(used));
    FUZZ_CHECK(used == (IsWebLinkHost(host) ? host : std::wstring(kDefaultWebLinkHost)));
    FUZZ_CHECK(used.find_first_of(L"/?#@\\") == std::wstring::npos);
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Two shapes of the same bytes: 8-bit characters reach the ASCII grammar quickly, 16-bit units
    // reach surrogates and the rest of UTF-16.
    const auto [first, second] = SplitAtZero(data, size);
    const std::wstring units = WideFromUnits(data, size);

    for (const std::wstring* text : {&first, &second, &units})
    {
        const std::wstring query = PercentEncodeQueryValue(*text);
        for (std::size_t i = 0; i < query.size(); ++i)
            FUZZ_CHECK(IsUnreserved(query[i]) || query[i] == L'%');
        FUZZ_CHECK(Decoded(query) == Utf8(*text));

        const std::wstring safe = CommandLineSafeUri(*text);
        CheckArgumentSafe(*text, safe);
        FUZZ_CHECK(IsWebUrl(safe) == IsWebUrl(*text));

        if (const auto mailto = MailtoUri(*text))
        {
            FUZZ_CHECK(text->find(L'@') != std::wstring::npos);
            FUZZ_CHECK(mailto->size() >= text->size() &&
                       mailto->compare(mailto->size() - text->size(), text->size(), *text) == 0);
        }
        else
        {
            FUZZ_CHECK(text->find(L'@') == std::wstring::npos);
        }

        // Only the low byte of each character is kept.
        const std::wstring low = PercentEncodeText(*text);
        FUZZ_CHECK(low.size() == text->size() * 3);

        CheckWebLinkHost(*text);
    }
    CheckCommandLine(first, second);
    CheckCommandLine(second, units);
    return 0;
}
