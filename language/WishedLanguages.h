#pragma once

#include "language/LanguageId.h"

#include <string_view>
#include <vector>

/// Languages to try in order of preference, no two with the same code.
using WishedLanguageList = std::vector<LanguageId>;

/// Appends the language unless an entry has exactly the same code (so at most one none entry).
void AddWishedLanguage(WishedLanguageList& list, LanguageId language);

/// Splits a comma-separated language value into its pieces, in order; empty pieces are skipped and
/// none is trimmed.
std::vector<std::wstring_view> SplitLanguageValue(std::wstring_view text);
