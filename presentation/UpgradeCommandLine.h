#pragma once

// Where the upgrade program lives and what it is told.

#include <string>

/// File name of the family's upgrade program, which sits beside the module.
inline constexpr const wchar_t* kUpgradeProgramName = L"VexoUpgrade.exe";

/// The upgrade program's full path: the directory of the module's path plus kUpgradeProgramName,
/// whatever the module file itself is called; empty when the module's path has no directory.
std::wstring UpgradeProgramPath(const std::wstring& modulePath);

/// The program path in double quotes, then " SendData " and the offer code.
std::wstring UpgradeCommandLine(const std::wstring& programPath, const std::wstring& offerCode);
