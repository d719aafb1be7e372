#pragma once

// Insert formatting: "%1" to "%9" in a format are replaced by the inserts.

#include "framework/String.h"

/// Fills out from format with "%1" to "%9" replaced by inserts[0] to inserts[8]; a number with no
/// insert is left out, a null insert counts as empty, every other character is copied.
void AfxFormatStrings(CString& out, const wchar_t* format, const wchar_t* const* inserts, int count);
