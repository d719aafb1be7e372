#pragma once

// Owner of one loaded library: frees it on scope exit.

#include <windows.h>

#include <memory>
#include <type_traits>

/// Frees a library loaded for the caller.
struct LibraryDeleter
{
    void operator()(HMODULE module) const noexcept { ::FreeLibrary(module); }
};

/// Owns a module handle from LoadLibrary.
using UniqueLibrary = std::unique_ptr<std::remove_pointer_t<HMODULE>, LibraryDeleter>;
