#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Value ids that the module asks of the host's advertising policy, with their defaults and bits.

/// Id of the offer bits; a provider without a value gives kPolicyOfferBitsDefault.
inline constexpr std::int32_t kPolicyValueOfferBits = 116;
inline constexpr std::int32_t kPolicyOfferBitsDefault = 2;
inline constexpr std::int32_t kPolicyOfferBitTray = 0x1; // the tray offer is allowed
inline constexpr std::int32_t kPolicyOfferBitExit = 0x2; // the exit offer is allowed

/// Id of the tray stop value; kPolicyTrayStop ends a running tray offer.
inline constexpr std::int32_t kPolicyValueTrayStop = 95;
inline constexpr std::int32_t kPolicyTrayStopDefault = 2;
inline constexpr std::int32_t kPolicyTrayStop = 2;

// Bounds on the texts that a host's policy provider answers.

/// Longest identifier or product name taken from a provider, in characters.
inline constexpr std::size_t kMaxPolicyTextLength = 260;

/// Identifiers beyond this many are not asked for, so an endless provider cannot stall a caller.
inline constexpr long kMaxPolicyIdentifiers = 64;

/// Returns the provider's text up to its first null, or none when text is null or the result is
/// longer than kMaxPolicyTextLength.
std::optional<std::wstring> BoundedPolicyText(const wchar_t* text, std::size_t length);

// Form check of a class identifier as the registry holds it.

/// Tells whether text is exactly a braced GUID, "{xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx}".
bool IsBracedGuidText(std::wstring_view text) noexcept;
