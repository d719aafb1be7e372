// The special-offer dialog class inside the test's process: what only the module's own callers
// reach (missing features from advertising events, the command line it built), with the texts and
// templates of the module compiled into the test.

#include "presentation/DlgSpecialOffer.h"

#include "framework/GdiObject.h"
#include "framework/ModuleState.h"

#include "support/LaunchRecords.h"
#include "support/OfferDialogDriver.h"
#include "support/UserKeyFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {
class SpecialOfferInProcess : public testreg::UserKeyFixture {};
} // namespace

TEST_F(SpecialOfferInProcess, MissingFeaturesFillTheBodyInTheOrderAdded)
{
    CDlgSpecialOffer dialog(100, nullptr);
    ASSERT_EQ(dialog.GetInitResult(), S_OK);
    dialog.AddMissingFeature("Spell check");
    dialog.AddMissingFeature(nullptr);           // a missing name counts as empty
    dialog.AddMissingFeature("Themes <B>2</B>"); // cannot add mark-up
    const std::wstring expected =
        L"For Spell check, , Themes \u2039B\u203A2\u2039/B\u203A and many more features of the complete suite, "
        L"Upgrade to the full version of Vexo and receive a special discount on the retail price.";

    offerui::Driver driver([](HWND dialogWindow) { offerui::Click(dialogWindow, offerui::kClose); });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    const offerui::DialogView& view = driver.Finish();
    ASSERT_TRUE(view.shown);
    EXPECT_EQ(view.body, expected);
    const std::wstring upgrade = L"Upgrade";
    const int at = static_cast<int>(expected.find(L"Upgrade to"));
    EXPECT_EQ(view.boldRanges, (std::vector<offerui::Range>{{at, at + static_cast<int>(upgrade.size())}}));
}

TEST_F(SpecialOfferInProcess, TextsWithoutAWindow)
{
    const struct {
        long id;
        UINT text, alternative;
        const wchar_t* expected;
    } cases[] = {
        // Past the discount period: the alternative, without any discount item.
        {21, 533, 534,
         L"Thank you for using Vexo. Upgrade online now and get the newest Full Version of Vexo, the complete "
         L"all-in-one suite for your everyday work and get a special discount.* \n\nLimited Time Offer: To upgrade "
         L"click <B>Buy Now</B>!"},
        // No alternative: the text itself, its left-over discount item removed.
        {21, 533, 0,
         L"Thank you for using Vexo. Upgrade online now and get the newest Full Version of Vexo, the complete "
         L"all-in-one suite for your everyday work and get a special <B></B> discount.* \n\nLimited Time Offer: To "
         L"upgrade click <B>Buy Now</B>!"},
        {23, 518, 0, L"Vexo Special Offer"},
        // No host policy: the product name is empty.
        {1, 524, 0,
         L"Thank you for using the  version. Buy online now the newest full version of Vexo, the all-in-one suite "
         L"for your everyday work and get a special discount.*"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE("offer " + std::to_string(c.id) + " text " + std::to_string(c.text));
        const CDlgSpecialOffer dialog(c.id, nullptr);
        EXPECT_EQ(dialog.ExpandOfferText(c.text, c.alternative).GetStdString(), c.expected);
    }
}

TEST_F(SpecialOfferInProcess, UnknownOfferNeverShows)
{
    CDlgSpecialOffer dialog(7, nullptr);
    EXPECT_EQ(dialog.GetInitResult(), E_FAIL);
    offerui::Driver driver([](HWND dialogWindow) { offerui::Click(dialogWindow, offerui::kClose); });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_FALSE(driver.Finish().shown);
}

TEST_F(SpecialOfferInProcess, BuyNowKeepsTheCommandLineItStarted)
{
    launch::Stub upgrade{L"VexoUpgrade.exe"};
    CDlgSpecialOffer dialog(150, nullptr);
    offerui::Driver driver([](HWND dialogWindow) { offerui::Click(dialogWindow, offerui::kBuy); });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_TRUE(driver.Finish().shown);
    // The module here is the test itself: the program beside it.
    const std::wstring expected = L"\"" + upgrade.Path() + L"\" SendData TNDO101";
    EXPECT_EQ(dialog.GetCommandLine().GetStdString(), expected);
    const auto started = upgrade.Wait();
    ASSERT_TRUE(started.has_value());
    EXPECT_EQ(started->commandLine, expected);
}

// The background, the fonts and the buttons' glyphs are all given back when the dialog goes, whichever
// template and buttons it had and however it was closed.
TEST_F(SpecialOfferInProcess, NoGdiObjectIsLeftAfterTheDialogCloses)
{
    const struct {
        long id;
        int button;
    } cases[] = {{1, offerui::kClose}, {21, offerui::kClose}, {100, offerui::kClose}};
    // The pictures load from the resource module, as they do from the DLL.
    const HINSTANCE resources = AfxGetResourceHandle();
    AfxSetResourceHandle(::GetModuleHandleW(nullptr));
    for (const auto& c : cases)
    {
        SCOPED_TRACE("offer " + std::to_string(c.id));
        const long before = framework::GetHeldGdiObjectCount();
        long whileShown = 0;
        {
            CDlgSpecialOffer dialog(c.id, nullptr);
            const int button = c.button;
            offerui::Driver driver([&whileShown, button](HWND dialogWindow) {
                whileShown = framework::GetHeldGdiObjectCount();
                offerui::Click(dialogWindow, button);
            });
            EXPECT_EQ(dialog.DoModal(), IDCANCEL);
            EXPECT_TRUE(driver.Finish().shown);
        }
        EXPECT_GT(whileShown, before) << "the dialog's picture and fonts are held while it shows";
        EXPECT_EQ(framework::GetHeldGdiObjectCount(), before);
    }
    AfxSetResourceHandle(resources);
}
