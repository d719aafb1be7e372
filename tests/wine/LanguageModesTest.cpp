// The language modes, the wished-language list, the help-file search and the module UI language, run
// in this process against an application object of its own. The executable carries a dictionary with
// French texts only (resource 152) and product version 7.0.1.4; satellite libraries beside it.

#include "support/TestRegistry.h"
#include "support/TraceFile.h"

#include "application/AppSession.h"
#include "application/HelpFileSearchWin.h"
#include "application/ModuleLanguage.h"
#include "application/QuorlWinApp.h"
#include "framework/DllStartup.h"
#include "framework/LockedValue.h"
#include "framework/ModuleState.h"
#include "language/LanguageIdWin.h"
#include "language/LanguageModesWin.h"
#include "language/TranslationTableWin.h"
#include "language/WishedLanguagesWin.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <fstream>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace {

// The blank is deliberate: the registry path below keeps it, while the help file looked for later
// is named without it, as ModeTest_ENG.chm.
const wchar_t* const kAppName = L"Mode Test";
// Has to agree with the registry key set in SetUp and with kAppName; if one of them changes alone,
// the application cases write where nothing is read.
const wchar_t* const kAppKey = L"SOFTWARE\\Quorl\\Mode Test\\General";
const wchar_t* const kSharedKey = L"Software\\Quorl\\Shared";

// Joins the codes with commas and writes "-" for an invalid entry, so a list of DEU, an invalid id
// and ENG compares as "DEU,-,ENG".
std::string Codes(const WishedLanguageList& list)
{
    std::string codes;
    for (const LanguageId& language : list)
        codes += std::string(codes.empty() ? "" : ",") + (language.IsValid() ? language.GetCode() : "-");
    return codes;
}

// GetEnvironmentVariableW returns 0 for a missing or empty variable and the needed size for one
// that does not fit, so values up to 63 characters come back and the rest read as "(unset)".
std::wstring Variable(const wchar_t* name)
{
    wchar_t value[64] = {};
    const DWORD length = ::GetEnvironmentVariableW(name, value, 64);
    return length == 0 || length >= 64 ? L"(unset)" : value;
}

std::wstring ExeDirectory()
{
    return GetHostExeDirectory();
}

// An application object of this executable, started as the framework starts the module's.
class AppFixture : public testing::Test {
protected:
    // The application object already exists here as a member. The registry tree is deleted first
    // as well as in TearDown, so values left by a run that broke off cannot reach a test.
    void SetUp() override
    {
        testreg::DeleteTree(HKEY_CURRENT_USER, L"SOFTWARE\\Quorl");
        ASSERT_TRUE(AfxWinInit(::GetModuleHandleW(nullptr)));
        m_app.SetRegistryKey(L"Quorl");
        m_app.GetSession()->SetDictionaryResourceId(kModuleDictionaryResourceId);
    }
    void TearDown() override
    {
        testreg::DeleteTree(HKEY_CURRENT_USER, L"SOFTWARE\\Quorl");
        // Some tests leave the resource handle on a satellite library. It outlives the fixture, so
        // without this reset a later test would look for its resources in the wrong module.
        AfxSetResourceHandle(::GetModuleHandleW(nullptr));
    }

    // Built anew for each test, since gtest makes a fresh fixture object every time; its session
    // therefore starts in the built-in mode with no language set.
    CQuorlWinApp m_app{kAppName};
};

} // namespace

TEST(LanguageModes, FactoryGivesTheModeOfEachType)
{
    // The result and the object are checked apart: type 5 returns FALSE yet still hands out a
    // built-in mode, so a caller that ignores the result never holds a null pointer.
    const struct {
        std::uint32_t type;
        BOOL known;
        const char* mode;
    } cases[] = {
        {0, TRUE, "built-in"},
        {1, TRUE, "satellite"},
        {2, TRUE, "dictionary"},
        {5, FALSE, "built-in"},
    };
    for (const auto& c : cases)
    {
        std::unique_ptr<CLanguageMode> mode;
        EXPECT_EQ(CreateLanguageMode(static_cast<LanguageModeType>(c.type), mode), c.known) << c.type;
        ASSERT_NE(mode, nullptr) << c.type;
        const char* made = dynamic_cast<CBuiltInLanguageMode*>(mode.get())      ? "built-in"
                           : dynamic_cast<CNlsLanguageMode*>(mode.get())        ? "satellite"
                           : dynamic_cast<CDictionaryLanguageMode*>(mode.get()) ? "dictionary"
                                                                                : "other";
        EXPECT_STREQ(made, c.mode) << c.type;
    }
}

TEST(LanguageModes, BuiltInSetsOnlyEnglish)
{
    CBuiltInLanguageMode mode;
    // Walks the whole language table: rows 0 to 3 are accepted and every later row is refused, so
    // moving a row across that border shows up here.
    for (int row = 0; row < kLanguageCount; ++row)
    {
        const LanguageId language = LanguageId::FromIndex(row);
        EXPECT_EQ(mode.SetLanguage(language), row <= 3) << language.GetCode() << " row " << row;
        EXPECT_EQ(mode.IsLanguageAvailable(language), row <= 3) << language.GetCode() << " row " << row;
    }
    EXPECT_FALSE(mode.SetLanguage(LanguageId()));
}

TEST_F(AppFixture, SessionReplacesItsModeAndKeepsTheTypeOfAnUnknownOne)
{
    CAppSession& session = *m_app.GetSession();
    ASSERT_NE(dynamic_cast<CBuiltInLanguageMode*>(session.GetLanguageMode()), nullptr);

    // Comparing addresses relies on the new mode being made while the old one still lives;
    // otherwise the heap could hand out the same address twice.
    const CLanguageMode* before = session.GetLanguageMode();
    session.SetLanguageMode(LanguageModeType::BuiltIn);
    EXPECT_NE(session.GetLanguageMode(), before) << "the same type still gives a new object";

    session.SetLanguageMode(LanguageModeType::Dictionary);
    EXPECT_EQ(session.GetLanguageModeType(), LanguageModeType::Dictionary);
    EXPECT_NE(dynamic_cast<CDictionaryLanguageMode*>(session.GetLanguageMode()), nullptr);

    // After this call the type and the object differ on purpose: the stored type stays Dictionary
    // from the step before, while the object in use is a built-in mode.
    session.SetLanguageMode(static_cast<LanguageModeType>(5));
    EXPECT_EQ(session.GetLanguageModeType(), LanguageModeType::Dictionary) << "an unknown type is not stored";
    EXPECT_NE(dynamic_cast<CBuiltInLanguageMode*>(session.GetLanguageMode()), nullptr);
}

TEST_F(AppFixture, DictionaryModeNeedsTheDictionaryAndTheLanguageInIt)
{
    CDictionaryLanguageMode mode;
    // The mode under test is a local one, but it takes the resource id from the application's
    // session, so changing the id there is enough to make its dictionary unfindable.
    m_app.GetSession()->SetDictionaryResourceId(999);
    EXPECT_FALSE(mode.SetLanguage(DefaultLanguage)) << "without its dictionary even English is refused";

    m_app.GetSession()->SetDictionaryResourceId(kModuleDictionaryResourceId);
    EXPECT_TRUE(mode.SetLanguage(LanguageFromCode("FRA"))) << "the load is tried again";
    std::wstring text;
    // Checks the effect of the French choice in the shared translation table and not just the
    // return value: "Cancel" must now give "Annuler".
    EXPECT_TRUE(TranslateText(*GetTranslationTable(), L"Cancel", text));
    EXPECT_EQ(text, L"Annuler");

    EXPECT_FALSE(mode.SetLanguage(LanguageFromCode("DEU")));
    // English passes although the dictionary holds French texts only. It needs the dictionary to
    // load, as the 999 case shows, but no entries of its own.
    EXPECT_TRUE(mode.SetLanguage(DefaultLanguage));
    EXPECT_TRUE(mode.SetLanguage(LanguageFromCode("ENU")));
    EXPECT_TRUE(mode.IsLanguageAvailable(LanguageFromCode("FRA")));
    EXPECT_FALSE(mode.IsLanguageAvailable(LanguageFromCode("DEU")));
}

TEST_F(AppFixture, SatelliteModeLoadsOnlyItsOwnVersionAndNeverRunsIt)
{
    ::SetEnvironmentVariableW(L"BrenthaxSatelliteRan", nullptr);
    // Handle of the executable, to which the resource handle must return once English is set
    // again.
    const HINSTANCE own = ::GetModuleHandleW(nullptr);
    CNlsLanguageMode mode;

    EXPECT_TRUE(mode.LoadNlsModule(LanguageFromCode("DEU"))) << "test_language_modes-DEU.NLS, 7.0.1.4";
    EXPECT_FALSE(mode.LoadNlsModule(LanguageFromCode("FRA"))) << "test_language_modes-FRA.NLS is 7.0.1.5";
    EXPECT_FALSE(mode.LoadNlsModule(LanguageFromCode("ITA"))) << "no such file";

    ASSERT_TRUE(mode.SetLanguage(LanguageFromCode("DEU")));
    // A successful SetLanguage moves the resource handle to the library, while the earlier
    // LoadNlsModule calls only report whether one could be loaded; from here the handle identifies
    // the German library.
    const HINSTANCE satellite = AfxGetResourceHandle();
    EXPECT_NE(satellite, own);
    wchar_t text[64] = {};
    EXPECT_GT(::LoadStringW(satellite, 1, text, 64), 0);
    EXPECT_STREQ(text, L"Satellite library");

    EXPECT_FALSE(mode.SetLanguage(LanguageFromCode("FRA")));
    EXPECT_EQ(AfxGetResourceHandle(), satellite) << "a refused library leaves the resources in place";

    EXPECT_TRUE(mode.SetLanguage(LanguageId::FromIndex(1))) << "ENG of either row";
    EXPECT_EQ(AfxGetResourceHandle(), own);
    // A string can only be read from a module that is still mapped, so a result above 0 shows that
    // going back to English did not free the library.
    EXPECT_GT(::LoadStringW(satellite, 1, text, 64), 0) << "the last library stays loaded";

    EXPECT_TRUE(mode.IsLanguageAvailable(DefaultLanguage));
    // The two questions differ for row 1: SetLanguage accepted it just above, but
    // IsLanguageAvailable answers yes without a library for row 0 alone.
    EXPECT_FALSE(mode.IsLanguageAvailable(LanguageId::FromIndex(1))) << "only row 0 counts without a library";
    EXPECT_TRUE(mode.IsLanguageAvailable(LanguageFromCode("DEU")));
    EXPECT_FALSE(mode.IsLanguageAvailable(LanguageFromCode("FRA")));

    // The variable was cleared at the start, so finding it set here would mean that code of a
    // library had run during one of the loads.
    EXPECT_EQ(Variable(L"BrenthaxSatelliteRan"), L"(unset)") << "a satellite library was run";
}

TEST_F(AppFixture, ASatelliteLibraryOutlivesItsModeWhileItServesTheTexts)
{
    CAppSession& session = *m_app.GetSession();
    session.SetLanguageMode(LanguageModeType::Satellite);
    ASSERT_TRUE(session.GetLanguageMode()->SetLanguage(LanguageFromCode("DEU")));
    const HINSTANCE satellite = AfxGetResourceHandle();
    // Replaces the mode that loaded the library while the resource handle still points into it.
    // Were the library freed along with its mode, every later text or dialog lookup would use a
    // dead handle.
    session.SetLanguageMode(LanguageModeType::Dictionary);
    wchar_t text[64] = {};
    EXPECT_GT(::LoadStringW(satellite, 1, text, 64), 0) << "the resource module was freed";
    EXPECT_STREQ(text, L"Satellite library");
}

TEST_F(AppFixture, WishedLanguagesInOrderFromTheRegistry)
{
    // The list also takes in the system's default language, so the expected texts below hold only
    // where that language is the same English entry that ends the list.
    if (GetSystemDefaultLanguage() != DefaultLanguage)
        GTEST_SKIP() << "needs an English (United States) system";
    // Grows in steps of four characters (3, 7, 11 and so on) until the limit is passed, so the
    // value ends one to four characters over it and would be valid text otherwise.
    std::wstring tooLong = L"DEU";
    while (tooLong.size() <= kMaxLanguageValueLength)
        tooLong += L",FRA";
    // A null value is not written at all. Repeated entries are dropped: FRA stands in both values
    // of the second case but is listed once, and the three bad items in "German,de,,ITA" leave a
    // single "-". English is added at the end unless the value has already placed it.
    const struct {
        const char* name;
        const wchar_t* appValue;
        const wchar_t* sharedValue;
        DWORD type;
        const char* expected;
    } cases[] = {
        {"nothing set", nullptr, nullptr, REG_SZ, "ENG"},
        {"application before shared", L"DEU,FRA", L"FRA,ITA", REG_SZ, "DEU,FRA,ITA,ENG"},
        {"English where the value says", L"ENG,DEU", nullptr, REG_SZ, "ENG,DEU"},
        {"a blank makes no code", L"DEU, FRA", nullptr, REG_SZ, "DEU,-,ENG"},
        {"names and two letters are none", L"German,de,,ITA", nullptr, REG_SZ, "-,ITA,ENG"},
        {"lower case", nullptr, L"jpn", REG_SZ, "JPN,ENG"},
        {"expandable text is ignored", L"DEU", nullptr, REG_EXPAND_SZ, "ENG"},
        {"an over-long value is ignored", tooLong.c_str(), nullptr, REG_SZ, "ENG"},
    };
    for (const auto& c : cases)
    {
        testreg::DeleteTree(HKEY_CURRENT_USER, L"SOFTWARE\\Quorl");
        if (c.appValue != nullptr)
        {
            ASSERT_TRUE(testreg::SetString(HKEY_CURRENT_USER, kAppKey, L"Language", c.appValue, c.type));
        }
        if (c.sharedValue != nullptr)
        {
            ASSERT_TRUE(testreg::SetString(HKEY_CURRENT_USER, kSharedKey, L"Language", c.sharedValue, c.type));
        }
        // Starts with an entry that no case expects, so a call that appended to the list instead
        // of starting it over would show HEB in front.
        WishedLanguageList list{LanguageFromCode("HEB")};
        GetWishedLanguages(m_app.m_pszProfileName, list);
        EXPECT_EQ(Codes(list), c.expected) << c.name;
    }
}

TEST_F(AppFixture, WishedLanguagesReadOddlyStoredValues)
{
    // The literal's own closing zero follows the written one and gives the double zero that ends a
    // multi-string, so the value is well formed and is ignored for its type alone.
    const wchar_t multi[] = L"DEU\0FRA\0";
    // Three characters without a zero, 6 bytes in all. The reader must add its own end: 6 bytes
    // give PLK, while 5 bytes leave only two whole characters, which make no code.
    const wchar_t unterminated[] = {L'P', L'L', L'K'};
    const wchar_t embeddedZero[] = L"SVE\0DEU";
    const struct {
        const char* name;
        DWORD type;
        const void* data;
        DWORD size;
        const char* expected;
    } cases[] = {
        {"multi-string is ignored", REG_MULTI_SZ, multi, sizeof multi, "ENG"},
        {"no terminator", REG_SZ, unterminated, sizeof unterminated, "PLK,ENG"},
        {"odd byte count", REG_SZ, unterminated, sizeof unterminated - 1, "-,ENG"},
        {"text ends at its first zero", REG_SZ, embeddedZero, sizeof embeddedZero, "SVE,ENG"},
        {"empty", REG_SZ, L"", 0, "ENG"},
    };
    for (const auto& c : cases)
    {
        testreg::DeleteTree(HKEY_CURRENT_USER, L"SOFTWARE\\Quorl");
        ASSERT_TRUE(testreg::SetRaw(HKEY_CURRENT_USER, kSharedKey, L"Language", c.type, c.data, c.size));
        WishedLanguageList list;
        ReadLanguageValue(list, kSharedKey);
        // ReadLanguageValue handles one registry value and adds neither the system language nor
        // English. Adding English here lets these cases run on a system of any language.
        AddWishedLanguage(list, DefaultLanguage);
        EXPECT_EQ(Codes(list), c.expected) << c.name;
    }
    WishedLanguageList list;
    GetWishedLanguages(nullptr, list);
    // Only the last three characters are compared, because the system's own language may stand
    // before the closing ENG.
    EXPECT_EQ(Codes(list).substr(Codes(list).size() - 3), "ENG") << "a null application name reads no application key";
}

TEST_F(AppFixture, WishedLanguagesOnAGermanSystem)
{
    if (GetSystemDefaultLanguage() != LanguageFromCode("DEU"))
        GTEST_SKIP() << "needs a German system";
    ASSERT_TRUE(testreg::SetString(HKEY_CURRENT_USER, kAppKey, L"Language", L"DEU,FRA"));
    ASSERT_TRUE(testreg::SetString(HKEY_CURRENT_USER, kSharedKey, L"Language", L"FRA,ITA"));
    WishedLanguageList list;
    GetWishedLanguages(m_app.m_pszProfileName, list);
    // DEU is both the first application entry and the system language, yet it appears once and
    // keeps its first place.
    EXPECT_EQ(Codes(list), "DEU,FRA,ITA,ENG");

    testreg::DeleteTree(HKEY_CURRENT_USER, L"SOFTWARE\\Quorl");
    // The list still holds the four entries from above. With the values gone, only the system
    // language and the closing English may remain.
    GetWishedLanguages(m_app.m_pszProfileName, list);
    EXPECT_EQ(Codes(list), "DEU,ENG");
}

TEST(HelpFileSearchWin, FindsRealFilesForALanguageAndItsFallbacks)
{
    wchar_t temp[MAX_PATH] = {};
    ASSERT_GT(::GetTempPathW(MAX_PATH, temp), 0u);
    // The process id keeps runs side by side out of each other's folder; CreateDirectoryW fails if
    // the folder already exists, and the test stops there.
    const std::wstring folder = std::wstring(temp) + L"brenthax_help_" + std::to_wstring(::GetCurrentProcessId());
    ASSERT_TRUE(::CreateDirectoryW(folder.c_str(), nullptr));
    std::vector<std::wstring> made;
    // Notes every path it makes, so that the clean-up can remove exactly these and then expect an
    // empty folder.
    const auto make = [&](const wchar_t* name, bool directory = false) {
        const std::wstring path = folder + L"\\" + name;
        if (directory)
            ::CreateDirectoryW(path.c_str(), nullptr);
        else
            std::ofstream(path.c_str()) << "help";
        made.push_back(path);
    };
    // Turns a failed search into "(none)", so that a hit and a miss can be compared as plain text.
    const auto find = [&](const char* code, const std::wstring& directory) {
        std::wstring path;
        return FindHelpFile(path, directory, L"App_", L"App_", LanguageFromCode(code), L"App") ? path : L"(none)";
    };
    const auto lower = [](std::wstring text) {
        std::transform(text.begin(), text.end(), text.begin(), ::towlower);
        return text;
    };

    // From here each step adds a better match and leaves the earlier files in place, which proves
    // the order: for DEU first nothing, then any .hlp, then the English .chm, and last its own
    // App_DEU.chm.
    EXPECT_EQ(find("DEU", folder), L"(none)");
    make(L"App", true);
    make(L"App_FRA.hlp");
    EXPECT_EQ(find("DEU", folder), folder + L"\\App_FRA.hlp") << "any .hlp; the directory App is no help file";
    make(L"App_ENG.chm");
    // Compared without regard to case, since Windows file names ignore it and the name returned
    // may be spelled as the search asked for it.
    EXPECT_EQ(lower(find("DEU", folder)), lower(folder + L"\\App_eng.chm"));
    EXPECT_EQ(find("ENU", folder + L"\\"), folder + L"\\App_ENG.chm") << "ENU's fallback, trailing backslash";
    make(L"App_ESP.chm");
    // ESL has no file of its own and takes the ESP one, although App_ENG.chm is there too: the
    // related language comes before English.
    EXPECT_EQ(find("ESL", folder), folder + L"\\App_ESP.chm");
    make(L"App_DEU.chm");
    EXPECT_EQ(find("DEU", folder + L"\\"), folder + L"\\App_DEU.chm");

    std::reverse(made.begin(), made.end());
    // DeleteFileW fails on a directory, and only then does the right side of the || run and remove
    // the entry App.
    for (const std::wstring& path : made)
        ::DeleteFileW(path.c_str()) || ::RemoveDirectoryW(path.c_str());
    EXPECT_TRUE(::RemoveDirectoryW(folder.c_str()));
}

TEST_F(AppFixture, ASetLanguagePointsTheHelpPathAtItsFile)
{
    // The search looks beside the executable, so the file has to be made there and is deleted
    // again before the second half of the test.
    const std::wstring help = ExeDirectory() + L"ModeTest_ENG.chm";
    m_app.SetHelpFilePath(L"before.hlp");
    std::ofstream(help.c_str()) << "help";

    EXPECT_FALSE(m_app.TrySetLanguage(LanguageFromCode("DEU"))) << "the built-in mode has English only";
    EXPECT_STREQ(m_app.m_pszHelpFilePath, L"before.hlp");
    // A refused language leaves everything as it was, so before the first success the current
    // language is still the invalid one.
    EXPECT_FALSE(m_app.GetCurrentLanguage().IsValid());

    ASSERT_TRUE(m_app.TrySetLanguage(DefaultLanguage));
    EXPECT_EQ(m_app.GetCurrentLanguage(), DefaultLanguage);
    EXPECT_EQ(std::wstring(m_app.m_pszHelpFilePath), help) << "the application name without its blank";

    ::DeleteFileW(help.c_str());
    // With the English file gone, ENU has neither a file of its own nor a fallback. The language
    // must change all the same and the old path must stay.
    m_app.SetHelpFilePath(L"kept.hlp");
    EXPECT_TRUE(m_app.TrySetLanguage(LanguageFromCode("ENU")));
    EXPECT_EQ(m_app.GetCurrentLanguage(), LanguageFromCode("ENU"));
    EXPECT_STREQ(m_app.m_pszHelpFilePath, L"kept.hlp") << "no help file keeps the path";
}

// The module language as this process's application gives it, with the trace.
class ModuleLanguageFixture : public AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        // The locked value is 0 until the first set-up has succeeded and belongs to the whole
        // process, so each test has to put it back to see a first call.
        GetModuleLanguageLock().Set(0);
        ::SetEnvironmentVariableW(kLanguageCodeVariable, nullptr);
        m_createdFolder = tracefile::StartWithFolder();
    }
    void TearDown() override
    {
        tracefile::Finish(m_createdFolder);
        AppFixture::TearDown();
    }

    // What StartWithFolder returned, handed on to Finish in TearDown; the test that runs without
    // the folder sets it back to false.
    bool m_createdFolder = false;
};

TEST_F(ModuleLanguageFixture, FirstCallTriesTheWishedLanguagesThenTheRequestedOne)
{
    if (GetSystemDefaultLanguage() != DefaultLanguage)
        GTEST_SKIP() << "needs an English (United States) system";
    EXPECT_STREQ(GetModuleLanguageCode(), "ENG") << "before any language is set";
    ASSERT_TRUE(testreg::SetString(HKEY_CURRENT_USER, kAppKey, L"Language", L"DEU"));
    // " FRA" is no code; FRA comes as the request after the system default ENG.
    ASSERT_TRUE(testreg::SetString(HKEY_CURRENT_USER, kSharedKey, L"Language", L"PLK, FRA"));

    EXPECT_TRUE(SetModuleLanguage(LanguageFromCode("FRA")));
    // The mode was not chosen by the test: the session starts in the built-in mode, and the first
    // call switches it to the dictionary.
    EXPECT_EQ(m_app.GetLanguageModeType(), LanguageModeType::Dictionary);
    EXPECT_STREQ(GetModuleLanguageCode(), "FRA");
    EXPECT_EQ(Variable(kLanguageCodeVariable), L"FRA");
    // DEU, PLK and the invalid entry fail with three lines each, then ENG succeeds and ends the
    // round. The closing "bOK=true" belongs to the requested FRA, which makes 1 + 4 * 3 + 1 = 14
    // lines.
    const std::vector<std::string> expected = {
        "Retrieve the wished language list for this application from VexoNLS and try all the languages",
        "Trying DEU",
        "bOK=false",
        "Setting this language failed",
        "Trying PLK",
        "bOK=false",
        "Setting this language failed",
        "Trying ",
        "bOK=false",
        "Setting this language failed",
        "Trying ENG",
        "bOK=true",
        "Setting this language succeeded",
        "bOK=true",
    };
    EXPECT_EQ(tracefile::Lines(), expected);

    // Later calls only try the requested language.
    ::DeleteFileW(tracefile::kPath);
    // The trace was deleted just before, so the single line expected below can only come from this
    // call; a second set-up would add its "Trying" lines.
    EXPECT_FALSE(SetModuleLanguage(LanguageFromCode("DEU")));
    EXPECT_STREQ(GetModuleLanguageCode(), "FRA") << "a refused language keeps the current one";
    EXPECT_EQ(Variable(kLanguageCodeVariable), L"DEU") << "the request is published all the same";
    EXPECT_EQ(tracefile::Lines(), std::vector<std::string>{"bOK=false"});
}

TEST_F(ModuleLanguageFixture, RefusedWithoutALanguageOrAnApplication)
{
    ::SetEnvironmentVariableW(kLanguageCodeVariable, L"before");
    EXPECT_FALSE(SetModuleLanguage(LanguageId()));
    {
        // An application of another class is no CQuorlWinApp.
        CWinApp other(L"Other");
        EXPECT_FALSE(SetModuleLanguage(LanguageFromCode("FRA")));
        EXPECT_STREQ(GetModuleLanguageCode(), "ENG");
    }
    // These calls are turned away before anything is published. That differs from a language the
    // mode refuses, whose code still reaches the variable.
    EXPECT_EQ(Variable(kLanguageCodeVariable), L"before");
    EXPECT_TRUE(tracefile::Lines().empty());
    EXPECT_EQ(GetModuleLanguageLock().Get(), 0u) << "no set-up ran";
}

TEST_F(ModuleLanguageFixture, AFailedSetUpIsRetriedByTheNextCall)
{
    const std::string retrieve =
        "Retrieve the wished language list for this application from VexoNLS and try all the languages";
    // Resources without a dictionary: the dictionary mode refuses every language, English too.
    AfxSetResourceHandle(::GetModuleHandleW(L"kernel32.dll"));
    EXPECT_FALSE(SetModuleLanguage(LanguageFromCode("FRA")));
    // The value stays 0 because no wished language could be set, and that is what lets the next
    // call run the set-up again.
    EXPECT_EQ(GetModuleLanguageLock().Get(), 0u);
    EXPECT_STREQ(GetModuleLanguageCode(), "ENG");
    EXPECT_EQ(Variable(kLanguageCodeVariable), L"FRA");

    // Brings back the resources that hold the dictionary; nothing else changes between the failed
    // call and the one that works.
    AfxSetResourceHandle(::GetModuleHandleW(nullptr));
    EXPECT_TRUE(SetModuleLanguage(LanguageFromCode("FRA")));
    EXPECT_EQ(GetModuleLanguageLock().Get(), 1u);
    EXPECT_STREQ(GetModuleLanguageCode(), "FRA");
    const std::vector<std::string> lines = tracefile::Lines();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), retrieve), 2) << "the set-up ran again";
}

TEST_F(ModuleLanguageFixture, ConcurrentCallsRunTheSetUpOnceAndPublishWhatTheySet)
{
    constexpr int kThreads = 8;
    constexpr int kCalls = 25;
    std::atomic<int> failures{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
    {
        threads.emplace_back([t, &failures] {
            for (int i = 0; i < kCalls; ++i)
            {
                // Threads with neighbouring numbers ask for different languages in the same round,
                // so a language set by one and a variable written by another would soon disagree.
                const LanguageId language = LanguageFromCode(((t + i) % 2) != 0 ? "FRA" : "ENG");
                if (!SetModuleLanguage(language))
                    ++failures;
            }
        });
    }
    for (std::thread& thread : threads)
        thread.join();

    EXPECT_EQ(failures.load(), 0);
    EXPECT_EQ(GetModuleLanguageLock().Get(), 1u);
    const std::string code = GetModuleLanguageCode();
    // Setting the language and writing the variable must happen as one step; if another thread
    // could come between them, the two could name different languages here.
    EXPECT_EQ(Variable(kLanguageCodeVariable), std::wstring(code.begin(), code.end()))
        << "the variable names the language set last";
    const std::vector<std::string> lines = tracefile::Lines();
    // The first line announces the set-up, so it may occur once only. The check for an empty trace
    // avoids front() on an empty vector, and the count of 0 then fails the test.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), lines.empty() ? "" : lines.front()), 1)
        << "the wished languages were tried more than once";
    const std::set<std::string> known = {
        "Retrieve the wished language list for this application from VexoNLS and try all the languages", "Trying ENG",
        "bOK=true", "Setting this language succeeded"};
    for (const std::string& line : lines)
        EXPECT_TRUE(known.count(line) == 1) << "garbled line: " << line;
    // The single set-up writes four lines and each call adds one result line: 4 + 8 * 25 = 204. A
    // lost or doubled line changes the sum.
    EXPECT_EQ(lines.size(), 4u + kThreads * kCalls);
}

TEST_F(ModuleLanguageFixture, WithoutTheFolderNothingIsTracedAndTheChoiceWorks)
{
    // Skips instead of failing when the folder cannot be taken away, for then its absence cannot
    // be tested.
    if (!tracefile::StartWithoutFolder())
        GTEST_SKIP() << "c:\\temp holds other files";
    DebugLog("a line");
    EXPECT_TRUE(SetModuleLanguage(LanguageFromCode("FRA")));
    EXPECT_STREQ(GetModuleLanguageCode(), "FRA");
    EXPECT_FALSE(tracefile::FolderExists()) << "the trace made its folder";
    m_createdFolder = false;
}

TEST(LockedValue, GuardHoldsOneLockAtATime)
{
    CLockedValue<std::uint32_t> first(7);
    CLockedValue<std::uint32_t> second;
    EXPECT_EQ(first.Get(), 7u);
    EXPECT_EQ(second.Get(), 0u);

    std::atomic<int> stage{0};
    CLockedValueGuard guard(&first);
    std::thread other([&] {
        CLockedValueGuard mine(&second);
        stage = 1;
        mine.Reset(&first); // waits until the main thread lets go of first
        stage = 2;
    });
    while (stage.load() == 0)
        ::Sleep(1);
    ::Sleep(50);
    EXPECT_EQ(stage.load(), 1) << "first was entered while held";
    // The other thread left second when it asked for first, and this call leaves first before it
    // enters second. If Reset took the new lock before giving up the old one, each thread would
    // wait for the other and join would never return.
    guard.Reset(&second); // second was left by the other thread's reset
    other.join();
    EXPECT_EQ(stage.load(), 2);
}

TEST(LockedValue, TextKeepsACopyAndHandsOutCopies)
{
    CLockedValue<BSTR> value;
    // Starts as a non-null pointer, so the null expected below proves that CopyTo writes its
    // result even when no text is stored.
    BSTR out = reinterpret_cast<BSTR>(1);
    EXPECT_EQ(value.CopyTo(&out), S_OK);
    EXPECT_EQ(out, nullptr);
    EXPECT_EQ(value.CopyTo(nullptr), E_POINTER);

    wchar_t text[] = L"https://example.invalid/a";
    ASSERT_TRUE(value.Set(text));
    // Changes the caller's buffer after Set; the stored text must still begin with "h", as only a
    // real copy would.
    text[0] = L'X';
    ASSERT_EQ(value.CopyTo(&out), S_OK);
    EXPECT_STREQ(out, L"https://example.invalid/a");
    // The caller gets a string of its own and frees it, which must leave the stored one intact.
    EXPECT_NE(out, value.Get());
    ::SysFreeString(out);
    ASSERT_TRUE(value.Set(nullptr));
    EXPECT_EQ(value.Get(), nullptr);
}
