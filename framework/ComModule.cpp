#include "framework/ComModule.h"

#include "framework/ModuleFileName.h"
#include "framework/Registrar.h"

#include <string>

namespace {

// Zero-initialised before any constructor runs, so rows may be added from any static object.
ObjectMapEntry* g_autoEntries = nullptr;
CComModule* g_module = nullptr;

} // namespace

const wchar_t* WINAPI NoObjectDescription()
{
    return nullptr;
}
const void* WINAPI NoCategoryMap()
{
    return nullptr;
}
void WINAPI NoObjectMain(bool) {}

LONG ComModuleLock() noexcept
{
    return g_module != nullptr ? g_module->Lock() : 0;
}
LONG ComModuleUnlock() noexcept
{
    return g_module != nullptr ? g_module->Unlock() : 0;
}
LONG ComModuleLockCount() noexcept
{
    return g_module != nullptr ? g_module->GetLockCount() : 0;
}
CComModule* GetComModule() noexcept
{
    return g_module;
}

CComModule::CComModule() noexcept
{
    g_module = this;
}

CComModule::~CComModule()
{
    if (g_module == this)
        g_module = nullptr;
}

void CComModule::AddAutoEntry(ObjectMapEntry* entry) noexcept
{
    // Appended, so that the rows keep the order in which they were collected.
    ObjectMapEntry** tail = &g_autoEntries;
    while (*tail != nullptr)
        tail = &(*tail)->nextAuto;
    entry->nextAuto = nullptr;
    *tail = entry;
}

template <class Action>
HRESULT CComModule::ForEachRow(Action action) noexcept
{
    for (ObjectMapEntry* row = m_map; row != nullptr && row->clsid != nullptr; ++row)
    {
        const HRESULT hr = action(*row);
        if (FAILED(hr))
            return hr;
    }
    for (ObjectMapEntry* row = g_autoEntries; row != nullptr; row = row->nextAuto)
    {
        const HRESULT hr = action(*row);
        if (FAILED(hr))
            return hr;
    }
    return S_OK;
}

HRESULT CComModule::Init(ObjectMapEntry* map, HINSTANCE instance, const GUID* libraryId) noexcept
{
    m_map = map;
    m_instance = instance;
    m_libraryId = libraryId;
    return ForEachRow([](ObjectMapEntry& row) {
        row.objectMain(true);
        return S_OK;
    });
}

void CComModule::Term() noexcept
{
    ForEachRow([](ObjectMapEntry& row) {
        if (row.cachedFactory != nullptr)
        {
            row.cachedFactory->Release();
            row.cachedFactory = nullptr;
        }
        row.objectMain(false);
        return S_OK;
    });
}

LONG CComModule::Lock() noexcept
{
    return InterlockedIncrement(&m_lockCount);
}
LONG CComModule::Unlock() noexcept
{
    return InterlockedDecrement(&m_lockCount);
}

HRESULT CComModule::GetClassObjectFromRow(ObjectMapEntry& row, REFIID iid, void** object) noexcept
{
    if (row.cachedFactory == nullptr)
    {
        CSingleLock lock(&m_factoryLock, TRUE);
        if (row.cachedFactory == nullptr)
        {
            IUnknown* factory = nullptr;
            const HRESULT hr =
                row.createClassFactory(row.createInstance, IID_IUnknown, reinterpret_cast<void**>(&factory));
            if (FAILED(hr))
                return hr;
            row.cachedFactory = factory;
        }
    }
    return row.cachedFactory->QueryInterface(iid, object);
}

HRESULT CComModule::GetClassObject(REFCLSID clsid, REFIID iid, void** object) noexcept
{
    if (object == nullptr)
        return E_POINTER;
    *object = nullptr;
    for (ObjectMapEntry* row = m_map; row != nullptr && row->clsid != nullptr; ++row)
    {
        if (IsEqualCLSID(*row->clsid, clsid))
            return GetClassObjectFromRow(*row, iid, object);
    }
    for (ObjectMapEntry* row = g_autoEntries; row != nullptr; row = row->nextAuto)
    {
        if (IsEqualCLSID(*row->clsid, clsid))
            return GetClassObjectFromRow(*row, iid, object);
    }
    return CLASS_E_CLASSNOTAVAILABLE;
}

HRESULT CComModule::RegisterServer() noexcept
{
    return ForEachRow([](ObjectMapEntry& row) { return row.updateRegistry(TRUE); });
}

HRESULT CComModule::UnregisterServer() noexcept
{
    return ForEachRow([](ObjectMapEntry& row) { return row.updateRegistry(FALSE); });
}

HRESULT CComModule::UpdateRegistryFromResource(UINT resourceId, BOOL registering) noexcept
{
    return ComBoundary([&] {
        const std::wstring path = ReadModuleFileName(m_instance);
        if (path.empty())
            return HRESULT_FROM_WIN32(GetLastError() != 0 ? GetLastError() : ERROR_FILENAME_EXCED_RANGE);
        // The registrar inserts replacement text as it stands, never parsing it again, so the
        // quoted and the raw form of the path are the same text here.
        framework::CRegistrar registrar;
        HRESULT hr = registrar.AddReplacement(L"MODULE", path);
        if (SUCCEEDED(hr))
            hr = registrar.AddReplacement(L"MODULE_RAW", path);
        if (FAILED(hr))
            return hr;
        return registrar.RunResource(m_instance, resourceId,
                                     registering ? framework::RegistrarMode::Register
                                                 : framework::RegistrarMode::Unregister);
    });
}
