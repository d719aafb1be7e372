#pragma once

// Which module the framework's windows and resources belong to.

#include <windows.h>

namespace framework {

/// Returns the module that holds this code (the DLL, or a test's executable).
HINSTANCE GetCodeModule() noexcept;

/// Returns the framework's resource module, or the code's module before start-up has set one.
HINSTANCE GetResourceModule() noexcept;

}  // namespace framework
