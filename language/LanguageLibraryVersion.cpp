/*
 * Compares a requested interface version with the library's own and reports both numbers when they
 * differ.
 */
#include "language/LanguageLibraryVersion.h"

std::optional<std::string> CheckLanguageLibraryVersion(int requested)
{
    if (requested == kLanguageLibraryVersion)
        return std::nullopt;
    return "Wrong VexoNLS version !\nRequested:" + std::to_string(requested) +
           "\nPresent:" + std::to_string(kLanguageLibraryVersion);
}
