#pragma once

// Special-offer URLs on Windows: the process's serial override list, the shop page's web link in
// the module language, the host policy's identifiers and family, and the signature settings.

#include "advertising/SpecialOfferTable.h"

#include <cstdint>
#include <string>
#include <string_view>

/// Adds an identifier that a host handed in to the process's serial override list ("+"-joined).
void AppendHostSerial(std::wstring_view identifier);

/// Empties the serial override list.
void ClearHostSerials() noexcept;

/// Returns the identifier list for "spo_serial": the override list when it is not empty, else the
/// identifiers of the host's policy provider joined by "+", else the empty text.
std::wstring GetOfferSerialList();

/// Returns the signed offer URL of a row.
std::wstring BuildSpecialOfferURL(const SpecialOfferInfo& row);

/// Returns the signed offer URL of the offer; empty for an id that the table lacks.
std::wstring BuildSpecialOfferURLById(std::int32_t offerId);

/// Returns the signature of text (the URL so far, ending with "&spo_sid="), with the signature
/// constants of the machine's settings, over its form in the thread's ANSI code page.
std::wstring SignOfferURL(std::wstring_view text);
