#pragma once

// The one way the module opens a page in the default browser or a mail address in the mail
// program. Results follow the shell: above 32 is success, 0 means nothing was started.

#include <windows.h>

/// Length in characters of the buffers for the ".htm" program id and its open command.
inline constexpr DWORD kBrowserCommandCapacity = 1040;

/// Opens an http or https URL in the browser registered for ".htm" (or, without one, through the
/// shell's "explore" verb), or with mail set, a mail address in the mail program. A null or empty
/// URL, any other scheme, a mail address without "@", an open command that names no program and a
/// URL whose command line would pass 32,767 characters start nothing and give 0.
UINT OpenURL(const wchar_t* url, int showCommand, BOOL mail) noexcept;

/// Opens a mail address (with "mailto:" put in front unless it has it) with the shell's "open"
/// verb; 0 and nothing started for a null address, one without "@" or one longer than a command line.
UINT OpenMailTo(const wchar_t* address) noexcept;

/// Opens the web-link page of a topic in a language; TRUE when the browser was started.
BOOL OpenWebLink(long topicId, const wchar_t* language) noexcept;
