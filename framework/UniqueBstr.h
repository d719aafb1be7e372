#pragma once

// Owner of one BSTR: frees it on scope exit.

#include <windows.h>
#include <oleauto.h>

#include <memory>
#include <type_traits>

struct BstrDeleter
{
    void operator()(BSTR text) const noexcept { ::SysFreeString(text); }
};

using UniqueBstr = std::unique_ptr<std::remove_pointer_t<BSTR>, BstrDeleter>;
