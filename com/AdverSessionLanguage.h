#pragma once

// The two methods of IAdverSessionLanguage, shared by every class that carries the interface.

#include <windows.h>
#include <oleauto.h>

/// Sets the module language from a code (null counts as empty): S_OK when it was set, otherwise
/// failure (E_FAIL) or S_OK when ignoreFailure is set.
HRESULT SetAdverSessionLanguage(BSTR code, bool ignoreFailure) noexcept;

/// Stores a new BSTR with the module language code: S_OK, E_POINTER for a null out, E_OUTOFMEMORY.
HRESULT GetAdverSessionLanguage(BSTR* code) noexcept;
