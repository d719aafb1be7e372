#pragma once

// The one place where a COM method's body meets the exceptions of C++: nothing crosses the
// interface boundary, and running out of memory reads as E_OUTOFMEMORY.

#include <windows.h>

#include <new>
#include <utility>

/// Runs body (returning HRESULT) and maps any exception it lets out to an HRESULT.
template <class Body>
HRESULT ComBoundary(Body&& body) noexcept
{
    try {
        return std::forward<Body>(body)();
    } catch (const std::bad_alloc&) {
        return E_OUTOFMEMORY;
    } catch (...) {
        return E_UNEXPECTED;
    }
}

/// Checks and clears an out-value; E_POINTER when it is null.
template <class T>
HRESULT ClearOut(T* out) noexcept
{
    if (out == nullptr)
        return E_POINTER;
    *out = T{};
    return S_OK;
}

/// The answer of a method whose work is not there yet, after the same out-value check.
template <class T>
HRESULT NotImplementedYet(T* out) noexcept
{
    const HRESULT hr = ClearOut(out);
    return FAILED(hr) ? hr : E_NOTIMPL;
}
