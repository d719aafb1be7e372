// The never-show-again message box as the user meets it: the system's box with a check box below
// its text, the answer kept in the registry, the text in mark-up, and its layout against the same
// box without the check box.

#include "ui/DlgNeverShowAgain.h"

#include "application/TranslatedStringWin.h"
#include "resources/resource.h"
#include "ui/CenterLinkResolver.h"

#include "support/DictionarySource.h"
#include "support/HelpTestApp.h"
#include "support/LoadedModule.h"
#include "support/TestRegistry.h"

#include <gtest/gtest.h>

#include <string>

namespace {
// Tests delete this whole tree, so it must stay a key that nothing but tests uses.
constexpr const wchar_t* kKey = L"SOFTWARE\\Quorl\\Tests\\NeverShowMeAgain";
constexpr const wchar_t* kValue = L"TestBox";
// Long enough that the check box label fits without widening the box;
// CheckBoxStandsWhereTheButtonsWere relies on that when it expects equal widths.
const wchar_t kLongText[] = L"The quick brown fox jumps over the lazy dog, and then it jumps back again.";

class NeverShowAgainBox : public helptest::AppFixture {
protected:
    /// Shows a box with flags and type; the driver does the action on it.
    int Show(UINT flags, const wchar_t* text, UINT type, const std::function<void(HWND)>& action,
             helptest::BoxView* view = nullptr)
    {
        // A new object for each call, so an answer can pass from one call to the next through the
        // registry only.
        CDlgNeverShowAgain box(kValue, HKEY_CURRENT_USER, kKey, flags);
        // The driver must exist before DoMessageBox, which does not return until the box is
        // answered. If no box appears, the view it gives has shown set to false.
        helptest::BoxDriver driver(action);
        const int answer = box.DoMessageBox(text, type, 0);
        const helptest::BoxView& seen = driver.Finish();
        // Copied out because the driver ends with this function.
        if (view != nullptr)
            *view = seen;
        return answer;
    }
    // A missing value reads as 0, just like a stored 0; HasStored tells the two apart.
    static DWORD Stored() { return testreg::ReadDword(HKEY_CURRENT_USER, kKey, kValue).value_or(0); }
    static bool HasStored() { return testreg::ReadDword(HKEY_CURRENT_USER, kKey, kValue).has_value(); }
};

void CheckAndPress(HWND box, int button)
{
    // Waits until the box has dealt with the check before pressing the button, because the button
    // closes the box and the answer is stored only if the check was seen.
    offerui::ClickAndWait(box, helptest::kCheckBox);
    offerui::Click(box, button);
}
} // namespace

TEST_F(NeverShowAgainBox, FlagsChooseTheCheckBoxAndTheMarkup)
{
    const wchar_t text[] = L"<b>Note</b>\nSee <a weblinkid=25>help</a>";
    const struct {
        // Bit 1 asks for the check box and bit 2 for mark-up, so 3 gives both. A null shownText
        // marks the rows whose expected text has to be built from the resolved link.
        UINT flags;
        bool checkBox;
        const wchar_t* shownText;
    } cases[] = {
        {0, false, text},
        {1, true, text},
        // With mark-up the box holds the plain text, which the mark-up static replaces.
        {2, false, nullptr},
        {3, true, nullptr},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE("flags " + std::to_string(c.flags));
        helptest::BoxView view;
        EXPECT_EQ(Show(
                      c.flags, text, MB_OK, [](HWND box) { offerui::Click(box, IDOK); }, &view),
                  IDOK);
        ASSERT_TRUE(view.shown);
        EXPECT_EQ(view.checkBoxVisible, c.checkBox);
        EXPECT_EQ(view.hasCheckBox, c.checkBox) << "no check box is made unless asked for";
        if (c.shownText != nullptr)
        {
            EXPECT_EQ(view.text, c.shownText);
        }
        else
        {
            // The mark-up static's text, its topic turned into a link to the page.
            const std::optional<std::wstring> url = CCenterLinkResolver().Resolve(25);
            ASSERT_TRUE(url.has_value());
            // The bold tags pass unchanged, the newline arrives as a br tag followed by a space,
            // and weblinkid=25 is replaced by an href with the address resolved for topic 25.
            EXPECT_EQ(view.text, L"<b>Note</b><br> See <a href=" + *url + L">help</a>");
        }
        if (c.checkBox)
        {
            EXPECT_EQ(view.checkBoxText, L"&Never show this message again");
        }
    }
}

TEST_F(NeverShowAgainBox, CheckedAnswerIsStoredExceptCancel)
{
    const struct {
        const char* what;
        bool check;
        int button;
        // No value means that nothing may be written at all, not that 0 is stored. What is stored
        // is the pressed button's identifier, and IDOK is 1.
        std::optional<DWORD> stored;
    } cases[] = {
        {"unchecked OK", false, IDOK, std::nullopt},
        {"unchecked Cancel", false, IDCANCEL, std::nullopt},
        {"checked Cancel", true, IDCANCEL, std::nullopt},
        {"checked OK", true, IDOK, 1},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        // Without this, an answer kept by an earlier case would silence the box. The checked OK
        // has to stay the last case, because the check after the loop uses the value it leaves
        // behind.
        testreg::DeleteTree(HKEY_CURRENT_USER, kKey);
        const int button = c.button;
        const bool check = c.check;
        helptest::BoxView view;
        const int answer = Show(
            1, L"Continue?", MB_OKCANCEL,
            [button, check](HWND box) {
                if (check)
                    CheckAndPress(box, button);
                else
                    offerui::Click(box, button);
            },
            &view);
        ASSERT_TRUE(view.shown);
        EXPECT_EQ(answer, c.button);
        EXPECT_EQ(testreg::ReadDword(HKEY_CURRENT_USER, kKey, kValue), c.stored);
    }
    // The OK stored last comes back without a box.
    helptest::BoxView view;
    // The driver would press Cancel if a box came up, so IDOK can only be the stored answer.
    EXPECT_EQ(Show(
                  1, L"Continue?", MB_OKCANCEL, [](HWND box) { offerui::Click(box, IDCANCEL); }, &view),
              IDOK);
    EXPECT_FALSE(view.shown) << "a silenced box never shows";
}

TEST_F(NeverShowAgainBox, OnlyAStoredAnswerOtherThanCancelSilencesTheBox)
{
    const struct {
        const char* what;
        std::function<void()> store;
        // Where a box is expected the driver presses Cancel. For the stored 2 the answer would be
        // IDCANCEL either way, so only this flag shows that the box really came up. The stored 6
        // comes back as IDYES although the box asked for has no Yes button: the value is not
        // matched against the type.
        bool shown;
        int answer;
    } cases[] = {
        {"stored 1", [] { testreg::SetDword(HKEY_CURRENT_USER, kKey, kValue, 1); }, false, IDOK},
        {"stored 6", [] { testreg::SetDword(HKEY_CURRENT_USER, kKey, kValue, IDYES); }, false, IDYES},
        {"stored 0", [] { testreg::SetDword(HKEY_CURRENT_USER, kKey, kValue, 0); }, true, IDCANCEL},
        {"stored 2", [] { testreg::SetDword(HKEY_CURRENT_USER, kKey, kValue, IDCANCEL); }, true, IDCANCEL},
        {"text", [] { testreg::SetString(HKEY_CURRENT_USER, kKey, kValue, L"1"); }, true, IDCANCEL},
        {"nothing", [] {}, true, IDCANCEL},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        testreg::DeleteTree(HKEY_CURRENT_USER, kKey);
        // Runs after the deletion, so the case's own value is the only one under the key.
        c.store();
        helptest::BoxView view;
        EXPECT_EQ(Show(
                      1, L"Continue?", MB_OKCANCEL, [](HWND box) { offerui::Click(box, IDCANCEL); }, &view),
                  c.answer);
        EXPECT_EQ(view.shown, c.shown);
    }
}

TEST_F(NeverShowAgainBox, CheckBoxStandsWhereTheButtonsWere)
{
    // The same text and type with and without the check box, so every difference between the two
    // views comes from the check box.
    helptest::BoxView plain;
    helptest::BoxView checked;
    Show(
        0, kLongText, MB_OKCANCEL, [](HWND box) { offerui::Click(box, IDOK); }, &plain);
    Show(
        1, kLongText, MB_OKCANCEL, [](HWND box) { offerui::Click(box, IDOK); }, &checked);
    ASSERT_TRUE(plain.shown && checked.shown);
    const RECT& units = checked.units;
    // The check box height plus the gap below it. With a top of 6 and a bottom of 16 the box grows
    // by 22: buttons that stood at 100 move to 122, and the check box fills 100 to 116.
    const int grow = units.top + units.bottom;

    EXPECT_EQ(checked.window.right - checked.window.left, plain.window.right - plain.window.left) << "wide enough";
    EXPECT_EQ(checked.window.bottom - checked.window.top, plain.window.bottom - plain.window.top + grow);
    for (int id : {IDOK, IDCANCEL})
    {
        SCOPED_TRACE(id);
        // Asserted first because indexing the map with a missing identifier would add an empty
        // rectangle and compare that.
        ASSERT_EQ(checked.buttons.count(id), 1u);
        EXPECT_EQ(checked.buttons[id].left, plain.buttons[id].left);
        EXPECT_EQ(checked.buttons[id].top, plain.buttons[id].top + grow);
    }
    EXPECT_EQ(checked.checkBox.left, units.left);
    EXPECT_EQ(checked.checkBox.top, plain.buttons[IDOK].top);
    EXPECT_EQ(checked.checkBox.bottom - checked.checkBox.top, units.bottom);
    EXPECT_TRUE(checked.checkBoxVisible);
}

TEST_F(NeverShowAgainBox, NarrowBoxGrowsWiderForTheLabel)
{
    helptest::BoxView plain;
    helptest::BoxView checked;
    Show(
        0, L"Hi", MB_OK, [](HWND box) { offerui::Click(box, IDOK); }, &plain);
    Show(
        1, L"Hi", MB_OK, [](HWND box) { offerui::Click(box, IDOK); }, &checked);
    ASSERT_TRUE(plain.shown && checked.shown);
    // The growth depends on the label's width, so it is measured from the two boxes and then used
    // to check the button's position.
    const int widen = (checked.window.right - checked.window.left) - (plain.window.right - plain.window.left);
    ASSERT_GT(widen, 0);
    // The label and its 7 units either side now just fit; the button moved by half the growth.
    EXPECT_EQ(checked.checkBox.right + checked.units.left, checked.client.right);
    // Integer division rounds down: a box that grows by 41 moves its button by 20.
    EXPECT_EQ(checked.buttons[IDOK].left, plain.buttons[IDOK].left + widen / 2);
    EXPECT_EQ(checked.window.left, plain.window.left) << "the left edge stays";
}

TEST_F(NeverShowAgainBox, LinkedControlIsDisabledWhileChecked)
{
    CDlgNeverShowAgain box(kValue, HKEY_CURRENT_USER, kKey, 1);
    // Set before DoMessageBox, since that call returns only after the box has closed.
    box.SetLinkedControl(IDCANCEL);
    std::vector<bool> enabled;
    helptest::BoxDriver driver([&enabled](HWND window) {
        const HWND cancel = ::GetDlgItem(window, IDCANCEL);
        // Three states are recorded in turn: before the first click, while checked, and after
        // unchecking. The waiting clicks make sure that each state is read after the box has
        // reacted.
        enabled.push_back(::IsWindowEnabled(cancel) != FALSE);
        offerui::ClickAndWait(window, helptest::kCheckBox);
        enabled.push_back(::IsWindowEnabled(cancel) != FALSE);
        offerui::ClickAndWait(window, helptest::kCheckBox);
        enabled.push_back(::IsWindowEnabled(cancel) != FALSE);
        offerui::Click(window, IDOK);
    });
    EXPECT_EQ(box.DoMessageBox(L"Linked", MB_OKCANCEL, 0), IDOK);
    EXPECT_TRUE(driver.Finish().shown);
    EXPECT_EQ(enabled, (std::vector<bool>{true, false, true}));
    EXPECT_FALSE(box.IsRemembered()) << "unchecked again before OK";
}

TEST_F(NeverShowAgainBox, StringFormsUseTheStoredTypeAndTheLanguage)
{
    SetLanguage("DEU");
    const auto translations = dictsource::Read(BRENTHAX_DICTIONARY_SOURCE);
    NeverShowAgainParams params;
    params.valueName = kValue;
    params.root = HKEY_CURRENT_USER;
    params.keyPath = kKey;
    params.flags = 1;
    // The only place where the buttons are chosen: the DoMessageBox form used below takes no type.
    params.type = MB_YESNO;
    CDlgNeverShowAgain box(params);
    helptest::BoxDriver driver([](HWND window) { CheckAndPress(window, IDNO); });
    // The cast picks the overload that takes a string identifier, whose text is then shown in the
    // selected language.
    EXPECT_EQ(box.DoMessageBox(static_cast<UINT>(IDS_HELP_OPEN_FAILED)), IDNO);
    const helptest::BoxView& view = driver.Finish();
    ASSERT_TRUE(view.shown);
    EXPECT_EQ(view.buttons.count(IDYES), 1u) << "the stored type gives Yes and No";
    // The %1 placeholder stays in the expected text, as this call passes nothing to fill it with.
    // A text missing from the dictionary source makes at throw, which fails the test.
    EXPECT_EQ(view.text, translations.at(L"The help file could not be opened.\n\n%1").at(L"DEU"));
    EXPECT_EQ(view.checkBoxText, translations.at(L"&Never show this message again").at(L"DEU"));
    EXPECT_EQ(Stored(), static_cast<DWORD>(IDNO));
    // FlagsChooseTheCheckBoxAndTheMarkup compares the label with its English text, so German must
    // not stay selected.
    SetLanguage("ENG");
}
