#pragma once

// Waiting for another thread without blocking the calling thread's windows: a window of that
// thread (a dialog owned by one of ours) may send messages here and wait for the answer.

#include <windows.h>

#include <optional>

/// Waits for handle while dispatching the calling thread's messages, at most 100 ms at a time
/// between looks; ends when handle is signalled or limitMs passed (none: no limit). A WM_QUIT it
/// takes is posted again at the end. True when handle was signalled.
bool WaitPumpingMessages(HANDLE handle, std::optional<DWORD> limitMs = std::nullopt);
