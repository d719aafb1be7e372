#include "framework/Sync.h"

CCriticalSection::CCriticalSection() noexcept
{
    ::InitializeCriticalSection(&m_section);
}

CCriticalSection::~CCriticalSection()
{
    ::DeleteCriticalSection(&m_section);
}

BOOL CCriticalSection::Lock()
{
    ::EnterCriticalSection(&m_section);
    return TRUE;
}

BOOL CCriticalSection::Unlock()
{
    ::LeaveCriticalSection(&m_section);
    return TRUE;
}

CSingleLock::CSingleLock(CSyncObject* object, BOOL initialLock) : m_object(object)
{
    if (initialLock)
        Lock();
}

CSingleLock::~CSingleLock()
{
    Unlock();
}

BOOL CSingleLock::Lock()
{
    if (m_object == nullptr)
        return FALSE;
    if (!m_locked)
        m_locked = m_object->Lock();
    return m_locked;
}

BOOL CSingleLock::Unlock()
{
    if (m_locked && m_object != nullptr)
        m_locked = !m_object->Unlock();
    return !m_locked;
}
