#pragma once

// Reference counting, interface maps and object wrappers of the COM server framework.
//
// A class implements its interfaces' methods, derives from CComObjectRoot and lists its
// interfaces in a COM map; the wrappers below supply IUnknown: CComObject for a plain object,
// CComAggObject for one created inside an outer object, CComObjectGlobal for an object whose
// lifetime the module owns. Every live wrapper counts in the module's lock count.

#include "framework/ComBoundary.h"

#include <windows.h>
#include <unknwn.h>

#include <new>

/// The module-wide count of live objects and server locks that DllCanUnloadNow reads.
LONG ComModuleLock() noexcept;
LONG ComModuleUnlock() noexcept;
LONG ComModuleLockCount() noexcept;

/// Base of every COM class: holds the reference count and the optional outer object.
class CComObjectRoot {
public:
    virtual ~CComObjectRoot() = default;

    /// Called after construction; a failure ends the object before anyone sees it.
    HRESULT FinalConstruct() { return S_OK; }
    /// Called before destruction.
    void FinalRelease() {}

    void SetOuterUnknown(IUnknown* outer) noexcept { m_outer = outer; }
    IUnknown* GetOuterUnknown() const noexcept { return m_outer; }

protected:
    LONG m_refCount = 0;
    IUnknown* m_outer = nullptr;
};

// The interface map. BEGIN_COM_MAP opens a lookup function; each entry compares one identifier
// and casts to the interface that answers it; END_COM_MAP closes it. A numbered successor is
// listed under both identifiers with the successor's own pointer, so one pointer answers both.
// IUnknown is answered by the first entry.
#define BEGIN_COM_MAP(Class)                                                                                           \
public:                                                                                                                \
    HRESULT InternalQueryInterface(REFIID iid, void** object) noexcept                                                 \
    {                                                                                                                  \
        if (object == nullptr)                                                                                         \
            return E_POINTER;                                                                                          \
        *object = nullptr;                                                                                             \
        IUnknown* first = nullptr;                                                                                     \
        IUnknown* found = nullptr;

#define COM_INTERFACE_ENTRY_IID(iidValue, Interface)                                                                   \
    if (first == nullptr)                                                                                              \
        first = static_cast<Interface*>(this);                                                                         \
    if (found == nullptr && IsEqualIID(iid, iidValue))                                                                 \
        found = static_cast<Interface*>(this);

#define COM_INTERFACE_ENTRY(Interface) COM_INTERFACE_ENTRY_IID(IID_##Interface, Interface)

#define END_COM_MAP()                                                                                                  \
    if (found == nullptr && IsEqualIID(iid, IID_IUnknown))                                                             \
        found = first;                                                                                                 \
    if (found == nullptr)                                                                                              \
        return E_NOINTERFACE;                                                                                          \
    found->AddRef();                                                                                                   \
    *object = found;                                                                                                   \
    return S_OK;                                                                                                       \
    }

/// A stand-alone object: its own reference count, destroyed at the last Release.
template <class Base>
class CComObject final : public Base {
public:
    CComObject() noexcept { ComModuleLock(); }
    ~CComObject() override
    {
        this->FinalRelease();
        ComModuleUnlock();
    }

    STDMETHOD(QueryInterface)(REFIID iid, void** object) override { return this->InternalQueryInterface(iid, object); }
    STDMETHOD_(ULONG, AddRef)() override { return static_cast<ULONG>(InterlockedIncrement(&this->m_refCount)); }
    STDMETHOD_(ULONG, Release)() override
    {
        const LONG count = InterlockedDecrement(&this->m_refCount);
        if (count == 0)
            delete this;
        return static_cast<ULONG>(count);
    }

    /// Creates an object with no references; the caller queries it for what it needs.
    static HRESULT CreateInstance(CComObject** result) noexcept
    {
        if (result == nullptr)
            return E_POINTER;
        *result = nullptr;
        auto* object = new (std::nothrow) CComObject;
        if (object == nullptr)
            return E_OUTOFMEMORY;
        // Guard the count: FinalConstruct may hand out and drop references.
        object->m_refCount = 1;
        const HRESULT hr = ComBoundary([&] { return object->FinalConstruct(); });
        object->m_refCount = 0;
        if (FAILED(hr))
        {
            delete object;
            return hr;
        }
        *result = object;
        return S_OK;
    }
};

/// The inner part of an aggregated object: its interfaces delegate IUnknown to the outer object.
template <class Base>
class CComContainedObject final : public Base {
public:
    explicit CComContainedObject(IUnknown* outer) noexcept { this->SetOuterUnknown(outer); }

    STDMETHOD(QueryInterface)(REFIID iid, void** object) override { return this->m_outer->QueryInterface(iid, object); }
    STDMETHOD_(ULONG, AddRef)() override { return this->m_outer->AddRef(); }
    STDMETHOD_(ULONG, Release)() override { return this->m_outer->Release(); }
};

/// An object created inside an outer object: hands the outer object its non-delegating IUnknown.
template <class Base>
class CComAggObject final : public IUnknown {
public:
    explicit CComAggObject(IUnknown* outer) noexcept : m_contained(outer) { ComModuleLock(); }
    virtual ~CComAggObject()
    {
        m_contained.FinalRelease();
        ComModuleUnlock();
    }
    CComAggObject(const CComAggObject&) = delete;
    CComAggObject& operator=(const CComAggObject&) = delete;

    STDMETHOD(QueryInterface)(REFIID iid, void** object) override
    {
        if (object == nullptr)
            return E_POINTER;
        if (IsEqualIID(iid, IID_IUnknown))
        {
            *object = static_cast<IUnknown*>(this);
            AddRef();
            return S_OK;
        }
        return m_contained.InternalQueryInterface(iid, object);
    }
    STDMETHOD_(ULONG, AddRef)() override { return static_cast<ULONG>(InterlockedIncrement(&m_refCount)); }
    STDMETHOD_(ULONG, Release)() override
    {
        const LONG count = InterlockedDecrement(&m_refCount);
        if (count == 0)
            delete this;
        return static_cast<ULONG>(count);
    }

    static HRESULT CreateInstance(IUnknown* outer, CComAggObject** result) noexcept
    {
        if (result == nullptr)
            return E_POINTER;
        *result = nullptr;
        if (outer == nullptr)
            return E_INVALIDARG;
        auto* object = new (std::nothrow) CComAggObject(outer);
        if (object == nullptr)
            return E_OUTOFMEMORY;
        object->m_refCount = 1;
        const HRESULT hr = ComBoundary([&] { return object->m_contained.FinalConstruct(); });
        object->m_refCount = 0;
        if (FAILED(hr))
        {
            delete object;
            return hr;
        }
        *result = object;
        return S_OK;
    }

private:
    LONG m_refCount = 0;
    CComContainedObject<Base> m_contained;
};

/// An object whose lifetime the module owns: each reference handed out counts in the module
/// lock, the object itself does not, and its last Release does not destroy it.
template <class Base>
class CComObjectGlobal final : public Base {
public:
    ~CComObjectGlobal() override { this->FinalRelease(); }

    STDMETHOD(QueryInterface)(REFIID iid, void** object) override { return this->InternalQueryInterface(iid, object); }
    STDMETHOD_(ULONG, AddRef)() override
    {
        ComModuleLock();
        return static_cast<ULONG>(InterlockedIncrement(&this->m_refCount));
    }
    STDMETHOD_(ULONG, Release)() override
    {
        const LONG count = InterlockedDecrement(&this->m_refCount);
        ComModuleUnlock();
        return static_cast<ULONG>(count);
    }
};

/// Hands out interface iid of an object just made (no references yet); the object goes when the
/// query fails.
template <class Object>
HRESULT QueryNewObject(Object* created, REFIID iid, void** object) noexcept
{
    created->AddRef();
    const HRESULT hr = created->QueryInterface(iid, object);
    created->Release();
    return hr;
}

/// Instance creators of the object map: one refuses any outer object, one accepts an outer
/// object that asks for IUnknown (the class factory has checked that already).
template <class Base>
struct CComCreatorNoAggregation {
    static HRESULT WINAPI CreateInstance(IUnknown* outer, REFIID iid, void** object) noexcept
    {
        if (object == nullptr)
            return E_POINTER;
        *object = nullptr;
        if (outer != nullptr)
            return CLASS_E_NOAGGREGATION;
        CComObject<Base>* created = nullptr;
        const HRESULT hr = CComObject<Base>::CreateInstance(&created);
        return FAILED(hr) ? hr : QueryNewObject(created, iid, object);
    }
};

template <class Base>
struct CComCreatorAggregatable {
    static HRESULT WINAPI CreateInstance(IUnknown* outer, REFIID iid, void** object) noexcept
    {
        if (outer == nullptr)
            return CComCreatorNoAggregation<Base>::CreateInstance(nullptr, iid, object);
        if (object == nullptr)
            return E_POINTER;
        *object = nullptr;
        if (!IsEqualIID(iid, IID_IUnknown))
            return CLASS_E_NOAGGREGATION;
        CComAggObject<Base>* created = nullptr;
        const HRESULT hr = CComAggObject<Base>::CreateInstance(outer, &created);
        return FAILED(hr) ? hr : QueryNewObject(created, iid, object);
    }
};
