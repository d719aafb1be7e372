#pragma once

// Starting another program without keeping hold of it.

#include <windows.h>

#include <cstddef>
#include <string>

/// The longest command line the system takes, its terminator included. Wine would start a longer
/// one, Windows refuses it: refused here everywhere, before anything starts.
inline constexpr std::size_t kMaxCommandLineLength = 32767;

/// Tells whether a command line of this many characters (no terminator) fits kMaxCommandLineLength.
constexpr bool FitsCommandLine(std::size_t length) noexcept
{
    return length < kMaxCommandLineLength;
}

/// Starts a program with CreateProcessW and closes its process and thread handles at once, so the
/// caller never waits on it or leaks them. The command line is taken by value: CreateProcessW may
/// write into it. On failure, GetLastError tells why:
/// ERROR_FILENAME_EXCED_RANGE, and nothing started, for a command line that does not fit.
bool StartDetachedProcess(const wchar_t* applicationName, std::wstring commandLine, STARTUPINFOW startup) noexcept;
