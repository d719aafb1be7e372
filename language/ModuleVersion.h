#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// A file's version: major, minor, build, revision and a fifth field that version resources leave 0.
struct ModuleVersion {
    std::uint16_t major = 0;
    std::uint16_t minor = 0;
    std::uint16_t build = 0;
    std::uint16_t revision = 0;
    std::uint16_t extra = 0;

    /// Makes 0.0.0.0.0.
    constexpr ModuleVersion() = default;

    /// Makes major.minor.build.revision.0.
    constexpr ModuleVersion(std::uint16_t majorPart, std::uint16_t minorPart, std::uint16_t buildPart,
                            std::uint16_t revisionPart)
        : major{majorPart}, minor{minorPart}, build{buildPart}, revision{revisionPart}
    {}

    /// Compares field by field in declaration order; the first differing field decides.
    friend constexpr auto operator<=>(const ModuleVersion&, const ModuleVersion&) = default;
};

/// Tells whether a is greater than b.
constexpr bool CompareModuleVersion(const ModuleVersion& a, const ModuleVersion& b)
{
    return a > b;
}

/// Tells whether a is at most b.
constexpr bool IsModuleVersionAtMost(const ModuleVersion& a, const ModuleVersion& b)
{
    return !CompareModuleVersion(a, b);
}

/// Parses up to five fields: digits build the current field, each run of other characters starts the next.
ModuleVersion ParseModuleVersion(std::string_view text);

/// Parses a wide text the same way.
ModuleVersion ParseModuleVersion(std::wstring_view text);

/// The interface version of the language-support library.
inline constexpr int kLanguageLibraryVersion = 2007;

/// Returns the mismatch message when requested differs from kLanguageLibraryVersion, else nullopt.
std::optional<std::string> CheckLanguageLibraryVersion(int requested);
