#pragma once

// A 32-bit value (a number or a BSTR) with its own critical section, and CLockedValueGuard, the
// scoped holder of one such section at a time.

#include "framework/Sync.h"
#include "framework/Handles.h"

#include <windows.h>
#include <oleauto.h>

#include <cstdint>

/// The critical section of a locked value: what CLockedValueGuard enters and leaves.
class CLockedValueLock {
public:
    /// Enters the section (recursively on the same thread).
    void Enter() noexcept { m_section.Lock(); }
    /// Leaves the section once.
    void Leave() noexcept { m_section.Unlock(); }

private:
    CCriticalSection m_section;
};

template <class T>
class CLockedValue;

/// A number with its own lock; read and write it while a CLockedValueGuard holds it.
template <>
class CLockedValue<std::uint32_t> : public CLockedValueLock {
public:
    explicit CLockedValue(std::uint32_t value = 0) noexcept : m_value(value) {}

    /// Returns the number.
    std::uint32_t Get() const noexcept { return m_value; }
    /// Replaces the number.
    void Set(std::uint32_t value) noexcept { m_value = value; }

private:
    std::uint32_t m_value;
};

/// A BSTR with its own lock, null at first and freed with the value.
template <>
class CLockedValue<BSTR> : public CLockedValueLock {
public:
    /// Returns the text, still owned by the value (may be null).
    BSTR Get() const noexcept { return m_value.get(); }
    /// Replaces the text with a copy of text (null clears it); false, keeping the old text, without memory.
    bool Set(const wchar_t* text) noexcept;
    /// Stores a new copy of the text for the caller to free: S_OK (null for a null text),
    /// E_POINTER for a null out, E_OUTOFMEMORY.
    HRESULT CopyTo(BSTR* out) const noexcept;

private:
    UniqueBstr m_value;
};

/// Holds the lock of at most one locked value for a scope.
class CLockedValueGuard {
public:
    /// Enters the lock of value unless it is null.
    explicit CLockedValueGuard(CLockedValueLock* value = nullptr) noexcept : m_held(value)
    {
        if (m_held != nullptr)
            m_held->Enter();
    }
    /// Leaves the held lock, if any.
    ~CLockedValueGuard() { Reset(nullptr); }
    CLockedValueGuard(const CLockedValueGuard&) = delete;
    CLockedValueGuard& operator=(const CLockedValueGuard&) = delete;

    /// Leaves the held lock, if any, then enters that of value unless it is null.
    void Reset(CLockedValueLock* value) noexcept
    {
        if (m_held != nullptr)
            m_held->Leave();
        m_held = value;
        if (m_held != nullptr)
            m_held->Enter();
    }

private:
    CLockedValueLock* m_held;
};
