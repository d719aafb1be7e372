#pragma once

// The hand cursor of the link controls: cursor 106 of the Windows directory's help program.

#include "framework/ImageList.h"

/// Returns the control's own copy of the hand cursor, or none when the program or its cursor is
/// missing (then the controls keep the ordinary cursor).
CIconHandle LoadHandCursor() noexcept;

/// Returns the control's own copy of a cursor, or none for none.
CIconHandle CopyOwnCursor(HCURSOR cursor) noexcept;
