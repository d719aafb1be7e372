// The web-link class as hosts meet it: created by class id from the registered module, its URLs,
// the partner id from the host's policy provider, the server setting and the opening of pages.

#include "advertising/AdvertisingPolicyWin.h"
#include "advertising/OpenUrlWin.h"
#include "advertising/WebLinkUrl.h"
#include "advertising/WebLinkUrlWin.h"

#include "policy_provider/TestPolicyProvider.h"
#include "support/LaunchRecords.h"
#include "support/LoadedModule.h"
#include "support/TestPolicySetup.h"
#include "support/TestRegistry.h"

#include "brenthax.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {
const wchar_t kPageClass[] = L"BrenthaxTests.Page";
const std::wstring kDefaultBase = std::wstring(L"http://") + kDefaultWebLinkHost + L"/link.php?";

std::wstring ProviderClassKey()
{
    return std::wstring(L"CLSID\\") + kTestPolicyClassIdText;
}

void CleanRegistry()
{
    testreg::DeleteTree(HKEY_CURRENT_USER, L"Software\\BrenthaxTests");
    testreg::DeleteValue(HKEY_LOCAL_MACHINE, kPolicyProviderKeyPath, kPolicyProviderValueName);
    testreg::DeleteValue(HKEY_LOCAL_MACHINE, kWebLinkServerKeyPath, kWebLinkServerValueName);
    testreg::DeleteTree(HKEY_CLASSES_ROOT, ProviderClassKey().c_str());
}

// The host's policy provider: the test provider DLL, answering from the test key.
void InstallTestPolicyProvider()
{
    testpolicy::UseTestProvider();
}

class WebLinkTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        CleanRegistry();
        ASSERT_EQ(::CoCreateInstance(CLSID_WebLink, nullptr, CLSCTX_INPROC_SERVER, IID_IWebLink2, link.put_void()),
                  S_OK);
    }
    void TearDown() override
    {
        link.reset();
        CleanRegistry();
    }

    // The URL as a host reads it; "(null)" for a null BSTR.
    std::wstring Url() const
    {
        BSTR url = nullptr;
        EXPECT_EQ(link->GetURL(&url), S_OK);
        const std::wstring text = url != nullptr ? std::wstring(url, ::SysStringLen(url)) : L"(null)";
        ::SysFreeString(url);
        return text;
    }

    void SetLink(long topic, const wchar_t* language) const
    {
        Bstr code(language);
        ASSERT_EQ(link->SetLink(topic, code.get()), S_OK);
    }

    void AddParameter(const wchar_t* name, const wchar_t* value) const
    {
        Bstr n(name);
        Bstr v(value);
        ASSERT_EQ(link->AddParameter(n.get(), v.get()), S_OK);
    }

    ComApartment apartment;
    ComRef<IWebLink2> link;
};
} // namespace

TEST_F(WebLinkTest, NewLinkHasIdZeroAndNoUrl)
{
    long id = -1;
    EXPECT_EQ(link->GetLinkId(&id), S_OK);
    EXPECT_EQ(id, 0);
    EXPECT_EQ(Url(), L"(null)");
    EXPECT_EQ(link->GetLinkId(nullptr), E_POINTER);
    EXPECT_EQ(link->GetURL(nullptr), E_POINTER);
}

TEST_F(WebLinkTest, SetLinkMakesTheTopicsUrlAndKeepsItsId)
{
    const struct {
        long topic;
        const wchar_t* language;
        std::wstring query;
    } cases[] = {
        {12, L"DEU", L"zone=UE&language=DEU&topic_id=7012&oem_id=0"},
        {0, L"deu", L"zone=UE&language=deu&topic_id=7000&oem_id=0"},
        {-1, L"ENG", L"zone=UE&language=ENG&topic_id=6999&oem_id=0"},
        {60, L"", L"zone=UE&language=&topic_id=7060&oem_id=0"},
        {61, nullptr, L"zone=UE&language=&topic_id=7061&oem_id=0"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.topic);
        SetLink(c.topic, c.language);
        EXPECT_EQ(Url(), kDefaultBase + c.query);
        long id = 0;
        EXPECT_EQ(link->GetLinkId(&id), S_OK);
        EXPECT_EQ(id, c.topic);
    }
    // A BSTR's text ends at its first null, as the URL reads it.
    BSTR split = ::SysAllocStringLen(L"DEU\0x", 5);
    EXPECT_EQ(link->SetLink(1, split), S_OK);
    ::SysFreeString(split);
    EXPECT_EQ(Url(), kDefaultBase + L"zone=UE&language=DEU&topic_id=7001&oem_id=0");
}

TEST_F(WebLinkTest, AddedParametersFollowTheUrlUntilTheNextSetLink)
{
    AddParameter(L"pre", L"0");
    EXPECT_EQ(Url(), L"&pre=0");

    SetLink(12, L"DEU");
    const std::wstring url = Url();
    AddParameter(L"a", L"1");
    AddParameter(L"b", L"2");
    AddParameter(nullptr, L"x y&z");
    EXPECT_EQ(Url(), url + L"&a=1&b=2&=x y&z");
    EXPECT_EQ(Url(), url + L"&a=1&b=2&=x y&z");

    SetLink(12, L"DEU");
    EXPECT_EQ(Url(), url);
}

TEST_F(WebLinkTest, PartnerIdComesFromTheHostsPolicyProvider)
{
    InstallTestPolicyProvider();
    const struct {
        const char* name;
        std::optional<DWORD> partnerId;
        const wchar_t* oemId;
    } cases[] = {
        {"partner 0x1234", 0x1234u, L"18"},
        {"negative partner", static_cast<DWORD>(-4096), L"-16"},
        {"below one step", 0xFFu, L"0"},
        {"provider without an answer", std::nullopt, L"0"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        testreg::DeleteTree(HKEY_CURRENT_USER, kTestPolicyKeyPath);
        if (c.partnerId)
        {
            ASSERT_TRUE(testreg::SetDword(HKEY_CURRENT_USER, kTestPolicyKeyPath, L"PartnerId", *c.partnerId));
        }
        ASSERT_TRUE(testreg::SetDword(HKEY_CURRENT_USER, kTestPolicyKeyPath, L"PartnerIdReserved", 99));
        SetLink(12, L"DEU");
        EXPECT_EQ(Url(), kDefaultBase + L"zone=UE&language=DEU&topic_id=7012&oem_id=" + c.oemId);
        DWORD reserved = 99;
        DWORD size = sizeof reserved;
        EXPECT_EQ(::RegGetValueW(HKEY_CURRENT_USER, kTestPolicyKeyPath, L"PartnerIdReserved", RRF_RT_REG_DWORD, nullptr,
                                 &reserved, &size),
                  ERROR_SUCCESS);
        EXPECT_EQ(reserved, 0u);
    }
}

TEST_F(WebLinkTest, ServerHostIsAMachineSetting)
{
    const struct {
        std::wstring setting;
        std::wstring base;
    } cases[] = {
        {L"links.test.example:8080", L"http://links.test.example:8080/link.php?"},
        {L"evil.example/x?", kDefaultBase},
        {L"", kDefaultBase},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::PrintToString(c.setting));
        ASSERT_TRUE(testreg::SetString(HKEY_LOCAL_MACHINE, kWebLinkServerKeyPath, kWebLinkServerValueName, c.setting));
        SetLink(5, L"ENG");
        EXPECT_EQ(Url(), c.base + L"zone=UE&language=ENG&topic_id=7005&oem_id=0");
    }
}

TEST_F(WebLinkTest, OpenStartsTheBrowserWithTheUrlAsSetLinkLeftIt)
{
    launch::ScopedClassKeys classes({L".htm", kPageClass});
    launch::Stub browser(kStubBrowserFileName);
    ASSERT_TRUE(launch::SetClassDefault(L".htm", kPageClass));
    ASSERT_TRUE(launch::SetClassDefault(std::wstring(kPageClass) + L"\\shell\\open\\command",
                                        L"\"" + browser.Path() + L"\" \"%1\""));

    EXPECT_EQ(link->Open(), S_OK);
    EXPECT_FALSE(browser.Wait(1500).has_value());

    SetLink(12, L"DEU");
    const std::wstring url = Url();
    AddParameter(L"a", L"1");
    EXPECT_EQ(link->Open(), S_OK);
    const auto started = browser.Wait();
    ASSERT_TRUE(started.has_value());
    EXPECT_EQ(started->show, L"show=5");
    EXPECT_EQ(started->commandLine, L"\"" + browser.Path() + L"\"  \"" + url + L"\"");
}

TEST_F(WebLinkTest, OpenWebLinkOpensTheTopicsPageInTheBrowser)
{
    launch::ScopedClassKeys classes({L".htm", kPageClass});
    launch::Stub browser(kStubBrowserFileName);
    ASSERT_TRUE(launch::SetClassDefault(L".htm", kPageClass));

    // Without an open command nothing starts.
    EXPECT_FALSE(OpenWebLink(12, L"DEU"));
    EXPECT_FALSE(browser.Wait(1500).has_value());

    ASSERT_TRUE(launch::SetClassDefault(std::wstring(kPageClass) + L"\\shell\\open\\command",
                                        L"\"" + browser.Path() + L"\" %1"));
    // A thread without COM cannot have the web-link object: no URL, and nothing is opened.
    std::thread([] {
        EXPECT_EQ(GetWebLinkURLForTopic(12, L"DEU"), L"");
        EXPECT_FALSE(OpenWebLink(12, L"DEU"));
    }).join();
    EXPECT_FALSE(browser.Wait(1500).has_value());

    EXPECT_EQ(GetWebLinkURLForTopic(12, L"DEU"), kDefaultBase + L"zone=UE&language=DEU&topic_id=7012&oem_id=0");
    EXPECT_TRUE(OpenWebLink(12, L"DEU"));
    const auto started = browser.Wait();
    ASSERT_TRUE(started.has_value());
    EXPECT_EQ(
        launch::Arguments(started->commandLine),
        (std::vector<std::wstring>{browser.Path(), kDefaultBase + L"zone=UE&language=DEU&topic_id=7012&oem_id=0"}));
}

TEST_F(WebLinkTest, ParametersAddedFromManyThreadsAreAllKept)
{
    constexpr int kThreads = 4;
    constexpr int kEach = 200;
    SetLink(12, L"DEU");
    const std::wstring url = Url();
    IWebLink2* shared = link.get();
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
    {
        threads.emplace_back([shared] {
            ComApartment free(COINIT_MULTITHREADED);
            Bstr name(L"t");
            Bstr value(L"1");
            for (int i = 0; i < kEach; ++i)
            {
                EXPECT_EQ(shared->AddParameter(name.get(), value.get()), S_OK);
                BSTR read = nullptr;
                EXPECT_EQ(shared->GetURL(&read), S_OK);
                ::SysFreeString(read);
            }
        });
    }
    for (auto& thread : threads)
        thread.join();
    std::wstring expected = url;
    for (int i = 0; i < kThreads * kEach; ++i)
        expected += L"&t=1";
    EXPECT_EQ(Url(), expected);
}

// Run once per locale by CTest, which names the system language it set in BRENTHAX_EXPECT_LANGID.
TEST_F(WebLinkTest, ZoneFollowsTheSystemDefaultLanguage)
{
    const struct {
        LANGID langId;
        const wchar_t* zone;
    } zones[] = {
        {0x0409, L"UE"},
        {0x0809, L"ROTW"},
        {0x0411, L"JP"},
        {0x040F, L""},
    };
    const char* expected = std::getenv("BRENTHAX_EXPECT_LANGID");
    ASSERT_NE(expected, nullptr) << "CTest sets the locale and names its language";
    const LANGID system = ::GetSystemDefaultLangID();
    ASSERT_EQ(system, static_cast<LANGID>(std::strtoul(expected, nullptr, 16)));
    const wchar_t* zone = nullptr;
    for (const auto& row : zones)
    {
        if (row.langId == system)
            zone = row.zone;
    }
    ASSERT_NE(zone, nullptr) << "no expected zone for language " << system;
    // The requested language does not move the zone.
    for (const wchar_t* language : {L"JPN", L"ENU", L"DEU"})
    {
        SetLink(12, language);
        EXPECT_EQ(Url(), kDefaultBase + L"zone=" + zone + L"&language=" + language + L"&topic_id=7012&oem_id=0");
    }
}
