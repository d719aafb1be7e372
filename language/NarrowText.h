#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// limit: -1 (or any negative value) for the whole text, otherwise the most characters to keep.

/// Keeps the low byte of each character; null text gives nullopt.
std::optional<std::string> NarrowByTruncation(const wchar_t* text, int limit = -1);

/// Keeps the low byte of each character of a view.
std::string NarrowByTruncation(std::wstring_view text, int limit = -1);

/// Writes the low bytes into buffer, cut to bufferSize - 1 bytes and terminated; returns buffer,
/// or null (writing nothing) when text or buffer is null or bufferSize is 0.
char* NarrowByTruncation(const wchar_t* text, char* buffer, std::size_t bufferSize, int limit = -1);
