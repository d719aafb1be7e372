#pragma once

// The wished UI languages of an application, from the registry, the system default and English.

#include "language/WishedLanguages.h"

#include <string>

/// The most characters of a "Language" value, its terminator included; a longer value is no language list.
inline constexpr unsigned kMaxLanguageValueLength = 1024;

/// Builds the list afresh: the application's value (SOFTWARE\Quorl\<name>\General, when name is not
/// null or empty), the shared value (Software\Quorl\Shared), the system default language, ENG.
void GetWishedLanguages(const wchar_t* applicationRegistryName, WishedLanguageList& list);

/// Appends the codes of the REG_SZ value "Language" of HKEY_CURRENT_USER\keyPath; a missing key or
/// value, another type or an over-long value adds nothing.
void ReadLanguageValue(WishedLanguageList& list, const std::wstring& keyPath);
