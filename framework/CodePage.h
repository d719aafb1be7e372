#pragma once

// The one conversion between UTF-16 and a code page's multibyte text.

#include <windows.h>

#include <optional>
#include <string>

namespace framework {

/// Returns terminated UTF-16 text in the code page, without the terminator; none when the
/// conversion fails. May throw std::bad_alloc.
std::optional<std::string> ToCodePage(UINT codePage, const wchar_t* text);

/// Returns count bytes of the code page's text (-1: up to the terminator, which is not kept) as
/// UTF-16; none when the conversion fails or gives nothing. flags go to MultiByteToWideChar
/// (MB_ERR_INVALID_CHARS: a broken sequence fails). May throw std::bad_alloc.
std::optional<std::wstring> FromCodePage(UINT codePage, const char* text, int count = -1, DWORD flags = 0);

} // namespace framework
