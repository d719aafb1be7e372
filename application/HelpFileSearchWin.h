#pragma once

#include "language/LanguageId.h"

#include <windows.h>

#include <string>

/// Finds the help file of the language in directory on the real file system (see HelpFileSearch.h);
/// TRUE with the path, FALSE when no candidate exists.
BOOL FindHelpFile(std::wstring& path, const std::wstring& directory, const std::wstring& winHelpBase,
                  const std::wstring& htmlHelpBase, const LanguageId& language, const std::wstring& plainName);
