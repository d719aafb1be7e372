// A host's advertising policy provider, for the tests: every answer comes from the test key.

#include "TestPolicyProvider.h"

#include "support/HostClassFactory.h"

#include <oleauto.h>

#include "brenthax.h"

#include <string>

namespace {
LONG g_liveObjects = 0;
LONG g_createdObjects = 0;

class TestKey {
public:
    TestKey()
    {
        // Created when missing, so that what the calls were given is recorded in any case.
        if (::RegCreateKeyExW(HKEY_CURRENT_USER, kTestPolicyKeyPath, 0, nullptr, 0, KEY_READ | KEY_SET_VALUE, nullptr,
                              &m_key, nullptr) != ERROR_SUCCESS)
            m_key = nullptr;
    }
    ~TestKey()
    {
        if (m_key != nullptr)
            ::RegCloseKey(m_key);
    }
    TestKey(const TestKey&) = delete;
    TestKey& operator=(const TestKey&) = delete;

    // The value's type, REG_NONE when it is missing.
    DWORD TypeOf(const std::wstring& name) const
    {
        DWORD type = REG_NONE;
        if (m_key == nullptr ||
            ::RegQueryValueExW(m_key, name.c_str(), nullptr, &type, nullptr, nullptr) != ERROR_SUCCESS)
            return REG_NONE;
        return type;
    }

    bool ReadDword(const std::wstring& name, DWORD* value) const
    {
        DWORD type = REG_NONE;
        DWORD size = sizeof *value;
        return m_key != nullptr &&
               ::RegQueryValueExW(m_key, name.c_str(), nullptr, &type, reinterpret_cast<BYTE*>(value), &size) ==
                   ERROR_SUCCESS &&
               type == REG_DWORD;
    }

    std::wstring ReadString(const std::wstring& name) const
    {
        DWORD size = 0;
        if (m_key == nullptr ||
            ::RegQueryValueExW(m_key, name.c_str(), nullptr, nullptr, nullptr, &size) != ERROR_SUCCESS)
            return {};
        std::wstring text(size / sizeof(wchar_t) + 1, L'\0');
        if (::RegQueryValueExW(m_key, name.c_str(), nullptr, nullptr, reinterpret_cast<BYTE*>(text.data()), &size) !=
            ERROR_SUCCESS)
            return {};
        text.resize(size / sizeof(wchar_t));
        while (!text.empty() && text.back() == L'\0')
            text.pop_back();
        return text;
    }

    void WriteDword(const wchar_t* name, DWORD value) const
    {
        if (m_key != nullptr)
            ::RegSetValueExW(m_key, name, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value), sizeof value);
    }

private:
    HKEY m_key = nullptr;
};

// A string answer: REG_SZ gives the text, REG_DWORD a null string, missing the missing answer.
HRESULT AnswerString(const std::wstring& name, BSTR* out, HRESULT missing)
{
    if (out == nullptr)
        return E_POINTER;
    *out = nullptr;
    const TestKey key;
    switch (key.TypeOf(name))
    {
    case REG_SZ:
    {
        const std::wstring text = key.ReadString(name);
        *out = ::SysAllocStringLen(text.data(), static_cast<UINT>(text.size()));
        return *out != nullptr ? S_OK : E_OUTOFMEMORY;
    }
    case REG_DWORD:
        return S_OK;
    default:
        return missing;
    }
}

template <class T>
HRESULT AnswerNumber(const wchar_t* name, T* out)
{
    if (out == nullptr)
        return E_POINTER;
    *out = 0;
    DWORD value = 0;
    if (!TestKey().ReadDword(name, &value))
        return E_FAIL;
    *out = static_cast<T>(value);
    return S_OK;
}

class TestPolicy final : public hostcom::CHostObject<IAdvertisingPolicy> {
public:
    TestPolicy() noexcept
    {
        ::InterlockedIncrement(&g_liveObjects);
        ::InterlockedIncrement(&g_createdObjects);
    }
    ~TestPolicy() override { ::InterlockedDecrement(&g_liveObjects); }

    STDMETHODIMP GetIdentifier(long index, BSTR* identifier) override
    {
        return AnswerString(L"Identifier" + std::to_wstring(index), identifier, S_FALSE);
    }
    STDMETHODIMP ExitOfferAllowed(BOOL* allowed) override { return AnswerNumber(L"ExitOfferAllowed", allowed); }
    STDMETHODIMP GetPartnerId(long reserved, long* partnerId) override
    {
        TestKey().WriteDword(L"PartnerIdReserved", static_cast<DWORD>(reserved));
        return AnswerNumber(L"PartnerId", partnerId);
    }
    STDMETHODIMP GetProductName(BSTR* name) override { return AnswerString(L"ProductName", name, E_FAIL); }
    STDMETHODIMP GetProductFamily(long* family) override { return AnswerNumber(L"ProductFamily", family); }
    STDMETHODIMP GetValue(long id, long defaultValue, long* value) override
    {
        if (value == nullptr)
            return E_POINTER;
        const TestKey key;
        key.WriteDword(L"LastValueDefault", static_cast<DWORD>(defaultValue));
        DWORD stored = 0;
        *value = key.ReadDword(L"Value" + std::to_wstring(id), &stored) ? static_cast<long>(stored) : defaultValue;
        return S_OK;
    }
    STDMETHODIMP PrefersTrayOffer(BOOL* prefers) override { return AnswerNumber(L"PrefersTrayOffer", prefers); }
    STDMETHODIMP OffersAllowed(long* allowed) override { return AnswerNumber(L"OffersAllowed", allowed); }
};

hostcom::CHostClassFactory<TestPolicy> g_factory;
} // namespace

extern "C" HRESULT WINAPI DllGetClassObject(REFCLSID classId, REFIID iid, void** object)
{
    return g_factory.GetClassObject(kTestPolicyClassId, classId, iid, object);
}

extern "C" HRESULT WINAPI DllCanUnloadNow()
{
    return g_liveObjects == 0 && g_factory.Locks() == 0 ? S_OK : S_FALSE;
}

extern "C" LONG WINAPI TestPolicyLiveObjects()
{
    return g_liveObjects;
}

extern "C" LONG WINAPI TestPolicyCreatedObjects()
{
    return g_createdObjects;
}
