#pragma once

// Waiting for another thread without blocking the calling thread's windows: a window of that
// thread (a dialog owned by one of ours) may send messages here and wait for the answer.

#include <windows.h>

#include <optional>

/// Waits for handle while dispatching the calling thread's messages: each waiting message is
/// translated and dispatched, and between messages the thread sleeps at most stepMs for the handle
/// or new input; ends when handle is signalled or limitMs passed (none: no limit). A WM_QUIT it
/// takes is posted again at the end. True when handle was signalled.
bool WaitPumpingMessages(HANDLE handle, std::optional<DWORD> limitMs = std::nullopt, DWORD stepMs = 100) noexcept;
