#pragma once

// What the module lets through to the browser and the mail program, and in which form.

#include <optional>
#include <string>
#include <string_view>

/// Tells whether text begins with the scheme "http:" or "https:", in any case.
bool IsWebUrl(std::wstring_view text);

/// Tells whether text begins with the scheme "mailto:", in any case.
bool IsMailtoUri(std::wstring_view text);

/// Returns the mailto URI for a mail address: "mailto:" put in front unless the address begins
/// with it (in any case); none when the address has no "@".
std::optional<std::wstring> MailtoUri(std::wstring_view address);

/// Returns the URI with every character percent-encoded that could end, split or change a
/// command-line argument: controls, space, '"', '\' and, as UTF-8 bytes, everything outside
/// ASCII (which a code-page conversion could otherwise replace or map onto a quote).
std::wstring CommandLineSafeUri(std::wstring_view uri);
