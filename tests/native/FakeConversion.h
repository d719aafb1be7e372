#pragma once

// The platform's code pages as the tests stand them in.

#include "language/LanguageId.h"
#include "language/TranslationTable.h"

#include <cstdint>
#include <string>

inline constexpr std::uint32_t kFailingCodePage = 9999;

// Stands in for the platform: ASCII stays, other bytes land in a block of their code page, so a test
// sees which code page a text was read in; kFailingCodePage fails.
inline int FakeConvert(std::uint32_t codePage, const char* text, int length, wchar_t* wide, int wideLength)
{
    if (codePage == kFailingCodePage)
        return 0;
    if (wide == nullptr)
        return length;
    if (wideLength < length)
        return 0;
    for (int i = 0; i < length; ++i)
    {
        const auto byte = static_cast<unsigned char>(text[i]);
        wide[i] = static_cast<wchar_t>(byte < 0x80 ? byte
                                                   : byte + (codePage == 1252   ? 0
                                                             : codePage == 1251 ? 0x0400
                                                                                : 0x3000));
    }
    return length;
}

inline std::uint32_t FakeCodePageOf(LanguageId language)
{
    const std::string code = language.GetCode();
    if (code == "RUS")
        return 1251;
    if (code == "JPN")
        return 932;
    if (code == "THA")
        return kFailingCodePage;
    return language.IsValid() ? 1252 : 0;
}

inline const TextConversion kConversion{FakeCodePageOf, FakeConvert};
