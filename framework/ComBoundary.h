#pragma once

// The places where a body meets the exceptions of C++: nothing crosses a COM interface or a
// function that answers without throwing, and running out of memory reads as that function's failure.

#include <windows.h>

#include <new>
#include <type_traits>
#include <utility>

/// Runs body (returning HRESULT) and maps any exception it lets out to an HRESULT.
template <class Body>
HRESULT ComBoundary(Body&& body) noexcept
{
    try
    {
        return std::forward<Body>(body)();
    }
    catch (const std::bad_alloc&)
    {
        return E_OUTOFMEMORY;
    }
    catch (...)
    {
        return E_UNEXPECTED;
    }
}

/// Runs body for a function that answers with a BOOL, a number or an object rather than an HRESULT:
/// what body returns, or onNoMemory when it runs out of memory. A body returning nothing gives true,
/// or false when it ran out of memory. Other exceptions pass: none is expected of such a body.
template <class Body, class Failure>
auto NoThrow(Failure onNoMemory, Body&& body)
{
    using Result = std::invoke_result_t<Body>;
    if constexpr (std::is_void_v<Result>)
    {
        try
        {
            std::forward<Body>(body)();
            return true;
        }
        catch (const std::bad_alloc&)
        {
            return static_cast<bool>(onNoMemory);
        }
    }
    else
    {
        try
        {
            return std::forward<Body>(body)();
        }
        catch (const std::bad_alloc&)
        {
            return Result(onNoMemory);
        }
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
