#pragma once

// Value ids that the module asks of the host's advertising policy, with their defaults and bits.

#include <cstdint>

/// Id of the offer bits; a provider without a value gives kPolicyOfferBitsDefault.
inline constexpr std::int32_t kPolicyValueOfferBits = 116;
inline constexpr std::int32_t kPolicyOfferBitsDefault = 2;
inline constexpr std::int32_t kPolicyOfferBitTray = 0x1; // the tray offer is allowed
inline constexpr std::int32_t kPolicyOfferBitExit = 0x2; // the exit offer is allowed

/// Id of the tray stop value; kPolicyTrayStop ends a running tray offer.
inline constexpr std::int32_t kPolicyValueTrayStop = 95;
inline constexpr std::int32_t kPolicyTrayStopDefault = 2;
inline constexpr std::int32_t kPolicyTrayStop = 2;
