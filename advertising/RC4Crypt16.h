#pragma once

// RC4 over UTF-16 units, with the module's default key when the caller gives none.

#include <windows.h>

#include <cstddef>

/// Enciphers (or, applied again, deciphers) count units in place with key; a keyLength of 0 (or a
/// null key) takes the default key setting. Only the low 8 bits of each unit change.
void RC4Crypt16(WCHAR* data, std::size_t count, const WCHAR* key, std::size_t keyLength);
