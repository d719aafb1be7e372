#pragma once

#include <windows.h>

/// The resource type of the translation dictionary.
inline constexpr const wchar_t* kDictionaryResourceType = L"Dictionary";

/// Reads the module's "Dictionary" resource with this 16-bit identifier into the process's dictionary;
/// 1 when it was read completely, 0 when it is missing or malformed (a missing one changes nothing).
int LoadDictionary(HMODULE module, UINT resourceId);
