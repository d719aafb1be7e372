#pragma once

// Starting another program without keeping hold of it.

#include <windows.h>

#include <string>

/// Starts a program with CreateProcessW and closes its process and thread handles at once, so the
/// caller never waits on it or leaks them. The command line is taken by value: CreateProcessW may
/// write into it. On failure, GetLastError tells why.
bool StartDetachedProcess(const wchar_t* applicationName, std::wstring commandLine, STARTUPINFOW startup) noexcept;
