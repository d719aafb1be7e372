#pragma once

// The activation context of the module's own manifest (resource type 24, id 2), so that windows the
// module creates get the controls the manifest names (common controls version 6). Without such a
// manifest the scopes activate nothing and windows get the process's defaults.

#include "framework/ModuleState.h"

#include <windows.h>

namespace framework {

/// Returns the module's activation context, made on first use; INVALID_HANDLE_VALUE when it has none.
HANDLE GetModuleActivationContext() noexcept;

/// Releases the module's activation context; called as the module unloads.
void ReleaseModuleActivationContext() noexcept;

/// Activates the module's context for its lifetime (nothing when there is none).
class CActivationContextScope {
public:
    CActivationContextScope() noexcept;
    ~CActivationContextScope();
    CActivationContextScope(const CActivationContextScope&) = delete;
    CActivationContextScope& operator=(const CActivationContextScope&) = delete;

    /// Tells whether a context was activated.
    bool IsActive() const noexcept { return m_active; }

private:
    ULONG_PTR m_cookie = 0;
    bool m_active = false;
};

} // namespace framework
