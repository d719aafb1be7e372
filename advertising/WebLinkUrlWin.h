#pragma once

// Web-link URLs on Windows: the server setting, the partner id of the host's policy and the
// module's own web-link class.

#include "framework/String.h"

#include <windows.h>

/// Where the machine names the web-link server's host (REG_SZ, "name" or "name:port"); a missing
/// or unusable value means kDefaultWebLinkHost.
inline constexpr const wchar_t* kWebLinkServerKeyPath = L"SOFTWARE\\Quorl\\Shared";
inline constexpr const wchar_t* kWebLinkServerValueName = L"WebLinkServer";

/// Returns the base address of the web-link server, "http://host/", from the machine's setting.
CString GetWebLinkBaseAddress();

/// Sets url to the web-link URL of a topic for a web zone and a language code (null reads as
/// empty), with the host policy's partner id; always TRUE.
BOOL BuildWebLinkURL(CString& url, int webZone, const wchar_t* language, long topicId);

/// Sets url to the URL of a topic in a language from a new object of the module's web-link class
/// (created in the context given): E_FAIL when the object cannot be had, else the result of the
/// last of its calls (SetLink, then GetURL when that succeeded).
HRESULT QueryWebLinkURL(long topicId, BSTR language, BSTR* url, DWORD context = CLSCTX_ALL);

/// Returns the URL of a topic in a language from the module's web-link class through COM, or an
/// empty text when the object cannot be had or a call fails.
CString GetWebLinkURLForTopic(long topicId, const wchar_t* language);
