#include "framework/Object.h"

constinit const CRuntimeClass CObject::classCObject = {"CObject", static_cast<int>(sizeof(CObject)), 0xFFFF, nullptr,
                                                       nullptr};

BOOL CRuntimeClass::IsDerivedFrom(const CRuntimeClass* base) const noexcept
{
    if (base == nullptr)
        return FALSE;
    for (const CRuntimeClass* current = this; current != nullptr; current = current->m_pBaseClass)
    {
        if (current == base)
            return TRUE;
    }
    return FALSE;
}

CObject* CRuntimeClass::CreateObject() const noexcept
{
    if (m_pfnCreateObject == nullptr)
        return nullptr;
    try
    {
        return m_pfnCreateObject();
    }
    catch (...)
    {
        // Out of memory or a constructor that failed: no object either way.
        return nullptr;
    }
}

const CRuntimeClass* CObject::GetRuntimeClass() const
{
    return RUNTIME_CLASS(CObject);
}

BOOL CObject::IsKindOf(const CRuntimeClass* runtimeClass) const
{
    return GetRuntimeClass()->IsDerivedFrom(runtimeClass);
}
