#pragma once

// Test support for the help notices inside the test's own process: the test's application with
// the module's texts and dictionary built into the test, the kit's dialogs registered with the help
// opener, and what the user sees of a message box that a driver thread finds.

#include "application/HelpOpeningWin.h"
#include "application/ModuleLanguage.h"
#include "application/QuorlWinApp.h"
#include "framework/DllStartup.h"
#include "ui/DlgNeverShowAgain.h"
#include "ui/DlgNoHelpViewer.h"

#include "support/OfferDialogDriver.h"
#include "support/UserKeyFixture.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace helptest {
inline constexpr int kBoxText = 0xFFFF;
inline constexpr int kCheckBox = 20504;

/// The application of the test, in English until a test sets another language.
class AppFixture : public testreg::UserKeyFixture {
protected:
    void SetUp() override
    {
        UserKeyFixture::SetUp();
        ASSERT_TRUE(AfxWinInit(::GetModuleHandleW(nullptr)));
        app.SetRegistryKey(L"Quorl");
        app.GetSession()->SetDictionaryResourceId(kModuleDictionaryResourceId);
        // Each test's application starts afresh: its first language switches it to the dictionary.
        GetModuleLanguageLock().Set(0);
        HelpOpenerDialogs dialogs;
        dialogs.neverShowAgainBox = ShowNeverShowAgainBox;
        dialogs.noHelpViewer = ShowNoHelpViewer;
        SetHelpOpenerDialogs(dialogs);
    }
    void TearDown() override
    {
        // The translations are the process's: the next test starts in English.
        if (app.GetCurrentLanguage().IsValid())
            SetLanguage("ENG");
        SetHelpOpenerDialogs(HelpOpenerDialogs{});
        UserKeyFixture::TearDown();
    }
    static void SetLanguage(const char* code) { ASSERT_TRUE(SetModuleLanguage(LanguageFromCode(code))) << code; }

    CQuorlWinApp app{L"Help Test"};
};

inline RECT ClientRectOf(HWND dialog, HWND child)
{
    RECT rect{};
    ::GetWindowRect(child, &rect);
    ::MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

/// What the user sees of a message box, positions in the box's client coordinates.
struct BoxView {
    bool shown = false;
    std::wstring caption;
    std::wstring text;
    RECT window{};
    RECT client{};
    std::map<int, RECT> buttons;
    bool checkBoxVisible = false;
    bool hasCheckBox = false;
    RECT checkBox{};
    std::wstring checkBoxText;
    /// 7, 7, 12 and 14 dialog units of the box in pixels (left, top, right, bottom).
    RECT units{7, 7, 12, 14};
};

inline BoxView ReadBox(HWND box)
{
    BoxView view;
    view.shown = true;
    view.caption = offerui::TextOf(box);
    view.text = offerui::TextOf(::GetDlgItem(box, kBoxText));
    ::GetWindowRect(box, &view.window);
    ::GetClientRect(box, &view.client);
    for (int id : {IDOK, IDCANCEL, IDYES, IDNO})
        if (const HWND button = ::GetDlgItem(box, id))
            view.buttons[id] = ClientRectOf(box, button);
    const HWND check = ::GetDlgItem(box, kCheckBox);
    view.hasCheckBox = check != nullptr;
    view.checkBoxVisible = check != nullptr && ::IsWindowVisible(check);
    if (check != nullptr)
        view.checkBox = ClientRectOf(box, check);
    view.checkBoxText = offerui::TextOf(check);
    ::MapDialogRect(box, &view.units);
    return view;
}

/// Runs the action on the first box the test's thread shows and records what the box showed.
class BoxDriver {
public:
    explicit BoxDriver(std::function<void(HWND)> action, std::chrono::milliseconds wait = std::chrono::seconds(15))
        : m_driver(
              [this, action = std::move(action)](HWND box) {
                  m_view = ReadBox(box);
                  action(box);
              },
              wait)
    {}
    /// Waits for the driver; what the box showed (shown false when none came).
    const BoxView& Finish()
    {
        m_driver.Finish();
        return m_view;
    }

private:
    BoxView m_view;
    offerui::Driver m_driver;
};
} // namespace helptest
