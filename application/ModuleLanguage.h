#pragma once

// The module's one UI language per process: chosen under the module language lock, read by everyone.

#include "framework/LockedValue.h"
#include "language/LanguageId.h"
#include "resources/resource.h"

#include <windows.h>

#include <cstdint>

/// The resource id of the translation dictionary that the language choice uses.
inline constexpr std::uint32_t kModuleDictionaryResourceId = IDR_DICTIONARY;

/// The environment variable that carries the last requested language code to programs started later.
inline constexpr const wchar_t* kLanguageCodeVariable = L"VexoAdverLangCode";

/// Returns the module language lock; its value is 1 once the first-time set-up has succeeded.
CLockedValue<std::uint32_t>& GetModuleLanguageLock() noexcept;

/// Sets the module's UI language; the first call in a process also switches to the dictionary and
/// selects the first wished language that works. Sets VexoAdverLangCode to the requested code.
/// FALSE for none, without an application object, or when the language cannot be set.
/// May throw std::bad_alloc.
BOOL SetModuleLanguage(const LanguageId& language);

/// Returns the code of the current UI language (static text); "ENG" when none is set.
const char* GetModuleLanguageCode() noexcept;

/// Returns the language of a wide code (in the ANSI code page; null counts as empty), none for no code.
LanguageId LanguageFromWideCode(const wchar_t* code);
