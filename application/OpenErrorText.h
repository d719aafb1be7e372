#pragma once

// The texts that explain why the shell could not open a file or a link: the module's own reason
// for each code of the shell's table, the text for any other code, and the choice between them and
// the system's message.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// Returns the string id of the reason for a failed opening's code, 0 when the code has none.
std::uint32_t LinkOpenErrorTextId(std::uint32_t code) noexcept;

/// Returns the reason's text for a code without its own: format with "%ld" replaced by the code.
std::wstring FormatUnknownLinkError(std::wstring_view format, std::uint32_t code);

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
