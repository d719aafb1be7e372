#pragma once

// Window classes that the framework registers for the module's windows by their look (class style, cursor,
// background, icon). Each set gets one class of the module, unregistered as the module unloads.

#include <windows.h>

#include <stdexcept>

/// Raised by the framework when a window resource (such as a window class) cannot be had.
class CResourceException : public std::runtime_error {
public:
    CResourceException() : std::runtime_error("window resource not available") {}
};

/// Returns the name of a module window class with these values, registering it on first use; raises
/// CResourceException when the class cannot be registered. The name stays valid until the unload.
const wchar_t* AfxRegisterWndClass(UINT classStyle, HCURSOR cursor = nullptr, HBRUSH background = nullptr,
                                   HICON icon = nullptr);

namespace framework {
/// Unregisters every class AfxRegisterWndClass registered; called as the module unloads.
void UnregisterWndClasses() noexcept;
} // namespace framework
