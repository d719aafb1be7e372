#pragma once

// The browser's command line, made from the open command registered for web pages.

#include <string>
#include <string_view>

/// Returns the part of an open command that is kept: everything before the first "%1" that
/// stands in double quotes (the cut falls before the opening quote), else before the first bare
/// "%1", else the whole command; and when that leaves a quote open, only what precedes it.
std::wstring_view BrowserCommandProgramPart(std::wstring_view openCommand);

/// Returns the kept part of the open command, a space and the URL as one quoted argument, made
/// safe with CommandLineSafeUri so that no character of it can end the argument.
std::wstring BuildBrowserCommandLine(std::wstring_view openCommand, std::wstring_view url);
