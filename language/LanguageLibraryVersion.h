#pragma once

#include <optional>
#include <string>

/// The interface version of the language-support library.
inline constexpr int kLanguageLibraryVersion = 2007;

/// Returns the mismatch message when requested differs from kLanguageLibraryVersion, else nullopt.
std::optional<std::string> CheckLanguageLibraryVersion(int requested);
