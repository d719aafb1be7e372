#pragma once

#include <cstdint>
#include <string>

/// A narrow text with the code page its bytes are read in (0: the system's ANSI code page).
struct CodePageText
{
    std::string text;
    std::uint32_t codePage = 0;
};

/// The platform's narrow-to-wide conversion in the manner of MultiByteToWideChar with flags 0:
/// converts length bytes into at most wideLength characters, or only counts them when wide is null;
/// gives the number of characters, 0 on failure.
using MultiByteToWideFunction = int (*)(std::uint32_t codePage, const char* text, int length, wchar_t* wide,
                                        int wideLength);

/// Converts the text with its terminator through convert; a failed conversion gives the empty text.
std::wstring ToWideString(CodePageText text, MultiByteToWideFunction convert);
