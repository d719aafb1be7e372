#pragma once

// Length and bounded copies of terminated UTF-16 text.

#include <cstddef>
#include <memory>

/// Returns the number of units before the terminator; 0 for null or empty text.
std::size_t GetWideStringLength(const wchar_t* text) noexcept;

/// Returns the number of units before the terminator, looking at no more than maxCount units.
std::size_t GetWideStringLength(const wchar_t* text, std::size_t maxCount) noexcept;

/// Copies at most maxCount units of source (a negative maxCount: all) into destination, cut to
/// destinationCount - 1 units and terminated; returns destination, or null (writing nothing) when
/// source or destination is null or destinationCount is 0.
wchar_t* CopyWideString(const wchar_t* source, wchar_t* destination, std::size_t destinationCount,
                        int maxCount = -1) noexcept;

/// Returns a new array of length + 1 units that holds at most maxCount units of source (a negative
/// maxCount: all), terminated; null for a null source.
std::unique_ptr<wchar_t[]> CopyWideString(const wchar_t* source, int maxCount = -1);

/// UTF-16 to UTF-16: the code page is ignored and the text is copied as CopyWideString does.
wchar_t* ConvertToWide(unsigned codePage, const wchar_t* source, wchar_t* destination,
                       std::size_t destinationCount, int count = -1) noexcept;

/// UTF-16 to UTF-16 as the overload with a code page, which gets code page 1.
wchar_t* ConvertToWide(const wchar_t* source, wchar_t* destination, std::size_t destinationCount,
                       int count = -1) noexcept;
