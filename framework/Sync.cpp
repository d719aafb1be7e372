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

CEvent::CEvent(BOOL initiallyOwn, BOOL manualReset) noexcept
    : m_hObject(::CreateEventW(nullptr, manualReset, initiallyOwn, nullptr))
{}

CEvent::~CEvent()
{
    if (m_hObject != nullptr)
        ::CloseHandle(m_hObject);
}

BOOL CEvent::SetEvent() noexcept
{
    return m_hObject != nullptr && ::SetEvent(m_hObject);
}

BOOL CEvent::ResetEvent() noexcept
{
    return m_hObject != nullptr && ::ResetEvent(m_hObject);
}

BOOL CEvent::IsSignalled() const noexcept
{
    return m_hObject != nullptr && ::WaitForSingleObject(m_hObject, 0) == WAIT_OBJECT_0;
}

BOOL CEvent::Lock()
{
    return m_hObject != nullptr && ::WaitForSingleObject(m_hObject, INFINITE) == WAIT_OBJECT_0;
}

BOOL CEvent::Unlock()
{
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
