// The COM server frame through the DLL's own exports: class objects, interfaces, aggregation,
// the one advertising center, and when the module may unload.

#include "support/LoadedModule.h"

#include "brenthax.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

const CLSID kOrphanClass = {0x67365870, 0xf50c, 0x475b, {0x8b, 0x83, 0xf6, 0xa5, 0xfa, 0x06, 0x7d, 0xa0}};
const CLSID kUnknownClass = {0x11111111, 0x2222, 0x3333, {0x44, 0x44, 0x55, 0x55, 0x55, 0x55, 0x55, 0x55}};

struct ClassCase {
    const char* name;
    const CLSID* clsid;
    bool aggregatable;
    std::vector<const IID*> interfaces;
    // Pairs of (predecessor, successor) that must answer through one pointer.
    std::vector<std::pair<const IID*, const IID*>> successors;
};

const std::vector<ClassCase>& Classes()
{
    static const std::vector<ClassCase> cases = {
        {"advertising center",
         &CLSID_Brenthax,
         false,
         {&IID_IBrenthax, &IID_IAdverTrigger, &IID_IAdverTrigger2, &IID_IDownloadRequiredTrigger, &IID_ICompanyData},
         {{&IID_IAdverTrigger, &IID_IAdverTrigger2}}},
        {"advertising session",
         &CLSID_AdvertisingSession,
         false,
         {&IID_IAdvertisingSession, &IID_IAdvertisingSession2, &IID_IAdverSessionLanguage},
         {{&IID_IAdvertisingSession, &IID_IAdvertisingSession2}}},
        {"web link", &CLSID_WebLink, true, {&IID_IWebLink, &IID_IWebLink2}, {{&IID_IWebLink, &IID_IWebLink2}}},
        {"special offer",
         &CLSID_SpecialOffer,
         false,
         {&IID_ISpecialOffer, &IID_ISpecialOffer2, &IID_IAdverSessionLanguage},
         {{&IID_ISpecialOffer, &IID_ISpecialOffer2}}},
        {"generic dialog trigger", &CLSID_DownloadAndActivationTriggers, true, {&IID_IGenericDlgTrigger}, {}},
    };
    return cases;
}

const std::vector<const IID*>& AllInterfaces()
{
    static const std::vector<const IID*> all = {&IID_IBrenthax,
                                                &IID_ICompanyData,
                                                &IID_IAdverTrigger,
                                                &IID_IAdverTrigger2,
                                                &IID_IDownloadRequiredTrigger,
                                                &IID_IAdvertisingSession,
                                                &IID_IAdvertisingSession2,
                                                &IID_IAdverSessionLanguage,
                                                &IID_ISpecialOffer,
                                                &IID_ISpecialOffer2,
                                                &IID_IWebLink,
                                                &IID_IWebLink2,
                                                &IID_IGenericDlgTrigger,
                                                &IID_IAdvertisingPolicy};
    return all;
}

/// An outer object for aggregation that counts its references.
class OuterObject final : public IUnknown {
public:
    STDMETHOD(QueryInterface)(REFIID iid, void** object) override
    {
        if (IsEqualIID(iid, IID_IUnknown))
        {
            *object = this;
            AddRef();
            return S_OK;
        }
        if (inner != nullptr)
            return inner->QueryInterface(iid, object);
        *object = nullptr;
        return E_NOINTERFACE;
    }
    STDMETHOD_(ULONG, AddRef)() override { return static_cast<ULONG>(++refs); }
    STDMETHOD_(ULONG, Release)() override { return static_cast<ULONG>(--refs); }

    LONG refs = 1;
    IUnknown* inner = nullptr;
};

class ComFrame : public ::testing::Test {
protected:
    static LoadedModule& Module()
    {
        static LoadedModule module;
        return module;
    }

    void SetUp() override
    {
        ASSERT_NE(Module().handle(), nullptr) << "Brenthax2.dll did not load";
        ASSERT_NE(Module().getClassObject, nullptr);
        ASSERT_NE(Module().canUnloadNow, nullptr);
    }

    static HRESULT Factory(const CLSID& clsid, ComRef<IClassFactory>& factory)
    {
        return Module().getClassObject(clsid, IID_IClassFactory, factory.put_void());
    }

    ComApartment m_com;
};

TEST_F(ComFrame, ClassObjectsCheckTheirArguments)
{
    for (const ClassCase& c : Classes())
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Module().getClassObject(*c.clsid, IID_IClassFactory, nullptr), E_POINTER);
        ComRef<IClassFactory> factory;
        ASSERT_EQ(Factory(*c.clsid, factory), S_OK);
        EXPECT_EQ(factory->CreateInstance(nullptr, IID_IUnknown, nullptr), E_POINTER);
    }
    for (const CLSID* clsid : {&kOrphanClass, &kUnknownClass})
    {
        void* object = reinterpret_cast<void*>(1);
        EXPECT_EQ(Module().getClassObject(*clsid, IID_IClassFactory, &object), CLASS_E_CLASSNOTAVAILABLE);
        EXPECT_EQ(object, nullptr);
    }
}

TEST_F(ComFrame, EachClassAnswersExactlyItsInterfaces)
{
    for (const ClassCase& c : Classes())
    {
        SCOPED_TRACE(c.name);
        ComRef<IClassFactory> factory;
        ASSERT_EQ(Factory(*c.clsid, factory), S_OK);
        ComRef<IUnknown> object;
        ASSERT_EQ(factory->CreateInstance(nullptr, IID_IUnknown, object.put_void()), S_OK);
        for (size_t index = 0; index < AllInterfaces().size(); ++index)
        {
            const IID* iid = AllInterfaces()[index];
            const bool expected = std::find(c.interfaces.begin(), c.interfaces.end(), iid) != c.interfaces.end();
            ComRef<IUnknown> answer;
            const HRESULT hr = object->QueryInterface(*iid, answer.put_void());
            EXPECT_EQ(hr, expected ? S_OK : E_NOINTERFACE) << "interface #" << index;
            if (!expected)
                continue;
            // Every interface leads back to the one IUnknown of the object.
            ComRef<IUnknown> identity;
            ASSERT_EQ(answer->QueryInterface(IID_IUnknown, identity.put_void()), S_OK);
            EXPECT_EQ(identity.get(), object.get());
        }
        for (const auto& [predecessor, successor] : c.successors)
        {
            ComRef<IUnknown> first, second;
            ASSERT_EQ(object->QueryInterface(*predecessor, first.put_void()), S_OK);
            ASSERT_EQ(object->QueryInterface(*successor, second.put_void()), S_OK);
            EXPECT_EQ(first.get(), second.get());
        }
    }
}

TEST_F(ComFrame, AggregationFollowsEachClassRule)
{
    for (const ClassCase& c : Classes())
    {
        SCOPED_TRACE(c.name);
        ComRef<IClassFactory> factory;
        ASSERT_EQ(Factory(*c.clsid, factory), S_OK);
        OuterObject outer;

        // An outer object may only ask for IUnknown, whatever the class.
        void* object = reinterpret_cast<void*>(1);
        EXPECT_EQ(factory->CreateInstance(&outer, *c.interfaces.front(), &object), CLASS_E_NOAGGREGATION);
        EXPECT_EQ(object, nullptr);

        ComRef<IUnknown> inner;
        const HRESULT hr = factory->CreateInstance(&outer, IID_IUnknown, inner.put_void());
        if (!c.aggregatable)
        {
            EXPECT_EQ(hr, CLASS_E_NOAGGREGATION);
            EXPECT_FALSE(inner);
            continue;
        }
        ASSERT_EQ(hr, S_OK);
        // The inner interfaces count on the outer object and lead back to it.
        outer.inner = inner.get();
        const LONG before = outer.refs;
        ComRef<IUnknown> asInterface;
        ASSERT_EQ(inner->QueryInterface(*c.interfaces.front(), asInterface.put_void()), S_OK);
        EXPECT_EQ(outer.refs, before + 1);
        ComRef<IUnknown> identity;
        ASSERT_EQ(asInterface->QueryInterface(IID_IUnknown, identity.put_void()), S_OK);
        EXPECT_EQ(identity.get(), static_cast<IUnknown*>(&outer));
        identity.reset();
        asInterface.reset();
        EXPECT_EQ(outer.refs, before);
        outer.inner = nullptr;
    }
}

TEST_F(ComFrame, OneAdvertisingCenterPerProcess)
{
    ComRef<IClassFactory> first, second;
    ASSERT_EQ(Factory(CLSID_Brenthax, first), S_OK);
    ASSERT_EQ(Factory(CLSID_Brenthax, second), S_OK);
    ComRef<IUnknown> a, b;
    ASSERT_EQ(first->CreateInstance(nullptr, IID_IUnknown, a.put_void()), S_OK);
    ASSERT_EQ(second->CreateInstance(nullptr, IID_IUnknown, b.put_void()), S_OK);
    EXPECT_EQ(a.get(), b.get());

    // Every other class makes a new object per request.
    ComRef<IClassFactory> links;
    ASSERT_EQ(Factory(CLSID_WebLink, links), S_OK);
    ComRef<IUnknown> c, d;
    ASSERT_EQ(links->CreateInstance(nullptr, IID_IUnknown, c.put_void()), S_OK);
    ASSERT_EQ(links->CreateInstance(nullptr, IID_IUnknown, d.put_void()), S_OK);
    EXPECT_NE(c.get(), d.get());
}

TEST_F(ComFrame, UnloadOnlyWhenNothingIsHeld)
{
    // The advertising center stays with its factory but does not keep the module loaded.
    {
        ComRef<IClassFactory> factory;
        ASSERT_EQ(Factory(CLSID_Brenthax, factory), S_OK);
        ComRef<IBrenthax> center;
        ASSERT_EQ(factory->CreateInstance(nullptr, IID_IBrenthax, center.put_void()), S_OK);
        EXPECT_EQ(center->Initialize(0), S_OK);
    }
    EXPECT_EQ(Module().canUnloadNow(), S_OK);

    for (const ClassCase& c : Classes())
    {
        SCOPED_TRACE(c.name);
        ComRef<IClassFactory> factory;
        ASSERT_EQ(Factory(*c.clsid, factory), S_OK);
        EXPECT_EQ(Module().canUnloadNow(), S_FALSE) << "a host holds a class object";

        ComRef<IUnknown> object;
        ASSERT_EQ(factory->CreateInstance(nullptr, IID_IUnknown, object.put_void()), S_OK);
        ASSERT_EQ(factory->LockServer(TRUE), S_OK);
        factory.reset();
        EXPECT_EQ(Module().canUnloadNow(), S_FALSE) << "an object and a server lock are held";
        object.reset();
        EXPECT_EQ(Module().canUnloadNow(), S_FALSE) << "a server lock is held";

        ASSERT_EQ(Factory(*c.clsid, factory), S_OK);
        ASSERT_EQ(factory->LockServer(FALSE), S_OK);
        factory.reset();
        EXPECT_EQ(Module().canUnloadNow(), S_OK);
    }
}

} // namespace
