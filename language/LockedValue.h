#pragma once

// A 32-bit value (a number or a BSTR) with its own critical section, and a scoped holder of one
// such section at a time.

#include <windows.h>
#include <oleauto.h>

#include <type_traits>

/// The critical section of a locked value; CLockedValueGuard enters and leaves it.
class CLockedValueBase
{
public:
    CLockedValueBase() noexcept { ::InitializeCriticalSection(&m_section); }
    ~CLockedValueBase() { ::DeleteCriticalSection(&m_section); }
    CLockedValueBase(const CLockedValueBase&) = delete;
    CLockedValueBase& operator=(const CLockedValueBase&) = delete;

    void Enter() noexcept { ::EnterCriticalSection(&m_section); }
    void Leave() noexcept { ::LeaveCriticalSection(&m_section); }

private:
    CRITICAL_SECTION m_section;
};

/// A value that is read and written only while its section is held. The BSTR kind starts null
/// and frees its string when it goes.
template <class T>
class CLockedValue : public CLockedValueBase
{
    static_assert(std::is_same_v<T, DWORD> || std::is_same_v<T, BSTR>, "a number or a BSTR");

public:
    explicit CLockedValue(T initial = T{}) noexcept : m_value(initial) {}
    ~CLockedValue()
    {
        if constexpr (std::is_same_v<T, BSTR>)
            ::SysFreeString(m_value);
    }

    /// The value; the caller holds the section.
    T& Value() noexcept { return m_value; }

private:
    T m_value;
};

/// Holds at most one locked value's section for a scope.
class CLockedValueGuard
{
public:
    /// Enters the value's section unless value is null.
    explicit CLockedValueGuard(CLockedValueBase* value = nullptr) noexcept { Reset(value); }
    ~CLockedValueGuard() { Reset(nullptr); }
    CLockedValueGuard(const CLockedValueGuard&) = delete;
    CLockedValueGuard& operator=(const CLockedValueGuard&) = delete;

    /// Leaves the section held now, if any, then enters the new one, if any; null leaves early.
    void Reset(CLockedValueBase* value) noexcept
    {
        if (m_held != nullptr)
            m_held->Leave();
        m_held = value;
        if (m_held != nullptr)
            m_held->Enter();
    }

private:
    CLockedValueBase* m_held = nullptr;
};
