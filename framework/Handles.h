#pragma once

// The Windows handle kinds and their owners, all over framework::UniqueAny: each closes what it
// holds on scope exit, also on early returns.

#include "framework/UniqueAny.h"

#include <windows.h>
#include <oleauto.h>

namespace framework {

/// Traits of a handle kind that holds nothing when null and is closed by one call.
template <class Handle, auto CloseFunction>
struct NullEmptyTraits {
    using type = Handle;
    static type Invalid() noexcept { return nullptr; }
    static void Close(type handle) noexcept { static_cast<void>(CloseFunction(handle)); }
};

/// A FindFirstFile search, which holds nothing when INVALID_HANDLE_VALUE.
struct FindHandleTraits {
    using type = HANDLE;
    static type Invalid() noexcept { return INVALID_HANDLE_VALUE; }
    static void Close(type find) noexcept { ::FindClose(find); }
};

/// Owner of one open registry key.
using CRegKey = UniqueAny<NullEmptyTraits<HKEY, &::RegCloseKey>>;

} // namespace framework

/// Owner of one kernel handle (process, thread, file, event).
using UniqueHandle = framework::UniqueAny<framework::NullEmptyTraits<HANDLE, &::CloseHandle>>;
/// Owner of a FindFirstFile search.
using UniqueFind = framework::UniqueAny<framework::FindHandleTraits>;
/// Owner of a module handle from LoadLibrary.
using UniqueLibrary = framework::UniqueAny<framework::NullEmptyTraits<HMODULE, &::FreeLibrary>>;
/// Owner of one BSTR.
using UniqueBstr = framework::UniqueAny<framework::NullEmptyTraits<BSTR, &::SysFreeString>>;
