#pragma once

// The full path of a loaded module, however long.

#include <windows.h>

#include <string>

/// Returns the path of module (null: the process's executable), or "" when it cannot be read.
std::wstring ReadModuleFileName(HMODULE module, DWORD initialLength = MAX_PATH);
