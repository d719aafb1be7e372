/*
 * Turns version text into numeric fields and compares a requested library version with the one
 * built in. Narrow and wide text share one template, so both parse alike.
 */
#include "language/ModuleVersion.h"

#include <algorithm>
#include <array>

namespace {
template <typename Char>
ModuleVersion Parse(std::basic_string_view<Char> text)
{
    std::array<std::uint32_t, 5> fields = {};
    std::size_t field = 0;
    bool inDigits = true; // a leading separator then leaves the first field 0
    for (const Char c : text)
    {
        const bool digit = c >= Char('0') && c <= Char('9');
        if (!digit)
        {
            if (inDigits && ++field == fields.size())
                break;
            inDigits = false;
            continue;
        }
        inDigits = true;
        // Saturate rather than wrap, so "70000" does not read as a small version.
        fields[field] = std::min<std::uint32_t>(fields[field] * 10 + static_cast<std::uint32_t>(c - Char('0')), 0xFFFF);
    }
    ModuleVersion version(static_cast<std::uint16_t>(fields[0]), static_cast<std::uint16_t>(fields[1]),
                          static_cast<std::uint16_t>(fields[2]), static_cast<std::uint16_t>(fields[3]));
    version.extra = static_cast<std::uint16_t>(fields[4]);
    return version;
}
} // namespace

ModuleVersion ParseModuleVersion(std::string_view text)
{
    return Parse(text);
}

ModuleVersion ParseModuleVersion(std::wstring_view text)
{
    return Parse(text);
}

std::optional<std::string> CheckLanguageLibraryVersion(int requested)
{
    // Only an exact match passes, so a newer library is refused as well; no value means agreement.
    if (requested == kLanguageLibraryVersion)
        return std::nullopt;
    return "Wrong VexoNLS version !\nRequested:" + std::to_string(requested) +
           "\nPresent:" + std::to_string(kLanguageLibraryVersion);
}
