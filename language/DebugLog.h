#pragma once

#include <string_view>

/// The trace file of the UI-language choice.
inline constexpr const wchar_t* kDebugLogPath = L"c:\\temp\\debug.txt";

/// Appends the line and a line end to the trace file when its folder exists; never creates the folder,
/// and a failure to write is silent.
void DebugLog(std::string_view line) noexcept;
