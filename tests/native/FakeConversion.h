#pragma once

// The platform's code pages as the tests stand them in.

#include "language/LanguageId.h"
#include "language/TranslationTable.h"

#include <cstdint>
#include <string>

inline constexpr std::uint32_t kFailingCodePage = 9999;

// Gives two characters for each byte above ASCII, as no platform code page does: a text that needs
// more room than its bytes.
inline constexpr std::uint32_t kWideningCodePage = 9998;

// Stands in for the platform: ASCII stays, other bytes land in a block of their code page, so a test
// sees which code page a text was read in; in 936 a byte above ASCII and the next (not zero) make one
// character; kFailingCodePage fails. Too little room fails as the platform does.
inline int FakeConvert(std::uint32_t codePage, const char* text, int length, wchar_t* wide, int wideLength)
{
    if (codePage == kFailingCodePage)
        return 0;
    int count = 0;
    for (int i = 0; i < length; ++i)
    {
        const auto byte = static_cast<unsigned char>(text[i]);
        wchar_t units[2] = {static_cast<wchar_t>(byte < 0x80 ? byte
                                                             : byte + (codePage == 1252   ? 0
                                                                       : codePage == 1251 ? 0x0400
                                                                                          : 0x3000)),
                            L'\0'};
        int n = 1;
        if (byte >= 0x80 && codePage == 936 && i + 1 < length && text[i + 1] != 0)
            units[0] = static_cast<wchar_t>(0x8000 | (byte & 0x7F) << 8 | static_cast<unsigned char>(text[++i]));
        else if (byte >= 0x80 && codePage == kWideningCodePage)
        {
            units[1] = units[0];
            n = 2;
        }
        if (wide != nullptr)
        {
            if (count + n > wideLength)
                return 0;
            for (int unit = 0; unit < n; ++unit)
                wide[count + unit] = units[unit];
        }
        count += n;
    }
    return count;
}

inline std::uint32_t FakeCodePageOf(LanguageId language)
{
    const std::string code = language.GetCode();
    if (code == "RUS")
        return 1251;
    if (code == "JPN")
        return 932;
    if (code == "CHS")
        return 936;
    if (code == "KOR")
        return kWideningCodePage;
    if (code == "THA")
        return kFailingCodePage;
    return language.IsValid() ? 1252 : 0;
}

inline const TextConversion kConversion{FakeCodePageOf, FakeConvert};
