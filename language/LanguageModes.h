#pragma once

// The portable half of the language modes: the mode types and the satellite libraries' file names.

#include <cstdint>
#include <string>
#include <string_view>

/// The kind of a language mode: how the module shows its texts in a UI language.
enum class LanguageModeType : std::uint32_t {
    BuiltIn = 0,    // the module's own resources, English only
    Satellite = 1,  // a resource library per language
    Dictionary = 2, // the module's resources translated through the dictionary
};

/// Returns the file name of a satellite library: prefix (when not empty) or the executable's base name
/// and "-", then the three-letter code and ".NLS". The base is the name of exePath after its last
/// backslash, cut before its first "." (empty without one); exeName stands in when exePath is empty.
std::wstring NlsModuleFileName(std::wstring_view exePath, std::wstring_view exeName, std::wstring_view prefix,
                               std::string_view code);
