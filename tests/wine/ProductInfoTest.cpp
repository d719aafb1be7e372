// The application session's connection to an outside product-information component, against the
// test component: made once, nothing kept when a step fails, everything given back with the session.

#include "application/QuorlWinApp.h"

#include "support/LaunchRecords.h"
#include "support/LoadedModule.h"
#include "support/TestRegistry.h"
#include "product_info/TestProductInfo.h"

#include "brenthax.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {
std::wstring ClassKey()
{
    wchar_t text[40] = {};
    ::StringFromGUID2(CLSID_ProductInformation, text, 40);
    return std::wstring(L"CLSID\\") + text;
}

class ProductInfo : public ::testing::Test {
protected:
    void SetUp() override
    {
        Clean();
        component = ::LoadLibraryW(launch::BesideTests(kTestProductInfoFileName).c_str());
        ASSERT_NE(component, nullptr);
        references = Export(kTestProductInfoReferencesExport);
        created = Export(kTestProductInfoCreatedExport);
        ASSERT_NE(references, nullptr);
        ASSERT_NE(created, nullptr);
    }
    void TearDown() override
    {
        EXPECT_EQ(references(), 0) << "a reference on the component was kept";
        Clean();
        ::FreeLibrary(component);
    }

    static void Register()
    {
        const std::wstring server = ClassKey() + L"\\InprocServer32";
        ASSERT_TRUE(testreg::SetString(HKEY_CLASSES_ROOT, server.c_str(), nullptr,
                                       launch::BesideTests(kTestProductInfoFileName)));
        ASSERT_TRUE(testreg::SetString(HKEY_CLASSES_ROOT, server.c_str(), L"ThreadingModel", L"Both"));
    }
    static void FailAt(DWORD step)
    {
        ASSERT_TRUE(testreg::SetDword(HKEY_CURRENT_USER, kTestProductInfoKeyPath, kTestProductInfoFailValue, step));
    }
    static void Clean()
    {
        testreg::DeleteTree(HKEY_CLASSES_ROOT, ClassKey().c_str());
        testreg::DeleteTree(HKEY_CURRENT_USER, kTestProductInfoKeyPath);
    }

    TestProductInfoCountFunction Export(const char* name) const
    {
        return reinterpret_cast<TestProductInfoCountFunction>(
            reinterpret_cast<void*>(::GetProcAddress(component, name)));
    }

    ComApartment apartment;
    HMODULE component = nullptr;
    TestProductInfoCountFunction references = nullptr;
    TestProductInfoCountFunction created = nullptr;
};
} // namespace

TEST_F(ProductInfo, ConnectsOnceAndGivesEverythingBackWithTheSession)
{
    Register();
    auto session = std::make_unique<CAppSession>(nullptr, LanguageModeType::BuiltIn);
    const LONG before = created();
    EXPECT_TRUE(session->ConnectProductInfo());
    EXPECT_TRUE(session->IsProductInfoConnected());
    EXPECT_EQ(created(), before + 1);
    EXPECT_EQ(references(), 3) << "main interface, item and second interface";

    EXPECT_TRUE(session->ConnectProductInfo());
    EXPECT_EQ(created(), before + 1) << "a second call made the component again";
    EXPECT_EQ(references(), 3);

    session.reset();
    EXPECT_EQ(references(), 0);
}

TEST_F(ProductInfo, ReleasedConnectionGivesEverythingBackAndCanConnectAgain)
{
    Register();
    CAppSession session(nullptr, LanguageModeType::BuiltIn);
    ASSERT_TRUE(session.ConnectProductInfo());
    session.ReleaseProductInfo();
    EXPECT_FALSE(session.IsProductInfoConnected());
    EXPECT_EQ(references(), 0);
    EXPECT_TRUE(session.ConnectProductInfo());
    EXPECT_EQ(references(), 3);
}

TEST_F(ProductInfo, AFailedStepKeepsNoReference)
{
    const struct {
        const char* name;
        bool registered;
        DWORD failAt;
    } cases[] = {
        {"class not registered", false, kProductInfoNoFailure},
        {"creation", true, kProductInfoFailCreate},
        {"item", true, kProductInfoFailItem},
        {"second object", true, kProductInfoFailExtraObject},
        {"second interface", true, kProductInfoFailExtraInterface},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        Clean();
        if (c.registered)
            Register();
        FailAt(c.failAt);
        CAppSession session(nullptr, LanguageModeType::BuiltIn);
        EXPECT_FALSE(session.ConnectProductInfo());
        EXPECT_FALSE(session.IsProductInfoConnected());
        EXPECT_EQ(references(), 0);

        // The same session connects once the component works.
        Register();
        FailAt(kProductInfoNoFailure);
        EXPECT_TRUE(session.ConnectProductInfo());
        EXPECT_EQ(references(), 3);
    }
}

TEST_F(ProductInfo, ProductTextsKeepTheirFallbacks)
{
    for (const bool withComponent : {false, true})
    {
        SCOPED_TRACE(withComponent ? "with the component" : "without it");
        Clean();
        if (withComponent)
            Register();
        CQuorlWinApp app(L"Fallback App");
        ASSERT_NE(app.GetSession(), nullptr);
        CString name(L"stale");
        CString info(L"stale");
        EXPECT_EQ(app.LoadProductTexts(), E_FAIL);
        EXPECT_EQ(app.GetProductNameText(name), S_OK);
        EXPECT_EQ(app.GetProductInfoText(info), S_OK);
        EXPECT_EQ(name, L"Fallback App");
        EXPECT_TRUE(info.IsEmpty());
        EXPECT_EQ(app.GetSession()->IsProductInfoConnected(), withComponent ? TRUE : FALSE);
    }
}
