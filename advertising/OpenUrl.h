#pragma once

#include <optional>
#include <string>
#include <string_view>

// What the module lets through to the browser and the mail program, and in which form.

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

// The browser's command line, made from the open command registered for web pages.

/// Returns the part of an open command that is kept: everything before the first "%1" that
/// stands in double quotes (the cut falls before the opening quote), else before the first bare
/// "%1", else the whole command; and when that leaves a quote open, only what precedes it.
std::wstring_view BrowserCommandProgramPart(std::wstring_view openCommand);

/// Returns the kept part of the open command, a space and the URL as one quoted argument, made
/// safe with CommandLineSafeUri so that no character of it can end the argument.
std::wstring BuildBrowserCommandLine(std::wstring_view openCommand, std::wstring_view url);
