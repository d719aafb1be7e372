#pragma once

// The COM server module: object map, lock count, class objects and self-registration.
//
// The object map is an explicit array of rows ended by an empty row, plus rows that classes
// add with OBJECT_ENTRY_AUTO; the automatic rows are collected when the module's static objects
// are built, before the module's start-up runs.

#include "framework/ClassFactory.h"
#include "framework/Sync.h"

#include <windows.h>

struct ObjectMapEntry {
    const CLSID* clsid;
    HRESULT(WINAPI* updateRegistry)(BOOL registering);
    HRESULT(WINAPI* createClassFactory)(ComInstanceCreator creator, REFIID iid, void** object);
    ComInstanceCreator createInstance;
    IUnknown* cachedFactory;
    const wchar_t*(WINAPI* getObjectDescription)();
    const void*(WINAPI* getCategoryMap)();
    void(WINAPI* objectMain)(bool starting);
    ObjectMapEntry* nextAuto; // link of the automatically collected rows
};

/// Hooks with nothing to do, for the rows of classes that need none.
const wchar_t* WINAPI NoObjectDescription();
const void* WINAPI NoCategoryMap();
void WINAPI NoObjectMain(bool starting);

#define BEGIN_OBJECT_MAP(name) static ObjectMapEntry name[] = {
// One row of the object map for Class.
#define OBJECT_ENTRY_ROW(clsid, Class)                                                                                 \
    {                                                                                                                  \
        &clsid, &Class::UpdateRegistry, &Class::ClassFactoryCreator::Create, &Class::InstanceCreator::CreateInstance,  \
            nullptr, &NoObjectDescription, &NoCategoryMap, &NoObjectMain, nullptr                                      \
    }
#define OBJECT_ENTRY(clsid, Class) OBJECT_ENTRY_ROW(clsid, Class),
#define END_OBJECT_MAP()                                                                                               \
    {                                                                                                                  \
        nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr                                \
    }                                                                                                                  \
    }                                                                                                                  \
    ;

/// Adds a row for Class to every module of this binary; the row lives in static storage.
#define OBJECT_ENTRY_AUTO(clsid, Class)                                                                                \
    static ObjectMapEntry autoObjectEntry_##Class = OBJECT_ENTRY_ROW(clsid, Class);                                    \
    static const bool autoObjectEntryAdded_##Class = (CComModule::AddAutoEntry(&autoObjectEntry_##Class), true);

/// Class declarations that pick the factory and the aggregation rule of their row.
#define DECLARE_CLASSFACTORY() using ClassFactoryCreator = CComFactoryCreator<CComClassFactory>;
#define DECLARE_CLASSFACTORY_SINGLETON(Class) using ClassFactoryCreator = CComSingletonFactoryCreator<Class>;
#define DECLARE_NOT_AGGREGATABLE(Class) using InstanceCreator = CComCreatorNoAggregation<Class>;
#define DECLARE_AGGREGATABLE(Class) using InstanceCreator = CComCreatorAggregatable<Class>;

class CComModule {
public:
    CComModule() noexcept;
    virtual ~CComModule();
    CComModule(const CComModule&) = delete;
    CComModule& operator=(const CComModule&) = delete;

    /// Takes the object map and the module's identity and runs every row's start hook.
    HRESULT Init(ObjectMapEntry* map, HINSTANCE instance, const GUID* libraryId = nullptr) noexcept;
    /// Releases every cached class factory and runs every row's stop hook.
    void Term() noexcept;

    /// The class object of clsid: E_POINTER for a null out-pointer, CLASS_E_CLASSNOTAVAILABLE
    /// for a class that no row names.
    HRESULT GetClassObject(REFCLSID clsid, REFIID iid, void** object) noexcept;

    /// Runs the registration of every row, explicit rows first; stops at the first failure.
    HRESULT RegisterServer() noexcept;
    HRESULT UnregisterServer() noexcept;

    /// Runs a "REGISTRY" resource of this module with the MODULE and MODULE_RAW variables.
    HRESULT UpdateRegistryFromResource(UINT resourceId, BOOL registering) noexcept;

    LONG Lock() noexcept;
    LONG Unlock() noexcept;
    LONG GetLockCount() const noexcept { return m_lockCount; }

    HINSTANCE GetModuleInstance() const noexcept { return m_instance; }
    const GUID* GetLibraryId() const noexcept { return m_libraryId; }

    /// Adds an automatically collected row; called while static objects are built.
    static void AddAutoEntry(ObjectMapEntry* entry) noexcept;

private:
    HRESULT GetClassObjectFromRow(ObjectMapEntry& row, REFIID iid, void** object) noexcept;
    template <class Action>
    HRESULT ForEachRow(Action action) noexcept;

    ObjectMapEntry* m_map = nullptr;
    HINSTANCE m_instance = nullptr;
    const GUID* m_libraryId = nullptr;
    volatile LONG m_lockCount = 0;
    CCriticalSection m_factoryLock;
};

/// The module that the framework's objects count against.
CComModule* GetComModule() noexcept;

/// A class whose registration is the "REGISTRY" resource id of this module.
#define DECLARE_REGISTRY_RESOURCEID(id)                                                                                \
    static HRESULT WINAPI UpdateRegistry(BOOL registering)                                                             \
    {                                                                                                                  \
        CComModule* module = GetComModule();                                                                           \
        return module != nullptr ? module->UpdateRegistryFromResource(id, registering) : E_UNEXPECTED;                 \
    }
