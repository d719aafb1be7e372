#pragma once

// What the context-help dialog, sheet and page share: help-id tables, the note's text with its fallbacks, the
// application's help and help mode, the developer diagnostic and the access keys.

#include "framework/Wnd.h"

#include <windows.h>

#include <cstdint>
#include <string>

class CAccessKeyAssigner;
class CHelpPopupWnd;

/// A control id handed to the application's help with this bit set had no entry in the table.
inline constexpr std::uint32_t kMissingHelpIdMark = 0x80000000u;
/// The string with the text shown when a help id has none; the program that uses the kit supplies it.
inline constexpr UINT kNoHelpTextStringId = 20501;

/// Returns the help id of the control from a table of (control id, help id) pairs, which ends at the first pair
/// holding a 0; 0 for a null table or a control without entry.
std::uint32_t LookupHelpId(std::uint32_t controlId, const DWORD* table) noexcept;

/// The note's text of the help id; when it has none, string 20501 and then the English notice, both translated when
/// translated is true.
std::wstring GetHelpNoteText(CHelpPopupWnd& popup, std::uint32_t helpId, bool translated);

/// Shows the note of a help request on a control of the table at the request's mouse position, or hands a
/// control without entry to the application's help. FALSE when the note is unavailable.
BOOL ShowRequestNote(const HELPINFO& info, const DWORD* table, bool translated);

/// Shows the note of a right click on a control of owner's table at the point; nothing for owner itself,
/// without table or for a control without entry.
void ShowContextMenuNote(const CWnd& owner, CWnd* window, CPoint point, const DWORD* table, bool translated);

/// Answers what a sheet's or page's help request means before its note: the developer diagnostic with
/// Ctrl and Shift, the end of help mode for a marked id, nothing for a request not about a window or
/// without table. TRUE when the request is answered with that.
bool AnswerBeforeNote(const HELPINFO& info, const DWORD* table);

/// Hands the control, marked as missing from the table, to the application's help (HELP_CONTEXT).
void ShowMissingControlHelp(int controlId);

/// Ends the application's help mode and tells its main window.
void EndApplicationHelpMode();

/// Shows the developer's message on a help request: the control's id and symbol from "resource.h".
void ShowHelpDiagnostic(const HELPINFO& info);

/// TRUE when Ctrl and Shift are both held down.
bool IsHelpDiagnosticKeyDown() noexcept;

/// Asks WinHelp for the focused window's help by the table; FALSE without table or focus.
BOOL ShowFocusedControlHelp(const DWORD* table);

/// Where a note for the window goes: the point, or below the window for a keyboard request (-1, -1).
CPoint HelpNotePoint(const CWnd* window, CPoint point);

/// Runs the current UI language's assigner over the window, remembered in bound; nothing for a window inside another
/// context-help window, whose run covers it.
void AssignHelpWindowKeys(CWnd& window, CAccessKeyAssigner*& bound);
