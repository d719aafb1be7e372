#pragma once

// Window messages of the control kit.

/// Posted by a help window to itself: run the access-key assignment now that the window is shown.
inline constexpr unsigned int WM_KIT_ASSIGN_ACCESS_KEYS = 0x0400 + 291;

/// Sent by the access-key assigner to a control's parent: wParam the control id, lParam a pointer to
/// a 32-bit value preset to 1, which the parent sets to 0 to keep the control's text as it is.
inline constexpr unsigned int WM_KIT_QUERY_ACCESS_KEY = 0x0400 + 292;
