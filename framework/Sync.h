#pragma once

// Locks: CCriticalSection owns a Win32 critical section; CSingleLock holds one lock for a scope.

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
