#pragma once

// Languages on Windows: the system's and the user's default language, the code pages of locales and
// conversions of text through a code page.

#include "language/LanguageId.h"

#include <windows.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>

/// Returns the language of the system's default LANGID.
LanguageId GetSystemDefaultLanguage();

/// Returns the language of the user's default LANGID.
LanguageId GetUserDefaultLanguage();

/// Returns the default ANSI code page of a locale; 0 when it cannot be read.
UINT GetLocaleAnsiCodePage(LCID locale);

/// Returns the default ANSI code page of the language's locale; 0 for none or an unknown locale.
UINT GetAnsiCodePage(LanguageId language);

/// Returns the video standard of the user's default language, 0 when that is none.
std::uint32_t GetUserDefaultVideoStandard();

/// Converts to a code page; null text or a failed conversion falls back to NarrowByTruncation with limit.
std::optional<std::string> WideToCodePage(UINT codePage, const wchar_t* text, int limit = -1);

/// Converts into buffer, cut at a whole character to fit bufferSize; returns buffer, or null when nothing fits.
char* WideToCodePage(UINT codePage, const wchar_t* text, char* buffer, std::size_t bufferSize, int limit = -1);

/// Converts to the OEM code page, as WideToCodePage.
std::optional<std::string> WideToOem(const wchar_t* text, int limit = -1);

/// Converts into buffer in the OEM code page, as WideToCodePage.
char* WideToOem(const wchar_t* text, char* buffer, std::size_t bufferSize, int limit = -1);

/// Reads narrow text of a code page as wide text and keeps the low byte of each character; nullopt on failure.
std::optional<std::string> NarrowThroughWide(UINT codePage, const char* text, int limit = -1);

/// As NarrowThroughWide, into a buffer of bufferSize bytes; null on failure.
char* NarrowThroughWide(UINT codePage, const char* text, char* buffer, std::size_t bufferSize, int limit = -1);
