#pragma once

#include "framework/Handles.h"
#include "language/ModuleVersion.h"

#include <windows.h>

// Version information of module files, and loading a library only within a version range.

/// Returns the product version of a file's fixed version information, all zero when it has none.
ModuleVersion ReadModuleVersion(const wchar_t* path);

/// Returns the product version of a loaded module's file, all zero when its path cannot be had.
ModuleVersion GetModuleVersion(HMODULE module);

/// Loads path (LoadLibraryExW with loadFlags) only when minimum <= its version <= maximum (a null bound
/// does not limit); error, when given, gets 0 on success, the loader's error, or ERROR_REVISION_MISMATCH
/// when out of range.
UniqueLibrary LoadLibraryIfVersionInRange(const wchar_t* path, const ModuleVersion* minimum,
                                          const ModuleVersion* maximum, DWORD* error, DWORD loadFlags = 0);
