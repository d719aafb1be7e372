#pragma once

// What the help opener decides without a window: which files go to WinHelp, when the notice that
// the help is shown in English comes first, and the text that explains a failed open.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// Tells whether the path names a WinHelp file: its last four characters are ".hlp" in any case.
bool IsWinHelpPath(std::wstring_view path) noexcept;

/// Tells whether opening path in the UI language code first needs the notice that the help is
/// English: the three characters before the path's last four are "eng" in any case and differ
/// from the code in any case. Never for a path of fewer than seven characters.
bool NeedsEnglishHelpNotice(std::wstring_view path, std::wstring_view code) noexcept;

/// Where the texts that explain a failed open come from.
struct OpenErrorTexts {
    /// The module's own text for a code of the shell's table; none for any other code.
    std::optional<std::wstring> (*shellText)(std::uint32_t code) = nullptr;
    /// The system's message for the number; none or empty when it has none.
    std::optional<std::wstring> (*systemText)(std::uint32_t code) = nullptr;
    /// The text for a code that nothing explains.
    std::wstring (*unknownText)(std::uint32_t code) = nullptr;
};

/// Returns the reason for a failed open: the shell's text for its codes, else the system's
/// message without its trailing line break, else the unknown-error text.
std::wstring DescribeOpenError(std::uint32_t code, const OpenErrorTexts& texts);
