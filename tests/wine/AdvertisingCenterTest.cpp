// The advertising center as hosts meet it, through COM after registration: web-link URLs by topic,
// the company texts in the UI language, failures and many threads at once.

#include "support/HostClassFactory.h"
#include "support/LoadedModule.h"
#include "support/TestRegistry.h"
#include "support/UserKeyFixture.h"
#include "policy_provider/TestPolicyProvider.h"
#include "support/TestPolicySetup.h"

#include "brenthax.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

namespace {
const std::wstring kDefaultBase = L"http://weblinks.quorl.example/link.php?";

// A BSTR's text; "(null)" for a null one.
std::wstring Text(BSTR text)
{
    return text != nullptr ? std::wstring(text, ::SysStringLen(text)) : L"(null)";
}

// The URL of a topic as the host's own web link gives it.
std::wstring WebLinkUrl(long topic, const wchar_t* language)
{
    ComRef<IWebLink> link;
    EXPECT_EQ(::CoCreateInstance(CLSID_WebLink, nullptr, CLSCTX_INPROC_SERVER, IID_IWebLink, link.put_void()), S_OK);
    if (!link)
        return L"(no web link)";
    Bstr code(language);
    EXPECT_EQ(link->SetLink(topic, code.get()), S_OK);
    BSTR url = nullptr;
    EXPECT_EQ(link->GetURL(&url), S_OK);
    const std::wstring text = Text(url);
    ::SysFreeString(url);
    return text;
}

HRESULT CenterUrl(IBrenthax* center, long topic, const wchar_t* language, std::wstring& text)
{
    Bstr code(language);
    BSTR url = nullptr;
    const HRESULT hr = center->GetWebLinkURL(topic, code.get(), &url);
    text = Text(url);
    ::SysFreeString(url);
    return hr;
}

HRESULT CompanyText(ICompanyData* data, long key, std::wstring& text)
{
    BSTR out = ::SysAllocString(L"stale");
    BSTR stale = out;
    const HRESULT hr = data->GetCompanyText(key, &out);
    text = Text(out);
    if (out != stale)
        ::SysFreeString(stale);
    ::SysFreeString(out);
    return hr;
}

class AdvertisingCenter : public testreg::UserKeyFixture {
protected:
    void SetUp() override
    {
        UserKeyFixture::SetUp();
        testpolicy::RemoveTestProvider();
        ASSERT_EQ(::CoCreateInstance(CLSID_Brenthax, nullptr, CLSCTX_INPROC_SERVER, IID_IBrenthax, center.put_void()),
                  S_OK);
        ASSERT_EQ(center->QueryInterface(IID_ICompanyData, data.put_void()), S_OK);
    }
    void TearDown() override
    {
        data.reset();
        center.reset();
        testpolicy::RemoveTestProvider();
        UserKeyFixture::TearDown();
    }

    ComApartment apartment;
    ComRef<IBrenthax> center;
    ComRef<ICompanyData> data;
};
} // namespace

TEST_F(AdvertisingCenter, WebLinkUrlIsTheUrlOfAWebLinkForTheSameTopic)
{
    const struct {
        long topic;
        const wchar_t* language;
    } cases[] = {{12, L"DEU"}, {0, L"ENG"}, {-3, L"fra"}, {60, L""}, {61, nullptr}, {0x7fffffff - 7000, L"JPN"}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.topic);
        std::wstring url;
        EXPECT_EQ(CenterUrl(center.get(), c.topic, c.language, url), S_OK);
        EXPECT_EQ(url, WebLinkUrl(c.topic, c.language));
    }
    std::wstring url;
    EXPECT_EQ(CenterUrl(center.get(), 12, L"DEU", url), S_OK);
    EXPECT_EQ(url, kDefaultBase + L"zone=UE&language=DEU&topic_id=7012&oem_id=0");
}

TEST_F(AdvertisingCenter, WebLinkUrlCarriesThePartnerIdOfTheHostsPolicy)
{
    testpolicy::UseTestProvider();
    testpolicy::Answer(L"PartnerId", 0x1234);
    std::wstring url;
    EXPECT_EQ(CenterUrl(center.get(), 12, L"DEU", url), S_OK);
    EXPECT_EQ(url, kDefaultBase + L"zone=UE&language=DEU&topic_id=7012&oem_id=18");
}

TEST_F(AdvertisingCenter, WebLinkUrlFailsWhenNoWebLinkCanBeMade)
{
    hostcom::CFailingClassFactory factory(E_OUTOFMEMORY);
    DWORD cookie = 0;
    ASSERT_EQ(::CoRegisterClassObject(CLSID_WebLink, &factory, CLSCTX_INPROC_SERVER, REGCLS_MULTIPLEUSE, &cookie),
              S_OK);
    BSTR url = ::SysAllocString(L"stale");
    BSTR stale = url;
    Bstr code(L"DEU");
    EXPECT_EQ(center->GetWebLinkURL(12, code.get(), &url), E_FAIL);
    EXPECT_EQ(url, nullptr) << "the caller's old value was left to be freed twice";
    ::SysFreeString(stale);
    ::CoRevokeClassObject(cookie);

    std::wstring after;
    EXPECT_EQ(CenterUrl(center.get(), 12, L"DEU", after), S_OK);
    EXPECT_EQ(after, kDefaultBase + L"zone=UE&language=DEU&topic_id=7012&oem_id=0");
}

TEST_F(AdvertisingCenter, NullOutPointersAreRefused)
{
    Bstr code(L"DEU");
    EXPECT_EQ(center->GetWebLinkURL(12, code.get(), nullptr), E_POINTER);
    EXPECT_EQ(data->GetCompanyText(1, nullptr), E_POINTER);
    EXPECT_EQ(data->GetCompanyText(3, nullptr), E_POINTER);
}

TEST_F(AdvertisingCenter, ManyThreadsAskTheOneCenterAtOnce)
{
    constexpr int kThreads = 16;
    constexpr int kRounds = 20;
    std::wstring notice;
    ASSERT_EQ(CompanyText(data.get(), 1, notice), S_OK);
    std::vector<std::wstring> expected;
    for (int t = 0; t < kThreads; ++t)
        expected.push_back(WebLinkUrl(100 + t, L"DEU"));

    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
    {
        threads.emplace_back([&, t] {
            ComApartment free(COINIT_MULTITHREADED);
            ComRef<IBrenthax> own;
            ComRef<ICompanyData> texts;
            ASSERT_EQ(::CoCreateInstance(CLSID_Brenthax, nullptr, CLSCTX_INPROC_SERVER, IID_IBrenthax, own.put_void()),
                      S_OK);
            ASSERT_EQ(own->QueryInterface(IID_ICompanyData, texts.put_void()), S_OK);
            for (int i = 0; i < kRounds; ++i)
            {
                std::wstring url;
                EXPECT_EQ(CenterUrl(own.get(), 100 + t, L"DEU", url), S_OK);
                EXPECT_EQ(url, expected[t]);
                std::wstring text;
                EXPECT_EQ(CompanyText(texts.get(), 1, text), S_OK);
                EXPECT_EQ(text, notice);
            }
        });
    }
    for (auto& thread : threads)
        thread.join();
}

// Last in this file: it sets the module's language for the rest of the process.
TEST_F(AdvertisingCenter, CompanyTextsInTheUiLanguageWithTheYear)
{
    struct Row {
        long key;
        const wchar_t* english;
        const wchar_t* german;
    };
    const Row known[] = {
        {1, L"Copyright (C) 1998-2007 Quorl and its licensors. All rights reserved.",
         L"Copyright (C) 1998-2007 Quorl und ihre Lizenzgeber. Alle Rechte vorbehalten."},
        {2, L"Copyright (C) 1998-2007 Quorl and its licensors.\nAll rights reserved.",
         L"Copyright (C) 1998-2007 Quorl und ihre Lizenzgeber.\nAlle Rechte vorbehalten."},
        {10, L"Quorl Ltd, 17 Fenmoor Road\nAshcombe AC3 9ZT, United Kingdom",
         L"Quorl Ltd, 17 Fenmoor Road\nAshcombe AC3 9ZT, Vereinigtes K\u00f6nigreich"},
    };
    // Each known key in the language of the column, and every unknown key without a text.
    const auto expectTexts = [&](const wchar_t* (*column)(const Row&)) {
        for (const Row& row : known)
        {
            SCOPED_TRACE(row.key);
            std::wstring text;
            EXPECT_EQ(CompanyText(data.get(), row.key, text), S_OK);
            EXPECT_EQ(text, column(row));
        }
        for (const long key : {-1L, 0L, 3L, 11L, -2147483647L - 1, 2147483647L})
        {
            SCOPED_TRACE(key);
            std::wstring text;
            EXPECT_EQ(CompanyText(data.get(), key, text), S_FALSE);
            EXPECT_EQ(text, L"(null)");
        }
    };
    expectTexts([](const Row& row) { return row.english; });

    ComRef<IAdverSessionLanguage> language;
    ASSERT_EQ(::CoCreateInstance(CLSID_AdvertisingSession, nullptr, CLSCTX_INPROC_SERVER, IID_IAdverSessionLanguage,
                                 language.put_void()),
              S_OK);
    ASSERT_EQ(language->SetLanguage(Bstr(L"DEU")), S_OK);
    expectTexts([](const Row& row) { return row.german; });
}
