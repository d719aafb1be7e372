#pragma once

#include <string>
#include <string_view>

// Case rules for the table's ASCII texts. They never consult the C or C++ locale: under a
// Turkish locale "i" would otherwise upper-case to a dotted capital and miss "ITA" and "FIN".

/// Returns c upper-cased when it is an ASCII letter, else c unchanged.
constexpr char AsciiToUpper(char c)
{
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

/// Returns c lower-cased when it is an ASCII letter, else c unchanged.
constexpr wchar_t AsciiToLower(wchar_t c)
{
    return (c >= L'A' && c <= L'Z') ? static_cast<wchar_t>(c - L'A' + L'a') : c;
}

/// Compares two terminated texts with ASCII letters folded to upper case (<0, 0, >0).
constexpr int AsciiCompareNoCase(const char* a, const char* b)
{
    for (;; ++a, ++b)
    {
        const auto ca = static_cast<unsigned char>(AsciiToUpper(*a));
        const auto cb = static_cast<unsigned char>(AsciiToUpper(*b));
        if (ca != cb)
            return ca < cb ? -1 : 1;
        if (ca == 0)
            return 0;
    }
}

/// Returns ASCII text (a language code) as wide text, character for character.
inline std::wstring WidenAscii(std::string_view text)
{
    std::wstring wide;
    wide.reserve(text.size());
    for (const char c : text)
        wide += static_cast<wchar_t>(static_cast<unsigned char>(c));
    return wide;
}
