#include "advertising/AdvertisingPolicyWin.h"

#include "policy_provider/TestPolicyProvider.h"
#include "support/TestPolicySetup.h"
#include "support/TestRegistry.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cwchar>
#include <optional>
#include <string>
#include <thread>

namespace {
const wchar_t kQuorlKey[] = L"SOFTWARE\\Quorl";
const wchar_t kTestsKey[] = L"Software\\BrenthaxTests";
// A class that no DLL registers: for the host's own class object and for "not registered".
const wchar_t kUnregisteredClassIdText[] = L"{AE49A047-5642-42D0-A5C6-77B14B180A52}";
constexpr CLSID kUnregisteredClassId = {0xae49a047, 0x5642, 0x42d0, {0xa5, 0xc6, 0x77, 0xb1, 0x4b, 0x18, 0x0a, 0x52}};
const wchar_t kProgId[] = L"BrenthaxTests.Policy";

using launch::BesideTests;
using testpolicy::Answer;
using testpolicy::ClassKey;
using testpolicy::NameProvider;
using testpolicy::RegisterClass;
using testpolicy::RegisterTestProvider;

std::optional<DWORD> Recorded(const wchar_t* name)
{
    DWORD value = 0;
    DWORD size = sizeof value;
    if (::RegGetValueW(HKEY_CURRENT_USER, kTestPolicyKeyPath, name, RRF_RT_REG_DWORD, nullptr, &value, &size) !=
        ERROR_SUCCESS)
        return std::nullopt;
    return value;
}

LONG ProviderCount(const char* exportName)
{
    const HMODULE provider = ::GetModuleHandleW(kTestPolicyFileName);
    if (provider == nullptr)
        return -1;
    const auto count =
        reinterpret_cast<TestPolicyCountFunction>(reinterpret_cast<void*>(::GetProcAddress(provider, exportName)));
    return count != nullptr ? count() : -1;
}

void CleanRegistry()
{
    testreg::DeleteTree(HKEY_CURRENT_USER, kQuorlKey);
    testreg::DeleteTree(HKEY_CURRENT_USER, kTestsKey);
    testreg::DeleteValue(HKEY_LOCAL_MACHINE, kPolicyProviderKeyPath, kPolicyProviderValueName);
    testreg::DeleteTree(HKEY_CLASSES_ROOT, ClassKey(kTestPolicyClassIdText).c_str());
    testreg::DeleteTree(HKEY_CLASSES_ROOT, ClassKey(kUnregisteredClassIdText).c_str());
    testreg::DeleteTree(HKEY_CLASSES_ROOT, kProgId);
}

class AdvertisingPolicyTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(SUCCEEDED(::CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)));
        CleanRegistry();
    }
    void TearDown() override
    {
        CleanRegistry();
        ::CoUninitialize();
    }
};
} // namespace

TEST_F(AdvertisingPolicyTest, WithoutAProviderEveryOperationGivesItsFallback)
{
    const AdvertisingPolicy policy = GetAdvertisingPolicy();
    EXPECT_FALSE(policy.HasProvider());
    EXPECT_FALSE(policy.GetIdentifier(0).has_value());
    EXPECT_FALSE(policy.ExitOfferAllowed());
    EXPECT_EQ(policy.GetPartnerId(), 0);
    EXPECT_EQ(policy.GetProductName(), L"");
    EXPECT_FALSE(policy.GetProductFamily().has_value());
    // No value at all, not the default: the tray poll must not take it for a stop.
    EXPECT_FALSE(policy.GetValue(kPolicyValueOfferBits, kPolicyOfferBitsDefault).has_value());
    EXPECT_FALSE(policy.GetValue(kPolicyValueTrayStop, kPolicyTrayStopDefault).has_value());
    EXPECT_FALSE(policy.PrefersTrayOffer());
    EXPECT_EQ(policy.OffersAllowed(), 0);
}

TEST_F(AdvertisingPolicyTest, ABrokenRegistrationMeansNoProvider)
{
    const std::wstring missingDll = L"C:\\nowhere\\" + std::wstring(kTestPolicyFileName);
    const std::wstring overlong = std::wstring(kTestPolicyClassIdText) + std::wstring(200, L' ');
    const std::wstring unbraced =
        std::wstring(kTestPolicyClassIdText).substr(1, std::wcslen(kTestPolicyClassIdText) - 2);
    enum Registration {
        None,
        Provider,   // the test provider under its own class id
        MissingDll, // the test provider's class id, pointing at no file
        WrongClass, // the other class id, served by a DLL that does not know it
    };
    const struct {
        const char* name;
        std::wstring value;
        DWORD type;
        Registration registration;
        bool expected;
    } cases[] = {
        {"registered provider", kTestPolicyClassIdText, REG_SZ, Provider, true},
        {"lower-case class id", L"{d04fdfae-3712-4d65-a607-64f60c9f900c}", REG_SZ, Provider, true},
        {"not a class id", L"policy", REG_SZ, Provider, false},
        {"empty", L"", REG_SZ, Provider, false},
        {"without braces", unbraced, REG_SZ, Provider, false},
        {"trailing text", std::wstring(kTestPolicyClassIdText) + L"x", REG_SZ, Provider, false},
        {"over-long", overlong, REG_SZ, Provider, false},
        {"bad hex digit", L"{D04FDFAE-3712-4D65-A607-64F60C9F900G}", REG_SZ, Provider, false},
        {"ProgID of the provider", kProgId, REG_SZ, Provider, false},
        {"expandable string", kTestPolicyClassIdText, REG_EXPAND_SZ, Provider, false},
        {"multi-string", kTestPolicyClassIdText, REG_MULTI_SZ, Provider, false},
        {"class not registered", kUnregisteredClassIdText, REG_SZ, None, false},
        {"DLL missing", kTestPolicyClassIdText, REG_SZ, MissingDll, false},
        {"DLL without the class", kUnregisteredClassIdText, REG_SZ, WrongClass, false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        CleanRegistry();
        // A ProgID that leads to a working class: only a class id may name the provider.
        const std::wstring progIdKey = std::wstring(kProgId) + L"\\CLSID";
        ASSERT_TRUE(testreg::SetString(HKEY_CLASSES_ROOT, progIdKey.c_str(), nullptr, kTestPolicyClassIdText));
        switch (c.registration)
        {
        case None:
            break;
        case Provider:
            RegisterTestProvider();
            break;
        case MissingDll:
            RegisterClass(kTestPolicyClassIdText, missingDll);
            break;
        case WrongClass:
            RegisterClass(kUnregisteredClassIdText, BesideTests(kTestPolicyFileName));
            break;
        }
        NameProvider(c.value, c.type);
        EXPECT_EQ(GetAdvertisingPolicy().HasProvider(), c.expected);
    }
}

TEST_F(AdvertisingPolicyTest, AProviderAnswersEveryOperation)
{
    RegisterTestProvider();
    NameProvider(kTestPolicyClassIdText);
    Answer(L"Identifier0", L"X1");
    Answer(L"Identifier1", L"A&B C"); // passed on unchanged
    Answer(L"ExitOfferAllowed", 1);
    Answer(L"PartnerId", 4711);
    Answer(L"ProductName", L"Vexo Pro");
    Answer(L"ProductFamily", static_cast<DWORD>(-7));
    Answer(L"Value116", 1);
    Answer(L"Value95", 0);
    Answer(L"PrefersTrayOffer", 1);
    Answer(L"OffersAllowed", 5);

    const AdvertisingPolicy policy = GetAdvertisingPolicy();
    ASSERT_TRUE(policy.HasProvider());
    EXPECT_EQ(policy.GetIdentifier(0).value_or(L"(none)"), L"X1");
    EXPECT_EQ(policy.GetIdentifier(1).value_or(L"(none)"), L"A&B C");
    EXPECT_FALSE(policy.GetIdentifier(2).has_value());
    EXPECT_FALSE(policy.GetIdentifier(-1).has_value());
    EXPECT_TRUE(policy.ExitOfferAllowed());
    EXPECT_EQ(policy.GetPartnerId(), 4711);
    EXPECT_EQ(Recorded(L"PartnerIdReserved").value_or(99), 0u);
    EXPECT_EQ(policy.GetProductName(), L"Vexo Pro");
    EXPECT_EQ(policy.GetProductFamily().value_or(0), -7);
    EXPECT_EQ(policy.GetValue(kPolicyValueOfferBits, kPolicyOfferBitsDefault).value_or(-1), 1);
    EXPECT_EQ(policy.GetValue(kPolicyValueTrayStop, kPolicyTrayStopDefault).value_or(-1), 0);
    EXPECT_TRUE(policy.PrefersTrayOffer());
    EXPECT_EQ(policy.OffersAllowed(), 5);

    Answer(L"ExitOfferAllowed", 0);
    Answer(L"PrefersTrayOffer", 0);
    Answer(L"OffersAllowed", 0);
    EXPECT_FALSE(policy.ExitOfferAllowed());
    EXPECT_FALSE(policy.PrefersTrayOffer());
    EXPECT_EQ(policy.OffersAllowed(), 0);
}

TEST_F(AdvertisingPolicyTest, AProviderWithoutValuesGivesTheDefaults)
{
    RegisterTestProvider();
    NameProvider(kTestPolicyClassIdText);

    const AdvertisingPolicy policy = GetAdvertisingPolicy();
    ASSERT_TRUE(policy.HasProvider());
    // No value for id 116: the exit offer is allowed, the tray offer not.
    const auto bits = policy.GetValue(kPolicyValueOfferBits, kPolicyOfferBitsDefault);
    ASSERT_TRUE(bits.has_value());
    EXPECT_EQ(*bits, 2);
    EXPECT_EQ(Recorded(L"LastValueDefault").value_or(0), 2u);
    EXPECT_EQ(*bits & kPolicyOfferBitTray, 0);
    EXPECT_NE(*bits & kPolicyOfferBitExit, 0);
    // No value for id 95: the stop value, which ends a running tray offer.
    EXPECT_EQ(policy.GetValue(kPolicyValueTrayStop, kPolicyTrayStopDefault).value_or(-1), kPolicyTrayStop);
    // Every other operation fails in the provider and falls back.
    EXPECT_FALSE(policy.GetIdentifier(0).has_value());
    EXPECT_FALSE(policy.ExitOfferAllowed());
    EXPECT_EQ(policy.GetPartnerId(), 0);
    EXPECT_EQ(policy.GetProductName(), L"");
    EXPECT_FALSE(policy.GetProductFamily().has_value());
    EXPECT_FALSE(policy.PrefersTrayOffer());
    EXPECT_EQ(policy.OffersAllowed(), 0);
}

TEST_F(AdvertisingPolicyTest, UntrustedTextsAreBounded)
{
    RegisterTestProvider();
    NameProvider(kTestPolicyClassIdText);
    const std::wstring longest(kMaxPolicyTextLength, L'n');
    const std::wstring overlong(100000, L'n');
    const struct {
        const char* name;
        bool isNull; // S_OK with a null string
        std::wstring answer;
        std::wstring name_expected;
        bool identifier_present;
    } cases[] = {
        {"null string", true, L"", L"", false},
        {"over-long", false, overlong, L"", false},
        {"longest kept", false, longest, longest, true},
        {"null inside", false, std::wstring(L"Vexo\0Pro", 8), L"Vexo", true},
        {"empty", false, L"", L"", true},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        if (c.isNull)
        {
            Answer(L"ProductName", 0u);
            Answer(L"Identifier0", 0u);
        }
        else
        {
            ASSERT_TRUE(testreg::SetRaw(HKEY_CURRENT_USER, kTestPolicyKeyPath, L"ProductName", REG_SZ, c.answer.data(),
                                        static_cast<DWORD>(c.answer.size() * sizeof(wchar_t))));
            Answer(L"Identifier0", c.answer);
        }
        const AdvertisingPolicy policy = GetAdvertisingPolicy();
        ASSERT_TRUE(policy.HasProvider());
        EXPECT_EQ(policy.GetProductName(), c.name_expected);
        EXPECT_EQ(policy.GetIdentifier(0).has_value(), c.identifier_present);
    }
}

TEST_F(AdvertisingPolicyTest, AnEndlessProviderStopsAtTheIdentifierBound)
{
    RegisterTestProvider();
    NameProvider(kTestPolicyClassIdText);
    for (long index = 0; index < kMaxPolicyIdentifiers + 5; ++index)
        Answer(L"Identifier" + std::to_wstring(index), L"S" + std::to_wstring(index));
    const AdvertisingPolicy policy = GetAdvertisingPolicy();
    EXPECT_EQ(policy.GetIdentifier(kMaxPolicyIdentifiers - 1).value_or(L""),
              L"S" + std::to_wstring(kMaxPolicyIdentifiers - 1));
    EXPECT_FALSE(policy.GetIdentifier(kMaxPolicyIdentifiers).has_value());
}

TEST_F(AdvertisingPolicyTest, EachDecisionAsksAFreshProvider)
{
    RegisterTestProvider();
    NameProvider(kTestPolicyClassIdText);
    Answer(L"Value95", 0);
    LONG created = 0;
    {
        const AdvertisingPolicy policy = GetAdvertisingPolicy();
        EXPECT_EQ(policy.GetValue(kPolicyValueTrayStop, kPolicyTrayStopDefault).value_or(-1), 0);
        EXPECT_EQ(ProviderCount(kTestPolicyLiveObjectsExport), 1);
        created = ProviderCount(kTestPolicyCreatedObjectsExport);
    }
    // Released with the decision.
    EXPECT_EQ(ProviderCount(kTestPolicyLiveObjectsExport), 0);

    Answer(L"Value95", kPolicyTrayStop);
    EXPECT_EQ(GetAdvertisingPolicy().GetValue(kPolicyValueTrayStop, 0).value_or(-1), kPolicyTrayStop);
    EXPECT_EQ(ProviderCount(kTestPolicyCreatedObjectsExport), created + 1);
    EXPECT_EQ(ProviderCount(kTestPolicyLiveObjectsExport), 0);

    // The host takes its provider away: the next decision has none.
    testreg::DeleteValue(HKEY_LOCAL_MACHINE, kPolicyProviderKeyPath, kPolicyProviderValueName);
    EXPECT_FALSE(GetAdvertisingPolicy().HasProvider());
}

TEST_F(AdvertisingPolicyTest, MovingAPolicyKeepsOneReference)
{
    RegisterTestProvider();
    NameProvider(kTestPolicyClassIdText);
    AdvertisingPolicy first = GetAdvertisingPolicy();
    AdvertisingPolicy second = std::move(first);
    EXPECT_FALSE(first.HasProvider());
    EXPECT_TRUE(second.HasProvider());
    second = GetAdvertisingPolicy();
    EXPECT_EQ(ProviderCount(kTestPolicyLiveObjectsExport), 1);
    second = AdvertisingPolicy();
    EXPECT_EQ(ProviderCount(kTestPolicyLiveObjectsExport), 0);
}

TEST_F(AdvertisingPolicyTest, AProviderAnswersOnAnotherThread)
{
    RegisterTestProvider();
    NameProvider(kTestPolicyClassIdText);
    Answer(L"Value95", 7);
    std::int32_t answer = -1;
    std::thread worker([&answer] {
        if (FAILED(::CoInitializeEx(nullptr, COINIT_MULTITHREADED)))
            return;
        answer = GetAdvertisingPolicy().GetValue(kPolicyValueTrayStop, kPolicyTrayStopDefault).value_or(-2);
        ::CoUninitialize();
    });
    worker.join();
    EXPECT_EQ(answer, 7);
}

TEST_F(AdvertisingPolicyTest, AHostMayRegisterItsOwnClassObject)
{
    // The host serves the class from its process; nothing about it is in the registry.
    const HMODULE provider = ::LoadLibraryW(BesideTests(kTestPolicyFileName).c_str());
    ASSERT_NE(provider, nullptr);
    using GetClassObject = HRESULT(WINAPI*)(REFCLSID, REFIID, void**);
    const auto getClassObject =
        reinterpret_cast<GetClassObject>(reinterpret_cast<void*>(::GetProcAddress(provider, "DllGetClassObject")));
    ASSERT_NE(getClassObject, nullptr);
    IUnknown* factory = nullptr;
    ASSERT_EQ(getClassObject(kTestPolicyClassId, IID_IClassFactory, reinterpret_cast<void**>(&factory)), S_OK);
    DWORD cookie = 0;
    ASSERT_EQ(::CoRegisterClassObject(kUnregisteredClassId, factory, CLSCTX_INPROC_SERVER, REGCLS_MULTIPLEUSE, &cookie),
              S_OK);
    NameProvider(kUnregisteredClassIdText);
    Answer(L"PartnerId", 12);

    EXPECT_EQ(GetAdvertisingPolicy().GetPartnerId(), 12);

    ::CoRevokeClassObject(cookie);
    factory->Release();
    EXPECT_FALSE(GetAdvertisingPolicy().HasProvider());
    ::FreeLibrary(provider);
}
