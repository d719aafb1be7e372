#pragma once

// The framework's part of a DLL's start-up and shut-down.

#include <windows.h>

/// Stores the module's instance and resource handles and completes the current application's names.
BOOL AfxWinInit(HINSTANCE instance) noexcept;

/// For DllMain: on process attach runs AfxWinInit and answers the application's InitInstance (TRUE
/// without an application); on process detach runs ExitInstance once for each attach that started
/// the application, also a failed one, and releases the window layer's registrations; thread detach
/// ends that thread's framework state.
BOOL FrameworkDllMain(HINSTANCE instance, DWORD reason, LPVOID reserved) noexcept;

/// Tells whether the process is exiting: FrameworkDllMain saw the process detach of a process exit.
/// Destructors that run after it must not call into other modules or COM, whose code may be gone.
bool AfxIsProcessExiting() noexcept;
