#pragma once

#include "language/LanguageId.h"

#include <optional>
#include <string>
#include <string_view>

/// What the help-file search asks of the file system.
struct HelpFileSystem {
    /// Tells whether the path exists (a file or a directory).
    bool (*exists)(const std::wstring& path) = nullptr;
    /// Tells whether the path exists and is no directory.
    bool (*isFile)(const std::wstring& path) = nullptr;
    /// Returns the name (without directory) of the first file matching a wildcard pattern, if any.
    std::optional<std::wstring> (*firstMatch)(const std::wstring& pattern) = nullptr;
    /// Tells whether any file or directory whose path starts with the prefix may exist: false only when
    /// none does. One look saves asking for each name of that prefix; null asks for each.
    bool (*mayHaveNamesStartingWith)(const std::wstring& prefix) = nullptr;
};

/// Finds the help file of the language in directory: base + code + ".chm", the fallback language's
/// .chm, base + code + ".hlp" (HTML Help base, then WinHelp base), the plain name, the English files,
/// then any .chm or .hlp of the bases. True with the path, false when no candidate exists.
bool FindHelpFile(std::wstring& path, std::wstring_view directory, std::wstring_view winHelpBase,
                  std::wstring_view htmlHelpBase, const LanguageId& language, std::wstring_view plainName,
                  const HelpFileSystem& files);
