#include "application/QuorlWinApp.h"

#include "framework/DllStartup.h"

#include <objbase.h>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <thread>

namespace {

class CDerivedApp : public CQuorlWinApp {
    DECLARE_DYNAMIC(CDerivedApp)

public:
    CDerivedApp() : CQuorlWinApp(L"Derived") {}
};

IMPLEMENT_DYNAMIC(CDerivedApp, CQuorlWinApp)

// Tells whether COM is initialised on the calling thread.
bool ComIsInitialized()
{
    APTTYPE type{};
    APTTYPEQUALIFIER qualifier{};
    return SUCCEEDED(::CoGetApartmentType(&type, &qualifier));
}

// Runs body on a thread of its own and waits for it.
void OnNewThread(const std::function<void()>& body)
{
    std::thread(body).join();
}

} // namespace

TEST(QuorlWinApp, FoundOnlyWhenTheCurrentApplicationIsOne)
{
    const struct {
        const char* name;
        std::function<std::unique_ptr<CWinApp>()> make;
        bool found;
    } cases[] = {
        {"none", [] { return std::unique_ptr<CWinApp>(); }, false},
        {"CWinApp", [] { return std::make_unique<CWinApp>(L"Plain"); }, false},
        {"CQuorlWinApp", [] { return std::make_unique<CQuorlWinApp>(L"Quorl"); }, true},
        {"derived", [] { return std::make_unique<CDerivedApp>(); }, true},
    };
    for (const auto& c : cases)
    {
        const std::unique_ptr<CWinApp> app = c.make();
        CQuorlWinApp* found = GetQuorlWinApp();
        EXPECT_EQ(found != nullptr, c.found) << c.name;
        if (c.found)
        {
            EXPECT_EQ(static_cast<CWinApp*>(found), app.get()) << c.name;
        }
    }
    EXPECT_STREQ(RUNTIME_CLASS(CQuorlWinApp)->m_lpszClassName, "CQuorlWinApp");
    EXPECT_EQ(RUNTIME_CLASS(CQuorlWinApp)->m_wSchema, 0xFFFFu);
    EXPECT_EQ(RUNTIME_CLASS(CQuorlWinApp)->CreateObject(), nullptr);
}

TEST(QuorlWinApp, SessionStartsBuiltInWithoutLanguage)
{
    CQuorlWinApp app(L"Session App");
    ASSERT_NE(app.GetSession(), nullptr);
    EXPECT_EQ(app.GetSession()->GetApp(), &app);
    EXPECT_EQ(app.GetLanguageModeType(), LanguageModeType::BuiltIn);
    EXPECT_FALSE(app.GetCurrentLanguage().IsValid());
    EXPECT_EQ(app.GetDictionaryResourceId(), 0u);
    EXPECT_NE(app.GetSession()->GetLanguageMode(), nullptr);

    app.GetSession()->SetDictionaryResourceId(152);
    app.GetSession()->SetCurrentLanguage(LanguageFromCode("DEU"));
    EXPECT_EQ(app.GetDictionaryResourceId(), 152u);
    EXPECT_EQ(app.GetCurrentLanguage(), LanguageFromCode("DEU"));
}

TEST(QuorlWinApp, ProductTextsFallBackToTheApplication)
{
    CQuorlWinApp app(nullptr);
    ASSERT_TRUE(AfxWinInit(::GetModuleHandleW(nullptr)));
    CString name(L"stale");
    CString info(L"stale");
    EXPECT_EQ(app.LoadProductTexts(), E_FAIL);
    EXPECT_EQ(app.GetProductNameText(name), S_OK);
    EXPECT_EQ(app.GetProductInfoText(info), S_OK);
    EXPECT_EQ(name, L"test_quorl_win_app");
    EXPECT_TRUE(info.IsEmpty());
    AfxWinInit(nullptr);
}

TEST(HostExeDirectory, IsTheDirectoryOfTheRunningExecutable)
{
    const std::wstring directory = GetHostExeDirectory();
    ASSERT_FALSE(directory.empty());
    EXPECT_EQ(directory.back(), L'\\');
    EXPECT_NE(::GetFileAttributesW((directory + L"test_quorl_win_app.exe").c_str()), INVALID_FILE_ATTRIBUTES)
        << "directory " << directory;
}

TEST(AppSession, InitializeComOnceAndBalanced)
{
    OnNewThread([] {
        {
            CAppSession session(nullptr, LanguageModeType::BuiltIn);
            EXPECT_TRUE(session.InitializeCom());
            EXPECT_TRUE(session.InitializeCom());
        }
        // One initialisation, undone by the session: the thread starts COM afresh.
        EXPECT_EQ(::CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED), S_OK);
        ::CoUninitialize();
    });
}

TEST(AppSession, InitializeComOnAThreadAlreadyInitialised)
{
    OnNewThread([] {
        ASSERT_EQ(::CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED), S_OK);
        {
            CAppSession session(nullptr, LanguageModeType::BuiltIn);
            EXPECT_TRUE(session.InitializeCom()); // S_FALSE counts, and is undone by the session
        }
        EXPECT_TRUE(ComIsInitialized()) << "the host's own start was undone";
        ::CoUninitialize();
        EXPECT_EQ(::CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED), S_OK) << "the session's start was not undone";
        ::CoUninitialize();
    });
    OnNewThread([] {
        ASSERT_EQ(::CoInitializeEx(nullptr, COINIT_MULTITHREADED), S_OK);
        {
            CAppSession session(nullptr, LanguageModeType::BuiltIn);
            EXPECT_FALSE(session.InitializeCom()); // another apartment model: a failure, nothing to undo
        }
        EXPECT_TRUE(ComIsInitialized()) << "the host's own start was undone";
        ::CoUninitialize();
    });
}

TEST(AppSession, DestroyedOnAnotherThreadLeavesThatThreadsCom)
{
    auto session = std::make_unique<CAppSession>(nullptr, LanguageModeType::BuiltIn);
    OnNewThread([&] { EXPECT_TRUE(session->InitializeCom()); });
    OnNewThread([&] {
        ASSERT_EQ(::CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED), S_OK);
        session.reset();
        EXPECT_TRUE(ComIsInitialized()) << "the session ended COM on a thread it never started it on";
        ::CoUninitialize();
    });
}
