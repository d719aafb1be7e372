#pragma once

// What the help opener decides without a window: which files go to WinHelp, and when the notice
// that the help is shown in English comes first.

#include <string_view>

/// Tells whether the path names a WinHelp file: its last four characters are ".hlp" in any case.
bool IsWinHelpPath(std::wstring_view path) noexcept;

/// Tells whether opening path in the UI language code first needs the notice that the help is
/// English: the three characters before the path's last four are "eng" in any case and differ
/// from the code in any case. Never for a path of fewer than seven characters.
bool NeedsEnglishHelpNotice(std::wstring_view path, std::wstring_view code) noexcept;
