#pragma once

// The module's strings in the UI language: each is loaded in English from the resources and
// replaced by its translation when the process's translation table has one.

#include "framework/String.h"

#include <windows.h>

#include <cstdint>
#include <string>

/// Sets out to the translation of text (exact, else without "&") and gives true; false when there is none.
bool LookUpTranslation(const wchar_t* text, std::wstring& out);

/// Loads string id through the framework (its resource module) and translates it; FALSE, text
/// unchanged, when the string is missing.
BOOL LoadTranslatedString(CString& text, UINT id);

/// The translated string id; empty for 0, for ids above 0xFFFF and for missing strings.
CString GetTranslatedString(std::uint32_t id);

/// Fills out from the translated format formatId with "%1" to "%9" replaced by the inserts.
void FormatTranslatedStrings(CString& out, UINT formatId, const wchar_t* const* inserts, int count);
void FormatTranslatedString1(CString& out, UINT formatId, const wchar_t* insert1);
void FormatTranslatedString2(CString& out, UINT formatId, const wchar_t* insert1, const wchar_t* insert2);

/// Fills out by printf formatting with format formatId. Its translation is used only when it has
/// exactly the English format's conversions; otherwise the English format is.
void FormatTranslated(CString& out, UINT formatId, ...);

/// The translated string id (empty when missing).
CString MakeTranslatedString(UINT id);

/// LoadStringW with translation: the translation, cut to the buffer, when there is one, else the
/// English string; returns the length now in the buffer. A buffer size below 1 writes nothing: 0.
int LoadTranslatedStringBuffer(HINSTANCE module, UINT id, wchar_t* buffer, int size);

/// Reads string id from module's string-table block itself, sets out to it when not empty, and
/// translates out when it is not empty.
void LoadTranslatedWideString(HINSTANCE module, UINT id, CString& out);
