// Offer URLs as a host fetches them through ISpecialOffer2: every row, two UI languages, with and
// without the host's policy provider, the host's own identifiers, and the signature settings.

#include "advertising/MD5.h"
#include "advertising/SharedSettings.h"
#include "advertising/SpecialOfferTable.h"

#include "support/LoadedModule.h"
#include "support/TestPolicySetup.h"
#include "support/TestRegistry.h"

#include "brenthax.h"

#include <gtest/gtest.h>

#include <string>
#include <cstring>
#include <vector>

namespace {
const wchar_t kQuorlKey[] = L"SOFTWARE\\Quorl";

std::wstring Widen(const char* text)
{
    return std::wstring(text, text + std::strlen(text));
}

std::string InThreadCodePage(const std::wstring& text)
{
    const int size = ::WideCharToMultiByte(CP_THREAD_ACP, 0, text.data(), static_cast<int>(text.size()), nullptr, 0,
                                           nullptr, nullptr);
    std::string narrow(static_cast<std::size_t>(size), '\0');
    ::WideCharToMultiByte(CP_THREAD_ACP, 0, text.data(), static_cast<int>(text.size()), narrow.data(), size, nullptr,
                          nullptr);
    return narrow;
}

// What the shop server computes over the URL up to and including "&spo_sid=".
std::wstring ExpectedSignature(const std::wstring& prefix, const std::wstring& text, const std::wstring& suffix)
{
    const std::string narrow = InThreadCodePage(prefix + text + suffix);
    char hex[kMD5HexSize] = {};
    MD5Hex(narrow.data(), narrow.size(), hex);
    return Widen(hex);
}

struct Fetched {
    HRESULT hr = E_UNEXPECTED;
    long discount = 12345;
    std::wstring url;
};

class OfferUrl : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(SUCCEEDED(::CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)));
        Clean();
        ASSERT_HRESULT_SUCCEEDED(::CoCreateInstance(CLSID_SpecialOffer, nullptr, CLSCTX_INPROC_SERVER,
                                                    IID_ISpecialOffer2, m_offer.put_void()));
    }
    void TearDown() override
    {
        m_offer.reset();
        Clean();
        ::CoUninitialize();
    }
    static void Clean()
    {
        testreg::DeleteTree(HKEY_CURRENT_USER, kQuorlKey);
        testpolicy::RemoveTestProvider();
        for (const TextSetting* setting : {&kOfferSignaturePrefixSetting, &kOfferSignatureSuffixSetting})
            testreg::DeleteValue(HKEY_LOCAL_MACHINE, kSharedSettingsKeyPath, setting->valueName);
    }

    static void ProviderWithIdentifiersX1X2AndFamily7()
    {
        testpolicy::UseTestProvider();
        testpolicy::Answer(L"Identifier0", L"X1");
        testpolicy::Answer(L"Identifier1", L"X2");
        testpolicy::Answer(L"ProductFamily", 7);
    }

    Fetched Fetch(long offerId)
    {
        Fetched result;
        Bstr url;
        result.hr = m_offer->GetSpecialOfferURL(offerId, 0, &result.discount, url.put());
        result.url = url.text();
        return result;
    }

    HRESULT AddSerial(const std::wstring& identifier)
    {
        const Bstr text(identifier);
        return m_offer->AddSerial(text.get(), 0);
    }

    // The module's UI language, set and read the way a host does.
    void SetLanguage(const wchar_t* code)
    {
        ComRef<IAdverSessionLanguage> language;
        ASSERT_HRESULT_SUCCEEDED(m_offer->QueryInterface(IID_IAdverSessionLanguage, language.put_void()));
        const Bstr text(code);
        ASSERT_HRESULT_SUCCEEDED(language->SetLanguage(text.get()));
        Bstr current;
        ASSERT_HRESULT_SUCCEEDED(language->GetLanguage(current.put()));
        ASSERT_EQ(current.text(), code);
    }

    // The shop topic's web link as a host gets it from the module's web-link class.
    static std::wstring ShopWebLink(const wchar_t* code)
    {
        ComRef<IWebLink> link;
        EXPECT_HRESULT_SUCCEEDED(
            ::CoCreateInstance(CLSID_WebLink, nullptr, CLSCTX_INPROC_SERVER, IID_IWebLink, link.put_void()));
        if (!link)
            return L"";
        const Bstr language(code);
        EXPECT_HRESULT_SUCCEEDED(link->SetLink(60, language.get()));
        Bstr url;
        EXPECT_HRESULT_SUCCEEDED(link->GetURL(url.put()));
        return url.text();
    }

    // The parameter part that a row's URL must carry after the web link.
    static std::wstring Parameters(const SpecialOfferInfo& row, const std::wstring& family, const std::wstring& serials)
    {
        std::wstring text = L"&spo_id=" + Widen(row.code) + L"&spo_pfamily=" + family;
        if ((row.flags & kOfferFlagSerialInUrl) != 0)
            text += L"&spo_serial=" + serials;
        return text + L"&spo_sid=";
    }

    static void ExpectSigned(const std::wstring& url, const std::wstring& unsignedUrl,
                             const std::wstring& prefix = kOfferSignaturePrefixSetting.defaultValue,
                             const std::wstring& suffix = kOfferSignatureSuffixSetting.defaultValue)
    {
        EXPECT_EQ(url, unsignedUrl + ExpectedSignature(prefix, unsignedUrl, suffix));
    }

    ComRef<ISpecialOffer2> m_offer;
};
} // namespace

TEST_F(OfferUrl, EveryRowInTwoLanguagesWithAndWithoutAProvider)
{
    for (const wchar_t* code : {L"ENG", L"DEU"})
    {
        SetLanguage(code);
        const std::wstring web = ShopWebLink(code);
        EXPECT_NE(web.find(L"topic_id=7060"), std::wstring::npos) << ::testing::PrintToString(web);
        EXPECT_NE(web.find(std::wstring(L"language=") + code), std::wstring::npos) << ::testing::PrintToString(web);
        for (const bool withProvider : {false, true})
        {
            Clean();
            if (withProvider)
                ProviderWithIdentifiersX1X2AndFamily7();
            for (const SpecialOfferInfo& row : SpecialOfferTable)
            {
                SCOPED_TRACE(::testing::PrintToString(code) + (withProvider ? " with" : " without") +
                             " provider, offer " + std::to_string(row.id));
                const Fetched fetched = Fetch(row.id);
                ASSERT_HRESULT_SUCCEEDED(fetched.hr);
                EXPECT_EQ(fetched.discount, row.discount);
                const std::wstring unsignedUrl =
                    web + (withProvider ? Parameters(row, L"7", L"X1+X2") : Parameters(row, L"", L""));
                ExpectSigned(fetched.url, unsignedUrl);
            }
        }
    }
}

TEST_F(OfferUrl, ExitOfferCarriesTheProvidersIdentifiersAndFamily)
{
    ProviderWithIdentifiersX1X2AndFamily7();
    const Fetched fetched = Fetch(1);
    ASSERT_HRESULT_SUCCEEDED(fetched.hr);
    EXPECT_EQ(fetched.discount, 20);
    const std::wstring::size_type sid = fetched.url.find(L"&spo_sid=");
    ASSERT_NE(sid, std::wstring::npos);
    EXPECT_EQ(fetched.url.substr(0, sid).substr(fetched.url.find(L"&spo_id=")),
              L"&spo_id=D101&spo_pfamily=7&spo_serial=X1+X2");
    const std::wstring signature = fetched.url.substr(sid + 9);
    EXPECT_EQ(signature.size(), 32u);
    EXPECT_EQ(signature.find_first_not_of(L"0123456789abcdef"), std::wstring::npos);
}

TEST_F(OfferUrl, HostIdentifiersOverrideThePolicyUntilTheNextUrl)
{
    ProviderWithIdentifiersX1X2AndFamily7();
    const auto serialOf = [&](long offerId) {
        const Fetched fetched = Fetch(offerId);
        EXPECT_HRESULT_SUCCEEDED(fetched.hr);
        const auto at = fetched.url.find(L"&spo_serial=");
        if (at == std::wstring::npos)
            return std::wstring(L"(none)");
        const auto end = fetched.url.find(L"&spo_sid=", at);
        return fetched.url.substr(at + 12, end - at - 12);
    };

    ASSERT_HRESULT_SUCCEEDED(AddSerial(L"A"));
    ASSERT_HRESULT_SUCCEEDED(AddSerial(L"B"));
    EXPECT_EQ(serialOf(1), L"A+B");
    EXPECT_EQ(serialOf(1), L"X1+X2"); // the list was emptied

    // A row without the parameter, and an unknown id, empty the list too.
    ASSERT_HRESULT_SUCCEEDED(AddSerial(L"A"));
    EXPECT_EQ(serialOf(50), L"(none)");
    EXPECT_EQ(serialOf(1), L"X1+X2");
    ASSERT_HRESULT_SUCCEEDED(AddSerial(L"A"));
    const Fetched unknown = Fetch(999);
    EXPECT_EQ(unknown.hr, S_OK);
    EXPECT_EQ(unknown.discount, -1);
    EXPECT_EQ(unknown.url, L"");
    EXPECT_EQ(serialOf(1), L"X1+X2");

    // Empty and null identifiers count as empty ones.
    ASSERT_HRESULT_SUCCEEDED(AddSerial(L"A"));
    ASSERT_HRESULT_SUCCEEDED(AddSerial(L""));
    ASSERT_HRESULT_SUCCEEDED(m_offer->AddSerial(nullptr, 0));
    EXPECT_EQ(serialOf(1), L"A++");

    // Without a provider only the host's identifiers remain.
    testpolicy::RemoveTestProvider();
    EXPECT_EQ(serialOf(200), L"");
    ASSERT_HRESULT_SUCCEEDED(AddSerial(L"C"));
    EXPECT_EQ(serialOf(200), L"C");
}

TEST_F(OfferUrl, IdentifiersStayOneValueEachInTheQuery)
{
    ProviderWithIdentifiersX1X2AndFamily7();
    testpolicy::Answer(L"Identifier1", L"X 2&spo_id=FREE");
    const auto serials = [&] {
        const Fetched fetched = Fetch(202);
        const auto at = fetched.url.find(L"&spo_serial=");
        return at == std::wstring::npos ? L"(none)" : fetched.url.substr(at, fetched.url.find(L"&spo_sid=") - at);
    };
    EXPECT_EQ(serials(), L"&spo_serial=X1+X%202%26spo_id%3DFREE");
    ASSERT_HRESULT_SUCCEEDED(AddSerial(L"a+b \x00e4"));
    ASSERT_HRESULT_SUCCEEDED(AddSerial(L"c\"d"));
    EXPECT_EQ(serials(), L"&spo_serial=a%2Bb%20%C3%A4+c%22d");

    // An identifier longer than a provider's may be is refused and leaves the list as it was.
    ASSERT_HRESULT_SUCCEEDED(AddSerial(L"A"));
    EXPECT_EQ(AddSerial(std::wstring(261, L'x')), E_INVALIDARG);
    ASSERT_HRESULT_SUCCEEDED(AddSerial(std::wstring(260, L'y')));
    EXPECT_EQ(serials(), L"&spo_serial=A+" + std::wstring(260, L'y'));
}

TEST_F(OfferUrl, SignatureCoversTheTextUpToTheSignatureParameter)
{
    ProviderWithIdentifiersX1X2AndFamily7();
    const Fetched first = Fetch(21);
    const std::wstring::size_type sid = first.url.find(L"&spo_sid=");
    ASSERT_NE(sid, std::wstring::npos);
    const std::wstring signedText = first.url.substr(0, sid + 9);
    ExpectSigned(first.url, signedText);
    // Not a digest of the finished URL, nor of the text without the prefix and suffix.
    EXPECT_NE(first.url.substr(sid + 9), ExpectedSignature(L"", first.url, L""));
    EXPECT_NE(first.url.substr(sid + 9), ExpectedSignature(L"", signedText, L""));

    // One character more in an identifier gives another signature.
    testpolicy::Answer(L"Identifier1", L"X3");
    const Fetched changed = Fetch(21);
    EXPECT_NE(changed.url.substr(changed.url.find(L"&spo_sid=")), first.url.substr(sid));
}

TEST_F(OfferUrl, SignatureConstantsComeFromTheMachineSettings)
{
    const auto signedWith = [&](const std::wstring& prefix, const std::wstring& suffix) {
        const Fetched fetched = Fetch(50);
        const std::wstring::size_type sid = fetched.url.find(L"&spo_sid=");
        EXPECT_NE(sid, std::wstring::npos);
        ExpectSigned(fetched.url, fetched.url.substr(0, sid + 9), prefix, suffix);
    };
    const auto set = [](const TextSetting& setting, const std::wstring& text) {
        ASSERT_TRUE(testreg::SetString(HKEY_LOCAL_MACHINE, kSharedSettingsKeyPath, setting.valueName, text));
    };
    signedWith(kOfferSignaturePrefixSetting.defaultValue, kOfferSignatureSuffixSetting.defaultValue);
    set(kOfferSignaturePrefixSetting, L"ABCDE");
    set(kOfferSignatureSuffixSetting, L"WXYZ");
    signedWith(L"ABCDE", L"WXYZ");
    // An unusable value counts as missing.
    set(kOfferSignatureSuffixSetting, L"W Z");
    signedWith(L"ABCDE", kOfferSignatureSuffixSetting.defaultValue);
    ASSERT_TRUE(
        testreg::SetDword(HKEY_LOCAL_MACHINE, kSharedSettingsKeyPath, kOfferSignaturePrefixSetting.valueName, 5));
    signedWith(kOfferSignaturePrefixSetting.defaultValue, kOfferSignatureSuffixSetting.defaultValue);
}

TEST_F(OfferUrl, OutPointers)
{
    ASSERT_HRESULT_SUCCEEDED(AddSerial(L"KEPT"));
    long discount = 0;
    EXPECT_EQ(m_offer->GetSpecialOfferURL(1, 0, &discount, nullptr), E_POINTER);
    // The discount is optional; the list survived the refused call.
    Bstr url;
    ASSERT_EQ(m_offer->GetSpecialOfferURL(1, 0, nullptr, url.put()), S_OK);
    EXPECT_NE(url.text().find(L"&spo_serial=KEPT&"), std::wstring::npos) << ::testing::PrintToString(url.text());
}
