#pragma once

// CObject and its run-time class records: each class that declares itself dynamic carries one
// constant record (name, size, schema, base, optional creator), so code can ask at run time
// whether an object is of a class or derived from it.

#include <windows.h>

class CObject;

/// The run-time record of one class.
struct CRuntimeClass {
    const char* m_lpszClassName;
    int m_nObjectSize;
    UINT m_wSchema;
    CObject* (*m_pfnCreateObject)();
    const CRuntimeClass* m_pBaseClass;

    /// Tells whether this class is base or derived from it; FALSE for null.
    BOOL IsDerivedFrom(const CRuntimeClass* base) const noexcept;
    /// Makes a new object of the class; null when it has no creator or memory is short. The caller owns it.
    CObject* CreateObject() const noexcept;
};

/// The root of the framework's classes: non-copyable, with a virtual destructor and a run-time class.
class CObject {
public:
    static const CRuntimeClass classCObject;

    virtual ~CObject() = default;
    CObject(const CObject&) = delete;
    CObject& operator=(const CObject&) = delete;

    /// Returns the record of the object's most derived dynamic class.
    virtual const CRuntimeClass* GetRuntimeClass() const;
    /// Tells whether the object is of the class or of a class derived from it.
    BOOL IsKindOf(const CRuntimeClass* runtimeClass) const;

protected:
    CObject() = default;
};

#define RUNTIME_CLASS(class_name) (&class_name::class##class_name)

#define DECLARE_DYNAMIC(class_name)                                                                                    \
public:                                                                                                                \
    static const CRuntimeClass class##class_name;                                                                      \
    const CRuntimeClass* GetRuntimeClass() const override;

#define DECLARE_DYNCREATE(class_name)                                                                                  \
    DECLARE_DYNAMIC(class_name)                                                                                        \
    static CObject* CreateObject();

#define IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, schema, creator)                                           \
    constinit const CRuntimeClass class_name::class##class_name = {                                                    \
        #class_name, static_cast<int>(sizeof(class_name)), (schema), (creator), RUNTIME_CLASS(base_class_name)};       \
    const CRuntimeClass* class_name::GetRuntimeClass() const                                                           \
    {                                                                                                                  \
        return RUNTIME_CLASS(class_name);                                                                              \
    }

#define IMPLEMENT_DYNAMIC(class_name, base_class_name)                                                                 \
    IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, 0xFFFF, nullptr)

#define IMPLEMENT_DYNCREATE(class_name, base_class_name)                                                               \
    CObject* class_name::CreateObject()                                                                                \
    {                                                                                                                  \
        return new class_name;                                                                                         \
    }                                                                                                                  \
    IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, 0xFFFF, class_name::CreateObject)
