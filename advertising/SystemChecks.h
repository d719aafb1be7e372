#pragma once

// Questions about the operating system and the caller's rights on it.

#include <windows.h>

/// TRUE when the operating system belongs to the Windows NT family.
BOOL IsWindowsNT() noexcept;

/// TRUE when the calling user may change machine-wide settings: a test value can be written under
/// HKEY_LOCAL_MACHINE "System\CurrentControlSet". FALSE outside the NT family.
BOOL CanWriteMachineSettings() noexcept;
