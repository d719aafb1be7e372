// The module UI language as a host meets it: IAdverSessionLanguage on the advertising-session and
// special-offer objects of the real DLL, the registry, the process environment and the trace file.
// Each test runs in a process of its own (the module stays loaded once loaded), so each starts
// with no language chosen.

#include "support/LoadedModule.h"
#include "support/TestRegistry.h"
#include "support/TraceFile.h"

#include "brenthax.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const wchar_t* const kVariable = L"VexoAdverLangCode";
const char* const kRetrieve =
    "Retrieve the wished language list for this application from VexoNLS and try all the languages";

std::wstring Variable()
{
    wchar_t value[64] = {};
    const DWORD length = ::GetEnvironmentVariableW(kVariable, value, 64);
    return length == 0 || length >= 64 ? L"(unset)" : value;
}

class ModuleLanguageCom : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(::GetModuleHandleW(L"Brenthax2.dll"), nullptr) << "the module of an earlier test stayed loaded";
        testreg::DeleteTree(HKEY_CURRENT_USER, L"SOFTWARE\\Quorl");
        ::SetEnvironmentVariableW(kVariable, nullptr);
        m_createdFolder = tracefile::StartWithFolder();
        m_module = std::make_unique<LoadedModule>();
        ASSERT_NE(m_module->getClassObject, nullptr) << "Brenthax2.dll did not load";
        ASSERT_EQ(Create(CLSID_SpecialOffer, m_offer), S_OK);
        ASSERT_EQ(Create(CLSID_AdvertisingSession, m_session), S_OK);
    }
    void TearDown() override
    {
        m_offer.reset();
        m_session.reset();
        m_module.reset();
        tracefile::Finish(m_createdFolder);
        testreg::DeleteTree(HKEY_CURRENT_USER, L"SOFTWARE\\Quorl");
    }

    HRESULT Create(const CLSID& clsid, ComRef<IAdverSessionLanguage>& object)
    {
        ComRef<IClassFactory> factory;
        const HRESULT hr = m_module->getClassObject(clsid, IID_IClassFactory, factory.put_void());
        if (FAILED(hr))
            return hr;
        return factory->CreateInstance(nullptr, IID_IAdverSessionLanguage, object.put_void());
    }

    static std::wstring Language(IAdverSessionLanguage* object)
    {
        BSTR code = nullptr;
        const HRESULT hr = object->GetLanguage(&code);
        std::wstring text = hr == S_OK && code != nullptr ? std::wstring(code) : L"(failed)";
        ::SysFreeString(code);
        return text;
    }

    ComApartment m_com;
    std::unique_ptr<LoadedModule> m_module;
    ComRef<IAdverSessionLanguage> m_offer;
    ComRef<IAdverSessionLanguage> m_session;
    bool m_createdFolder = false;
};

} // namespace

TEST_F(ModuleLanguageCom, EnglishUntilAHostSetsALanguage)
{
    EXPECT_EQ(Language(m_offer.get()), L"ENG");
    EXPECT_EQ(Language(m_session.get()), L"ENG");
    EXPECT_EQ(m_offer->GetLanguage(nullptr), E_POINTER);
    EXPECT_EQ(m_session->GetLanguage(nullptr), E_POINTER);

    EXPECT_EQ(m_offer->SetLanguage(Bstr(L"DEU")), S_OK);
    EXPECT_EQ(Language(m_offer.get()), L"DEU");
    EXPECT_EQ(Language(m_session.get()), L"DEU") << "one language for the whole module";
    EXPECT_EQ(Variable(), L"DEU");
    // No registry values on an English (United States) system: the list is [ENG].
    const std::vector<std::string> expected = {kRetrieve, "Trying ENG", "bOK=true", "Setting this language succeeded",
                                               "bOK=true"};
    EXPECT_EQ(tracefile::Lines(), expected);
}

TEST_F(ModuleLanguageCom, WishedLanguagesFromTheApplicationAndSharedKeys)
{
    // The module's registry name is its own file name.
    ASSERT_TRUE(testreg::SetString(HKEY_CURRENT_USER, L"SOFTWARE\\Quorl\\Brenthax2\\General", L"Language", L"UKR,HEB"));
    ASSERT_TRUE(testreg::SetString(HKEY_CURRENT_USER, L"Software\\Quorl\\Shared", L"Language", L"heb,PLK,DEU"));
    EXPECT_EQ(m_session->SetLanguage(Bstr(L"ITA")), S_OK);
    EXPECT_EQ(Language(m_session.get()), L"ITA");
    const std::vector<std::string> expected = {
        kRetrieve,
        "Trying UKR",
        "bOK=false",
        "Setting this language failed",
        "Trying HEB",
        "bOK=false",
        "Setting this language failed",
        "Trying PLK",
        "bOK=true",
        "Setting this language succeeded",
        "bOK=true",
    };
    EXPECT_EQ(tracefile::Lines(), expected);
}

TEST_F(ModuleLanguageCom, CodesThatNoLanguageHasChangeNothing)
{
    const struct {
        const wchar_t* code;
    } cases[] = {{L"XYZ"}, {nullptr}, {L""}, {L"DEUT"}, {L" DEU"}, {L"Deutsch"}};
    for (const auto& c : cases)
    {
        const std::wstring shown = c.code != nullptr ? c.code : L"(null)";
        EXPECT_EQ(m_offer->SetLanguage(Bstr(c.code)), E_FAIL) << shown;
        EXPECT_EQ(m_session->SetLanguage(Bstr(c.code)), S_OK) << shown;
    }
    EXPECT_EQ(Language(m_offer.get()), L"ENG");
    EXPECT_EQ(Variable(), L"(unset)");
    EXPECT_TRUE(tracefile::Lines().empty()) << "nothing was tried";
}

TEST_F(ModuleLanguageCom, CodeInLowerCase)
{
    EXPECT_EQ(m_session->SetLanguage(Bstr(L"fra")), S_OK);
    EXPECT_EQ(Language(m_session.get()), L"FRA");
    EXPECT_EQ(Variable(), L"FRA");
}

TEST_F(ModuleLanguageCom, ALanguageWithoutTextsIsRefused)
{
    ASSERT_EQ(m_offer->SetLanguage(Bstr(L"DEU")), S_OK);
    EXPECT_EQ(m_offer->SetLanguage(Bstr(L"UKR")), E_FAIL);
    EXPECT_EQ(Language(m_offer.get()), L"DEU");
    EXPECT_EQ(Variable(), L"UKR") << "the request is published whatever its outcome";
    EXPECT_EQ(m_session->SetLanguage(Bstr(L"HEB")), S_OK) << "the session goes on in its language";
    EXPECT_EQ(Language(m_session.get()), L"DEU");
    EXPECT_EQ(Variable(), L"HEB");
    EXPECT_EQ(m_offer->SetLanguage(Bstr(L"ENU")), S_OK);
    EXPECT_EQ(Language(m_offer.get()), L"ENU");
}

TEST_F(ModuleLanguageCom, NoTraceFolderNoTraceAndTheSameChoice)
{
    if (!tracefile::StartWithoutFolder())
        GTEST_SKIP() << "c:\\temp holds other files";
    m_createdFolder = false;
    EXPECT_EQ(m_offer->SetLanguage(Bstr(L"JPN")), S_OK);
    EXPECT_EQ(Language(m_offer.get()), L"JPN");
    EXPECT_FALSE(tracefile::FolderExists()) << "the trace made its folder";
}
