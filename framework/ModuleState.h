#pragma once

#include <windows.h>

// The module's one framework state: its application object and its handles. Constant-initialised,
// so the application object may register itself while the module's globals are still being built.

class CWinApp;

/// What the framework knows of this module.
struct AFX_MODULE_STATE {
    CWinApp* m_pCurrentWinApp;
    HINSTANCE m_hCurrentInstanceHandle;
    HINSTANCE m_hCurrentResourceHandle;
};

/// Returns the module's state.
AFX_MODULE_STATE* AfxGetModuleState() noexcept;

/// Returns the module's current application object, or null.
CWinApp* AfxGetApp() noexcept;

/// Returns the module's instance handle, null before start-up.
HINSTANCE AfxGetInstanceHandle() noexcept;

/// Returns the module from which resources load, null before start-up.
HINSTANCE AfxGetResourceHandle() noexcept;

/// Makes another module (for example a resource library) the source of resources.
void AfxSetResourceHandle(HINSTANCE resources) noexcept;

// Which module the framework's windows and resources belong to.

namespace framework {

/// Returns the module that holds this code (the DLL, or a test's executable).
HINSTANCE GetCodeModule() noexcept;

/// Returns the framework's resource module, or the code's module before start-up has set one.
HINSTANCE GetResourceModule() noexcept;

} // namespace framework
