#pragma once

// Conversions between UTF-16 and a code page's multibyte text; each destination comes with its size.

#include <windows.h>

#include <cstddef>
#include <memory>

/// Returns the text in the code page, terminated, in a new array; null for null text or a failed
/// conversion.
std::unique_ptr<char[]> ConvertWideToCodePage(UINT codePage, const wchar_t* text);

/// Writes the converted text and its terminator into destination; returns destination, or null when
/// the conversion fails or does not fit into destinationSize bytes (destination is then left empty).
char* ConvertWideToCodePage(UINT codePage, const wchar_t* text, char* destination, std::size_t destinationSize);

/// Returns count bytes of the code page's text (-1: up to the terminator) as UTF-16 in a new array;
/// null on failure.
std::unique_ptr<wchar_t[]> ConvertCodePageToWide(UINT codePage, const char* text, int count = -1);

/// Converts as the allocating overload, then copies at most count units (-1: all) into destination,
/// cut to its size; null on failure.
wchar_t* ConvertCodePageToWide(UINT codePage, const char* text, int count, wchar_t* destination,
                               std::size_t destinationCount);
