#pragma once

// The one back-end of the process, shared by every live theme button on every thread: made with the
// first button and deleted with the last.

class CThemeApi;

/// Counts one more live button and returns the shared back-end, made now when there is none (null
/// when it could not be made).
CThemeApi* AddSharedThemeApiUser() noexcept;

/// Counts one live button less; when none is left, deletes the back-end (which frees the library).
void ReleaseSharedThemeApiUser() noexcept;

/// Returns the shared back-end, or null when no button lives.
CThemeApi* GetSharedThemeApi() noexcept;

/// Returns the number of live buttons.
long GetSharedThemeApiUserCount() noexcept;
