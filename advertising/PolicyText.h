#pragma once

// Bounds on the texts that a host's policy provider answers.

#include <cstddef>
#include <optional>
#include <string>

/// Longest identifier or product name taken from a provider, in characters.
inline constexpr std::size_t kMaxPolicyTextLength = 260;

/// Identifiers beyond this many are not asked for, so an endless provider cannot stall a caller.
inline constexpr long kMaxPolicyIdentifiers = 64;

/// Returns the provider's text up to its first null, or none when text is null or the result is
/// longer than kMaxPolicyTextLength.
std::optional<std::wstring> BoundedPolicyText(const wchar_t* text, std::size_t length);
