#pragma once

#include <cstdint>

/// The kind of a language mode: how the module shows its texts in a UI language.
enum class LanguageModeType : std::uint32_t {
    BuiltIn = 0,    // the module's own resources, English only
    Satellite = 1,  // a resource library per language
    Dictionary = 2, // the module's resources translated through the dictionary
};
