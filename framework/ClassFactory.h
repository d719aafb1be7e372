#pragma once

// Class factories of the COM server framework. A cached factory is held by the module; only the
// references a host takes beyond that one count in the module lock.

#include "framework/ComObject.h"
#include "framework/Sync.h"

#include <windows.h>
#include <unknwn.h>

using ComInstanceCreator = HRESULT(WINAPI*)(IUnknown* outer, REFIID iid, void** object);

/// Shared IUnknown and LockServer of both factories.
class CComClassFactoryBase : public IClassFactory {
public:
    virtual ~CComClassFactoryBase() = default;

    STDMETHOD(QueryInterface)(REFIID iid, void** object) override;
    STDMETHOD_(ULONG, AddRef)() override;
    STDMETHOD_(ULONG, Release)() override;
    STDMETHOD(LockServer)(BOOL lock) override;

private:
    LONG m_refCount = 0;
};

/// A new object per request; a non-null outer object may only ask for IUnknown, and the
/// instance creator decides whether the class takes an outer object at all.
class CComClassFactory final : public CComClassFactoryBase {
public:
    explicit CComClassFactory(ComInstanceCreator creator) noexcept : m_creator(creator) {}

    STDMETHOD(CreateInstance)(IUnknown* outer, REFIID iid, void** object) override;

private:
    ComInstanceCreator m_creator;
};

/// One object per module instance, made on the first request; a failed creation is remembered
/// and answered to every later request. No outer object is accepted.
template <class Base>
class CComClassFactorySingleton final : public CComClassFactoryBase {
public:
    ~CComClassFactorySingleton() override { delete m_object; }

    STDMETHOD(CreateInstance)(IUnknown* outer, REFIID iid, void** object) override
    {
        if (object == nullptr)
            return E_POINTER;
        *object = nullptr;
        if (outer != nullptr)
            return CLASS_E_NOAGGREGATION;
        {
            CSingleLock lock(&m_lock, TRUE);
            if (!m_created)
            {
                m_createResult = Create();
                m_created = true;
            }
        }
        if (FAILED(m_createResult))
            return m_createResult;
        return m_object->QueryInterface(iid, object);
    }

private:
    HRESULT Create() noexcept
    {
        auto* created = new (std::nothrow) CComObjectGlobal<Base>;
        if (created == nullptr)
            return E_OUTOFMEMORY;
        // The object's own references during construction must not reach the module lock
        // unbalanced; it counts references as it hands them out.
        const HRESULT hr = ComBoundary([&] { return created->FinalConstruct(); });
        if (FAILED(hr))
        {
            delete created;
            return hr;
        }
        m_object = created;
        return S_OK;
    }

    CCriticalSection m_lock;
    bool m_created = false;
    HRESULT m_createResult = E_UNEXPECTED;
    CComObjectGlobal<Base>* m_object = nullptr;
};

/// Class-factory creators of the object map.
template <class Factory>
struct CComFactoryCreator;

template <>
struct CComFactoryCreator<CComClassFactory> {
    static HRESULT WINAPI Create(ComInstanceCreator creator, REFIID iid, void** object) noexcept
    {
        auto* factory = new (std::nothrow) CComClassFactory(creator);
        return CComFactoryCreator::Finish(factory, iid, object);
    }
    template <class Factory>
    static HRESULT Finish(Factory* factory, REFIID iid, void** object) noexcept
    {
        return factory == nullptr ? E_OUTOFMEMORY : QueryNewObject(factory, iid, object);
    }
};

template <class Base>
struct CComSingletonFactoryCreator {
    static HRESULT WINAPI Create(ComInstanceCreator, REFIID iid, void** object) noexcept
    {
        auto* factory = new (std::nothrow) CComClassFactorySingleton<Base>;
        return CComFactoryCreator<CComClassFactory>::Finish(factory, iid, object);
    }
};
