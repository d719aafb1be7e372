#pragma once

// Loading a library of the system by its full path, so that a file of that name beside the host
// or in the current directory is never picked up in its place.

#include "framework/Handles.h"

/// Loads name (a bare file name) from the system directory; null when that fails.
UniqueLibrary LoadSystemLibrary(const wchar_t* name) noexcept;
