// The merged proxy/stub: every interface of the module marshals, and calls
// through a proxy behave as direct calls, also at the awkward parameters.
#include <gtest/gtest.h>

#include <windows.h>

#include <atomic>
#include <cwchar>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "brenthax.h"
#include "idl/ProxyStubEntries.h"

namespace {

const IID* const kModuleInterfaces[] = {
    &IID_IBrenthax,
    &IID_ICompanyData,
    &IID_IAdverTrigger,
    &IID_IAdverTrigger2,
    &IID_IDownloadRequiredTrigger,
    &IID_IWebLink,
    &IID_IWebLink2,
    &IID_IAdvertisingSession,
    &IID_IAdvertisingSession2,
    &IID_IAdverSessionLanguage,
    &IID_ISpecialOffer,
    &IID_ISpecialOffer2,
    &IID_IGenericDlgTrigger,
    &IID_IAdvertisingPolicy,
    &IID_IProductInformation,
    &IID_IProductInformationItem,
    &IID_IProductInformationExtra,
};

std::string IidText(REFIID iid)
{
    wchar_t text[40] = {};
    StringFromGUID2(iid, text, 40);
    return std::string(text, text + wcslen(text));
}

CLSID ProxyStubClsid()
{
    const tagProxyFileInfo** files = nullptr;
    const CLSID* clsid = nullptr;
    GetProxyDllInfo(&files, &clsid);
    return clsid ? *clsid : CLSID_NULL;
}

class Apartment {
public:
    explicit Apartment(DWORD model) : hr_(CoInitializeEx(nullptr, model)) {}
    ~Apartment()
    {
        if (SUCCEEDED(hr_))
            CoUninitialize();
    }
    Apartment(const Apartment&) = delete;
    Apartment& operator=(const Apartment&) = delete;
    HRESULT hr() const { return hr_; }

private:
    HRESULT hr_;
};

// Makes the module's proxy/stub class known to the current apartment without the registry.
class ProxyStubInApartment {
public:
    ProxyStubInApartment()
    {
        const CLSID clsid = ProxyStubClsid();
        IUnknown* factory = nullptr;
        hr_ = PrxDllGetClassObject(clsid, IID_IUnknown, reinterpret_cast<void**>(&factory));
        if (FAILED(hr_))
            return;
        hr_ = CoRegisterClassObject(clsid, factory, CLSCTX_INPROC_SERVER, REGCLS_MULTIPLEUSE, &cookie_);
        factory->Release();
        for (const IID* iid : kModuleInterfaces)
            if (SUCCEEDED(hr_))
                hr_ = CoRegisterPSClsid(*iid, clsid);
    }
    ~ProxyStubInApartment()
    {
        if (cookie_)
            CoRevokeClassObject(cookie_);
    }
    ProxyStubInApartment(const ProxyStubInApartment&) = delete;
    ProxyStubInApartment& operator=(const ProxyStubInApartment&) = delete;
    HRESULT hr() const { return hr_; }

private:
    HRESULT hr_ = E_FAIL;
    DWORD cookie_ = 0;
};

// Reference counting and QueryInterface for the fakes below.
template <class Interface>
class FakeObject : public Interface {
public:
    virtual ~FakeObject() = default;
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) override
    {
        if (!out)
            return E_POINTER;
        *out = nullptr;
        if (iid != IID_IUnknown && !Answers(iid))
            return E_NOINTERFACE;
        *out = static_cast<Interface*>(this);
        AddRef();
        return S_OK;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return ++refs_; }
    ULONG STDMETHODCALLTYPE Release() override
    {
        const ULONG left = --refs_;
        if (left == 0)
            delete this;
        return left;
    }

protected:
    virtual bool Answers(REFIID iid) const = 0;

private:
    std::atomic<ULONG> refs_{1};
};

// A session whose posted item ids are fixed; GetEventIds follows the module's rules.
class FakeSession : public FakeObject<IAdvertisingSession2> {
public:
    explicit FakeSession(std::vector<ULONG> ids) : ids_(std::move(ids)) {}

    HWND window = nullptr;
    std::wstring name;
    LONG flags = 0;
    LONG message = 0;

    HRESULT STDMETHODCALLTYPE Start(HWND, BSTR, BSTR, LONG) override { return S_OK; }
    HRESULT STDMETHODCALLTYPE HasEvent(ULONG, BOOL* has) override
    {
        *has = FALSE;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE Reset() override { return S_OK; }
    HRESULT STDMETHODCALLTYPE StartEx(HWND hostWindow, BSTR applicationName, AdvertisingSessionFlags sessionFlags,
                                      LONG notifyMessage) override
    {
        window = hostWindow;
        name = applicationName ? applicationName : L"";
        flags = sessionFlags;
        message = notifyMessage;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE Clear(LONG) override { return S_OK; }
    HRESULT STDMETHODCALLTYPE Process(LONG) override { return S_FALSE; }
    HRESULT STDMETHODCALLTYPE GetDialogCount(LONG* count) override
    {
        *count = 0;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetDelay(LONG* ms) override
    {
        *ms = 400;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE SetDelay(LONG) override { return S_OK; }
    HRESULT STDMETHODCALLTYPE GetSessionCount(LONG* count) override
    {
        *count = 1;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE IsActive(BOOL* active) override
    {
        *active = TRUE;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE Activate() override { return S_OK; }
    HRESULT STDMETHODCALLTYPE GetEventIds(ULONG* ids, LONG* count) override
    {
        if (!ids || !count)
            return E_INVALIDARG;
        const LONG have = static_cast<LONG>(ids_.size());
        if (*count < have)
        {
            *count = have;
            return E_INVALIDARG;
        }
        for (LONG i = 0; i < have; ++i)
            ids[i] = ids_[i];
        *count = have;
        return S_OK;
    }

protected:
    bool Answers(REFIID iid) const override
    {
        return iid == IID_IAdvertisingSession || iid == IID_IAdvertisingSession2;
    }

private:
    std::vector<ULONG> ids_;
};

// Writes 256 for message 2 and leaves the result alone (S_FALSE) for any other.
class FakeDialogTrigger : public FakeObject<IGenericDlgTrigger> {
public:
    HRESULT STDMETHODCALLTYPE ShowDialog(GenericAdverMessageId id, HWND, LONG, LONG* result) override
    {
        if (id != GenericAdverMessageMobileApp)
            return S_FALSE;
        if (result)
            *result = 256;
        return S_OK;
    }

protected:
    bool Answers(REFIID iid) const override { return iid == IID_IGenericDlgTrigger; }
};

// Marshals the object from this (multithreaded) apartment and runs the calls on a
// single-threaded apartment's thread through a proxy.
template <class Interface>
void CallThroughProxy(IUnknown* object, REFIID iid, const std::function<void(Interface*)>& calls)
{
    IStream* stream = nullptr;
    ASSERT_EQ(S_OK, CoMarshalInterThreadInterfaceInStream(iid, object, &stream));
    std::thread client([&] {
        Apartment sta(COINIT_APARTMENTTHREADED);
        ASSERT_EQ(S_OK, sta.hr());
        ProxyStubInApartment ps;
        ASSERT_EQ(S_OK, ps.hr());
        Interface* proxy = nullptr;
        ASSERT_EQ(S_OK, CoGetInterfaceAndReleaseStream(stream, iid, reinterpret_cast<void**>(&proxy)));
        ASSERT_NE(static_cast<void*>(proxy), static_cast<void*>(object)) << "not a proxy";
        calls(proxy);
        proxy->Release();
    });
    client.join();
}

class ProxyStubTest : public ::testing::Test {
protected:
    Apartment mta_{COINIT_MULTITHREADED};
    ProxyStubInApartment ps_;
};

TEST_F(ProxyStubTest, FactoryMakesProxiesForEveryInterfaceAndNoOther)
{
    ASSERT_EQ(S_OK, mta_.hr());
    IPSFactoryBuffer* factory = nullptr;
    ASSERT_EQ(S_OK, PrxDllGetClassObject(ProxyStubClsid(), IID_IPSFactoryBuffer, reinterpret_cast<void**>(&factory)));
    struct Case {
        const IID* iid;
        bool covered;
    };
    std::vector<Case> cases;
    for (const IID* iid : kModuleInterfaces)
        cases.push_back({iid, true});
    cases.push_back({&IID_IClassFactory, false});

    FakeDialogTrigger* outer = new FakeDialogTrigger;
    for (const Case& c : cases)
    {
        IRpcProxyBuffer* proxy = nullptr;
        void* pv = nullptr;
        const HRESULT hr = factory->CreateProxy(outer, *c.iid, &proxy, &pv);
        EXPECT_EQ(c.covered, SUCCEEDED(hr)) << IidText(*c.iid) << " hr=" << std::hex << hr;
        if (pv)
            static_cast<IUnknown*>(pv)->Release(); // goes to the outer object
        if (proxy)
            proxy->Release();
    }
    outer->Release();
    factory->Release();
}

TEST_F(ProxyStubTest, UnknownClassIsNotAvailable)
{
    IUnknown* unknown = nullptr;
    EXPECT_EQ(CLASS_E_CLASSNOTAVAILABLE,
              PrxDllGetClassObject(CLSID_Brenthax, IID_IUnknown, reinterpret_cast<void**>(&unknown)));
}

TEST_F(ProxyStubTest, GetEventIdsKeepsTheCallersArrayBounds)
{
    ASSERT_EQ(S_OK, mta_.hr());
    ASSERT_EQ(S_OK, ps_.hr());
    constexpr ULONG kUntouched = 0xDEADBEEF;
    struct Case {
        std::vector<ULONG> posted;
        LONG room;
        HRESULT hr;
        LONG count;
        std::vector<ULONG> written; // array contents after the call, of size 6
    };
    const ULONG u = kUntouched;
    const Case cases[] = {
        {{3, 9, 12}, 3, S_OK, 3, {3, 9, 12, u, u, u}},
        {{3, 9, 12}, 5, S_OK, 3, {3, 9, 12, u, u, u}},
        {{3, 9, 12}, 2, E_INVALIDARG, 3, {u, u, u, u, u, u}},
        {{3, 9, 12}, 0, E_INVALIDARG, 3, {u, u, u, u, u, u}},
        {{3, 9, 12}, -1, E_INVALIDARG, 3, {u, u, u, u, u, u}},
        {{}, 0, S_OK, 0, {u, u, u, u, u, u}},
        {{}, 4, S_OK, 0, {u, u, u, u, u, u}},
        {{}, -1, E_INVALIDARG, 0, {u, u, u, u, u, u}},
    };
    for (const Case& c : cases)
    {
        FakeSession* session = new FakeSession(c.posted);
        CallThroughProxy<IAdvertisingSession2>(session, IID_IAdvertisingSession2, [&](IAdvertisingSession2* proxy) {
            std::vector<ULONG> ids(6, kUntouched);
            LONG count = c.room;
            EXPECT_EQ(c.hr, proxy->GetEventIds(ids.data(), &count))
                << "posted " << c.posted.size() << " room " << c.room;
            EXPECT_EQ(c.count, count) << "posted " << c.posted.size() << " room " << c.room;
            EXPECT_EQ(c.written, ids) << "posted " << c.posted.size() << " room " << c.room;
        });
        session->Release();
    }
}

TEST_F(ProxyStubTest, GetEventIdsRefusesNullPointersWithoutWriting)
{
    ASSERT_EQ(S_OK, mta_.hr());
    ASSERT_EQ(S_OK, ps_.hr());
    FakeSession* session = new FakeSession({5});
    CallThroughProxy<IAdvertisingSession2>(session, IID_IAdvertisingSession2, [](IAdvertisingSession2* proxy) {
        LONG count = 4;
        EXPECT_EQ(E_INVALIDARG, proxy->GetEventIds(nullptr, &count));
        EXPECT_EQ(4, count);
        ULONG ids[4] = {7, 7, 7, 7};
        EXPECT_EQ(E_INVALIDARG, proxy->GetEventIds(ids, nullptr));
        EXPECT_EQ(7u, ids[0]);
    });
    session->Release();
}

TEST_F(ProxyStubTest, StartExCarriesWindowNameFlagsAndMessage)
{
    ASSERT_EQ(S_OK, mta_.hr());
    ASSERT_EQ(S_OK, ps_.hr());
    FakeSession* session = new FakeSession({});
    const HWND desktop = GetDesktopWindow();
    CallThroughProxy<IAdvertisingSession2>(session, IID_IAdvertisingSession2, [&](IAdvertisingSession2* proxy) {
        BSTR name = SysAllocString(L"Vexo Host");
        EXPECT_EQ(S_OK, proxy->StartEx(desktop, name, static_cast<AdvertisingSessionFlags>(0x82), 0x8123));
        SysFreeString(name);
    });
    EXPECT_EQ(desktop, session->window);
    EXPECT_EQ(L"Vexo Host", session->name);
    EXPECT_EQ(0x82, session->flags);
    EXPECT_EQ(0x8123, session->message);
    session->Release();
}

TEST_F(ProxyStubTest, OptionalResultMayBeNullAndStaysUntouchedWhenNotWritten)
{
    ASSERT_EQ(S_OK, mta_.hr());
    ASSERT_EQ(S_OK, ps_.hr());
    struct Case {
        GenericAdverMessageId id;
        bool withResult;
        HRESULT hr;
        LONG result;
    };
    const Case cases[] = {
        {GenericAdverMessageMobileApp, true, S_OK, 256},
        {GenericAdverMessageMobileApp, false, S_OK, 77},
        {GenericAdverMessageMin, true, S_FALSE, 77},
    };
    FakeDialogTrigger* trigger = new FakeDialogTrigger;
    CallThroughProxy<IGenericDlgTrigger>(trigger, IID_IGenericDlgTrigger, [&](IGenericDlgTrigger* proxy) {
        for (const Case& c : cases)
        {
            LONG result = 77;
            EXPECT_EQ(c.hr, proxy->ShowDialog(c.id, nullptr, 0, c.withResult ? &result : nullptr))
                << "id " << c.id << " with result " << c.withResult;
            EXPECT_EQ(c.result, result) << "id " << c.id << " with result " << c.withResult;
        }
    });
    trigger->Release();
}

} // namespace
