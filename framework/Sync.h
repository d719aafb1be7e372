#pragma once

// Locks: CCriticalSection owns a Win32 critical section; CEvent owns an event; CSingleLock holds one
// lock for a scope.

#include <windows.h>

/// A synchronisation object that CSingleLock can hold.
class CSyncObject {
public:
    CSyncObject() = default;
    CSyncObject(const CSyncObject&) = delete;
    CSyncObject& operator=(const CSyncObject&) = delete;
    virtual ~CSyncObject() = default;

    /// Waits for the object; TRUE once it is held.
    virtual BOOL Lock() = 0;
    /// Gives the object back.
    virtual BOOL Unlock() = 0;
};

/// A critical section, initialised on construction and deleted on destruction.
class CCriticalSection final : public CSyncObject {
public:
    CCriticalSection() noexcept;
    ~CCriticalSection() override;

    /// Enters the section (recursively on the same thread); always TRUE.
    BOOL Lock() override;
    /// Leaves the section once; always TRUE.
    BOOL Unlock() override;

private:
    CRITICAL_SECTION m_section;
};

/// An event object, closed on destruction: Lock waits until it is signalled.
class CEvent final : public CSyncObject {
public:
    /// Makes an unnamed event, signalled at once when initiallyOwn is TRUE; manual reset unless
    /// manualReset is FALSE. A failed creation leaves a null handle that never signals.
    explicit CEvent(BOOL initiallyOwn = FALSE, BOOL manualReset = TRUE) noexcept;
    ~CEvent() override;

    BOOL SetEvent() noexcept;
    BOOL ResetEvent() noexcept;
    /// Tells whether the event is signalled now, without waiting.
    BOOL IsSignalled() const noexcept;
    /// Waits for the event without end; FALSE without a handle.
    BOOL Lock() override;
    /// Nothing to give back for an event; always TRUE.
    BOOL Unlock() override;

    HANDLE m_hObject = nullptr;
};

/// Holds a lock on one object for a scope: unlocks in the destructor if still locked.
class CSingleLock {
public:
    /// Binds to object (may be null, then nothing locks) and locks at once when initialLock is TRUE.
    explicit CSingleLock(CSyncObject* object, BOOL initialLock = FALSE);
    ~CSingleLock();
    CSingleLock(const CSingleLock&) = delete;
    CSingleLock& operator=(const CSingleLock&) = delete;

    /// Locks the object unless this already holds it; FALSE without an object.
    BOOL Lock();
    /// Unlocks the object if this holds it; TRUE when nothing is held afterwards.
    BOOL Unlock();
    /// Tells whether this holds the lock.
    BOOL IsLocked() const noexcept { return m_locked; }

private:
    CSyncObject* m_object;
    BOOL m_locked = FALSE;
};
