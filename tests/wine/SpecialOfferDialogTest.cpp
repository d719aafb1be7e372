// The special-offer dialog end to end, as a host meets it: the module registered with regsvr32,
// the special offer created through COM, ShowSpecialOffer called with the host's window, and the
// dialog read and driven like a user would.

#include "policy_provider/TestPolicyProvider.h"
#include "support/DictionarySource.h"
#include "support/LaunchRecords.h"
#include "support/OfferDialogDriver.h"
#include "support/OfferHostProcess.h"
#include "support/TestRegistry.h"

#include "brenthax.h"

#include <gtest/gtest.h>

#include <oleauto.h>

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

namespace {
using offerui::DialogView;
using offerui::Driver;
using offerui::Range;
using offerui::Render;
using offerui::Shown;

const wchar_t kQuorlKey[] = L"SOFTWARE\\Quorl";
const wchar_t kTestsKey[] = L"Software\\BrenthaxTests";
const wchar_t kNeverShowKey[] = L"SOFTWARE\\Quorl\\Shared\\NeverShowMeAgain";
const wchar_t kPolicyKey[] = L"SOFTWARE\\Quorl\\Shared";
const wchar_t kPageClass[] = L"BrenthaxTests.Page";
// A product name that tries to add mark-up: the body must show it as plain text.
const wchar_t kProductName[] = L"Vexo <B>Lite</B>";
const wchar_t kProductShown[] = L"Vexo \u2039B\u203ALite\u2039/B\u203A";

std::string Narrow(const std::wstring& text)
{
    std::string out(text.size() * 4 + 1, '\0');
    out.resize(
        static_cast<std::size_t>(::WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                                       out.data(), static_cast<int>(out.size()), nullptr, nullptr)));
    return out;
}

/// The English text in the language, as the dictionary source translates it.
std::wstring In(const std::wstring& language, const std::wstring& english)
{
    static const dictsource::Translations table = dictsource::Read(BRENTHAX_DICTIONARY_SOURCE);
    return dictsource::In(table, language, english);
}

std::wstring ReplaceAll(std::wstring text, const std::wstring& from, const std::wstring& to)
{
    for (std::size_t at = text.find(from); at != std::wstring::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

// The English texts of the offers (string table of the module).
const wchar_t kUpgradeNowAndSave[] = L"Upgrade Now and Save!";
const wchar_t kVexoSpecialOffer[] = L"Vexo Special Offer";
const wchar_t kSpecialOffer[] = L"Special Offer";
const wchar_t kIncredibleOffer[] = L"Vexo Incredible Offer";
const wchar_t kFooterShort[] = L"* Offer applies to downloadable serial numbers only and is subject to change.";
const wchar_t kFooterPleaseNote[] =
    L"*Please note\nOffer applies to a downloadable serial number and is subject to change. If you click Buy Now you "
    L"agree that Vexo will retrieve the serial number and edition from your system in order to inform you of the "
    L"additional features available. No other information or files will be retrieved from your system.";
const wchar_t kBodyProduct[] =
    L"Thank you for using the $PRODUCT version. Buy online now the newest full version of Vexo, the all-in-one suite "
    L"for your everyday work and get a special discount.*";
const wchar_t kBodyFeatures[] =
    L"For $MISSING_FEATURE_LIST and many more features of the complete suite, <B>Upgrade</B> to the full version of "
    L"Vexo and receive a special discount on the retail price.";
const wchar_t kBodyUpgrade[] =
    L"Thank you for using Vexo. Upgrade online now and get the newest Full Version of Vexo, the complete all-in-one "
    L"suite for your everyday work and get a special discount.*";
const wchar_t kBodyLimited[] =
    L"Thank you for using Vexo. Upgrade online now and get the newest Full Version of Vexo, the complete all-in-one "
    L"suite for your everyday work and get a special discount.* \n\nLimited Time Offer: To upgrade click <B>Buy "
    L"Now</B>!";

/// One offer row as its dialog shows it (the clock is past the end of every discount).
struct RowCase {
    long id;
    POINT titleOrigin; // in dialog units: tells the template
    const wchar_t* caption;
    const wchar_t* title;
    const wchar_t* body;
    const wchar_t* footer;
    bool checkBox;
};

const RowCase kRows[] = {
    {1, {175, 24}, kUpgradeNowAndSave, kSpecialOffer, kBodyProduct, kFooterShort, false},
    {20, {175, 15}, kUpgradeNowAndSave, kUpgradeNowAndSave, kBodyUpgrade, kFooterPleaseNote, false},
    {21, {175, 15}, kUpgradeNowAndSave, kIncredibleOffer, kBodyLimited, kFooterPleaseNote, true},
    {22, {175, 15}, kUpgradeNowAndSave, kIncredibleOffer, kBodyLimited, kFooterPleaseNote, true},
    {23, {175, 15}, kVexoSpecialOffer, kUpgradeNowAndSave, kBodyLimited, kFooterPleaseNote, true},
    {100, {175, 15}, kUpgradeNowAndSave, kUpgradeNowAndSave, kBodyFeatures, kFooterPleaseNote, false},
    {150, {175, 15}, kUpgradeNowAndSave, kUpgradeNowAndSave, kBodyUpgrade, kFooterPleaseNote, false},
    {500, {175, 15}, kUpgradeNowAndSave, kUpgradeNowAndSave, kBodyUpgrade, kFooterPleaseNote, false},
};

const RowCase& Row(long id)
{
    for (const RowCase& row : kRows)
        if (row.id == id)
            return row;
    return kRows[0];
}

BSTR Code(const wchar_t* text)
{
    return ::SysAllocString(text);
}

class SpecialOfferDialog : public ::testing::Test {
protected:
    void SetUp() override
    {
        testreg::DeleteTree(HKEY_CURRENT_USER, kQuorlKey);
        testreg::DeleteTree(HKEY_CURRENT_USER, kTestsKey);
        ASSERT_TRUE(SUCCEEDED(::CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)));
        // The host's policy provider names the product.
        const std::wstring provider = launch::BesideTests(kTestPolicyFileName);
        const std::wstring server = std::wstring(L"CLSID\\") + kTestPolicyClassIdText + L"\\InprocServer32";
        ASSERT_TRUE(testreg::SetString(HKEY_CLASSES_ROOT, server.c_str(), nullptr, provider));
        ASSERT_TRUE(testreg::SetString(HKEY_CLASSES_ROOT, server.c_str(), L"ThreadingModel", L"Both"));
        ASSERT_TRUE(testreg::SetString(HKEY_LOCAL_MACHINE, kPolicyKey, L"AdvertisingPolicy", kTestPolicyClassIdText));
        ASSERT_TRUE(testreg::SetString(HKEY_CURRENT_USER, kTestPolicyKeyPath, L"ProductName", kProductName));
        ASSERT_TRUE(SUCCEEDED(::CoCreateInstance(CLSID_SpecialOffer, nullptr, CLSCTX_INPROC_SERVER, IID_ISpecialOffer2,
                                                 reinterpret_cast<void**>(&m_offer))));
    }
    void TearDown() override
    {
        if (m_offer != nullptr)
            m_offer->Release();
        testreg::DeleteValue(HKEY_LOCAL_MACHINE, kPolicyKey, L"AdvertisingPolicy");
        testreg::DeleteTree(HKEY_CURRENT_USER, kQuorlKey);
        testreg::DeleteTree(HKEY_CURRENT_USER, kTestsKey);
        ::CoUninitialize();
    }

    /// Shows the offer as the host would, with the driver acting on the dialog.
    HRESULT Show(long id, const wchar_t* language, offerui::Action action, DialogView* view, long* result,
                 HWND parent = nullptr)
    {
        offerui::HostWindow host;
        Driver driver(std::move(action));
        BSTR code = Code(language);
        const HRESULT hr = m_offer->ShowSpecialOffer(id, code, parent != nullptr ? parent : host.get(), 0, result);
        ::SysFreeString(code);
        *view = driver.Finish();
        m_hostEnabledAfter = ::IsWindowEnabled(host.get()) != FALSE;
        m_host = host.get();
        return hr;
    }

    static void CloseButton(HWND dialog) { offerui::Click(dialog, offerui::kClose); }

    ISpecialOffer2* m_offer = nullptr;
    bool m_hostEnabledAfter = false;
    HWND m_host = nullptr;
};

void ExpectRow(const DialogView& view, const RowCase& row, const std::wstring& language, HWND dialogOwner)
{
    ASSERT_TRUE(view.shown);
    EXPECT_EQ(view.caption, In(language, row.caption));
    EXPECT_EQ(view.title, In(language, row.title));
    std::wstring body = ReplaceAll(In(language, row.body), L"$PRODUCT", kProductShown);
    body = ReplaceAll(body, L"$MISSING_FEATURE_LIST", L"");
    const Shown expected = Render(body);
    EXPECT_EQ(view.body, expected.text);
    EXPECT_EQ(view.boldRanges, expected.bold);
    EXPECT_EQ(view.footer, In(language, row.footer));
    EXPECT_EQ(view.checkBoxVisible, row.checkBox);
    if (row.checkBox)
    {
        EXPECT_FALSE(view.checkBoxChecked);
        EXPECT_EQ(view.checkBoxText, In(language, L"&Never show this message again"));
    }
    EXPECT_EQ(view.buyText, In(language, L"&Buy Now"));
    EXPECT_EQ(view.closeText, In(language, L"&Close"));
    EXPECT_FALSE(view.hasUpgradeButton);
    EXPECT_EQ(view.owner, dialogOwner);
    EXPECT_FALSE(view.ownerEnabled) << "the host window stays disabled while the offer is up";
}

} // namespace

TEST_F(SpecialOfferDialog, EveryRowShowsItsTextsInEnglish)
{
    for (const RowCase& row : kRows)
    {
        SCOPED_TRACE("offer " + std::to_string(row.id));
        DialogView view;
        long result = 0;
        POINT title = {};
        POINT expected = row.titleOrigin;
        const HRESULT hr = Show(
            row.id, L"ENG",
            [&](HWND dialog) {
                RECT frame = {};
                ::GetWindowRect(::GetDlgItem(dialog, offerui::kTitle), &frame);
                title = {frame.left, frame.top};
                ::ScreenToClient(dialog, &title);
                RECT units = {expected.x, expected.y, 0, 0};
                ::MapDialogRect(dialog, &units);
                expected = {units.left, units.top};
                CloseButton(dialog);
            },
            &view, &result);
        EXPECT_EQ(hr, S_OK);
        EXPECT_EQ(result, IDCANCEL);
        ExpectRow(view, row, L"ENG", m_host);
        EXPECT_EQ(title.x, expected.x);
        EXPECT_EQ(title.y, expected.y) << "the row's template";
        EXPECT_TRUE(m_hostEnabledAfter) << "the host window is enabled again";
    }
}

TEST_F(SpecialOfferDialog, RowsShowTheirTranslations)
{
    for (const wchar_t* language : {L"DEU", L"JPN", L"ENG"})
    {
        for (long id : {1L, 21L, 100L})
        {
            SCOPED_TRACE("offer " + std::to_string(id) + " in " + Narrow(language));
            DialogView view;
            long result = 0;
            EXPECT_EQ(Show(id, language, CloseButton, &view, &result), S_OK);
            ExpectRow(view, Row(id), language, m_host);
        }
    }
}

TEST_F(SpecialOfferDialog, CloseEscapeAndSystemCloseGiveCancel)
{
    const struct {
        const char* how;
        offerui::Action action;
    } cases[] = {
        {"Close", CloseButton},
        {"Escape", [](HWND dialog) { offerui::PressKey(dialog, VK_ESCAPE); }},
        {"system close", [](HWND dialog) { ::PostMessageW(dialog, WM_SYSCOMMAND, SC_CLOSE, 0); }},
    };
    launch::Stub upgrade{L"VexoUpgrade.exe"};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.how);
        DialogView view;
        long result = 0;
        EXPECT_EQ(Show(21, L"ENG", c.action, &view, &result), S_OK);
        EXPECT_TRUE(view.shown);
        EXPECT_EQ(result, IDCANCEL);
        EXPECT_TRUE(m_hostEnabledAfter);
    }
    EXPECT_FALSE(upgrade.Wait(500)) << "cancelling starts nothing";
}

TEST_F(SpecialOfferDialog, BuyNowStartsTheUpgradeProgramBesideTheModule)
{
    const struct {
        long id;
        const wchar_t* code;
        const char* how;
        offerui::Action action;
    } cases[] = {
        {21, L"O102", "Buy Now", [](HWND dialog) { offerui::Click(dialog, offerui::kBuy); }},
        {100, L"O102", "Buy Now", [](HWND dialog) { offerui::Click(dialog, offerui::kBuy); }},
        {23, L"O104", "Enter", [](HWND dialog) { offerui::PressKey(dialog, VK_RETURN); }},
        {500, L"BO101", "Buy Now", [](HWND dialog) { offerui::Click(dialog, offerui::kBuy); }},
    };
    launch::Stub upgrade{L"VexoUpgrade.exe"};
    for (const auto& c : cases)
    {
        SCOPED_TRACE("offer " + std::to_string(c.id) + " by " + c.how);
        DialogView view;
        long result = 0;
        EXPECT_EQ(Show(c.id, L"ENG", c.action, &view, &result), S_OK);
        EXPECT_EQ(result, IDOK);
        const auto started = upgrade.Wait();
        ASSERT_TRUE(started.has_value()) << "the upgrade program was not started";
        EXPECT_EQ(started->commandLine, L"\"" + upgrade.Path() + L"\" SendData " + c.code);
    }
}

TEST_F(SpecialOfferDialog, BuyNowOfTheExitOfferOpensTheSignedOfferUrl)
{
    launch::ScopedClassKeys classes{{L".htm", kPageClass, L"http", L"https"}};
    launch::Stub browser{kStubBrowserFileName};
    launch::Stub upgrade{L"VexoUpgrade.exe"};
    ASSERT_TRUE(launch::SetClassDefault(L".htm", kPageClass));
    ASSERT_TRUE(launch::SetClassDefault(std::wstring(kPageClass) + L"\\shell\\open\\command",
                                        L"\"" + browser.Path() + L"\" \"%1\""));
    DialogView view;
    long result = 0;
    EXPECT_EQ(Show(
                  1, L"ENG", [](HWND dialog) { offerui::Click(dialog, offerui::kBuy); }, &view, &result),
              S_OK);
    EXPECT_EQ(result, IDOK);
    const auto opened = browser.Wait();
    ASSERT_TRUE(opened.has_value()) << "no browser was started";
    // The host gets the same address for the offer from the module.
    long discount = 0;
    BSTR url = nullptr;
    ASSERT_EQ(m_offer->GetSpecialOfferURL(1, 0, &discount, &url), S_OK);
    const std::wstring expected = url != nullptr ? url : L"";
    ::SysFreeString(url);
    EXPECT_NE(expected.find(L"&spo_id=D101"), std::wstring::npos) << Narrow(expected);
    EXPECT_NE(expected.find(L"&spo_sid="), std::wstring::npos) << Narrow(expected);
    const std::vector<std::wstring> arguments = launch::Arguments(opened->commandLine);
    ASSERT_EQ(arguments.size(), 2u) << Narrow(opened->commandLine);
    EXPECT_EQ(arguments[1], expected);
    EXPECT_FALSE(upgrade.Wait(500)) << "offer 1 never runs the upgrade program";
}

TEST_F(SpecialOfferDialog, CheckBoxWritesItsStateAtEveryClick)
{
    std::vector<std::optional<DWORD>> stored;
    auto readValue = [] {
        DWORD value = 0;
        DWORD size = sizeof value;
        return ::RegGetValueW(HKEY_CURRENT_USER, kNeverShowKey, L"SoDlg4", RRF_RT_REG_DWORD, nullptr, &value, &size) ==
                       ERROR_SUCCESS
                   ? std::optional<DWORD>(value)
                   : std::nullopt;
    };
    DialogView view;
    long result = 0;
    EXPECT_EQ(Show(
                  21, L"ENG",
                  [&](HWND dialog) {
                      for (int click = 0; click < 3; ++click)
                      {
                          offerui::ClickAndWait(dialog, offerui::kCheckBox);
                          stored.push_back(readValue());
                      }
                      CloseButton(dialog);
                  },
                  &view, &result),
              S_OK);
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_EQ(stored, (std::vector<std::optional<DWORD>>{1, 0, 1}));

    // The user asked never to see it again: the next request returns at once, without a window.
    BOOL allowed = TRUE;
    EXPECT_EQ(m_offer->IsOfferAllowed(21, &allowed), S_OK);
    EXPECT_FALSE(allowed);
    EXPECT_EQ(Show(21, L"ENG", CloseButton, &view, &result), S_OK);
    EXPECT_FALSE(view.shown);
    EXPECT_EQ(result, IDCANCEL);
    // Other offers are not touched.
    EXPECT_EQ(m_offer->IsOfferAllowed(22, &allowed), S_OK);
    EXPECT_TRUE(allowed);
}

TEST_F(SpecialOfferDialog, TickingAndUntickingLeavesTheOfferAllowed)
{
    DialogView view;
    long result = 0;
    EXPECT_EQ(Show(
                  22, L"ENG",
                  [](HWND dialog) {
                      offerui::ClickAndWait(dialog, offerui::kCheckBox);
                      offerui::ClickAndWait(dialog, offerui::kCheckBox);
                      CloseButton(dialog);
                  },
                  &view, &result),
              S_OK);
    DWORD stored = 7;
    DWORD size = sizeof stored;
    EXPECT_EQ(::RegGetValueW(HKEY_CURRENT_USER, kNeverShowKey, L"SoDlg5", RRF_RT_REG_DWORD, nullptr, &stored, &size),
              ERROR_SUCCESS);
    EXPECT_EQ(stored, 0u);
    BOOL allowed = FALSE;
    EXPECT_EQ(m_offer->IsOfferAllowed(22, &allowed), S_OK);
    EXPECT_TRUE(allowed);
    EXPECT_EQ(Show(22, L"ENG", CloseButton, &view, &result), S_OK);
    EXPECT_TRUE(view.shown);
}

TEST_F(SpecialOfferDialog, OffersWithoutTheBoxIgnoreTheStore)
{
    // A stored value for another dialog kind does not suppress offer 20, and it writes none.
    ASSERT_TRUE(testreg::SetDword(HKEY_CURRENT_USER, kNeverShowKey, L"SoDlg4", 1));
    DialogView view;
    long result = 0;
    EXPECT_EQ(Show(
                  20, L"ENG",
                  [](HWND dialog) {
                      offerui::ClickAndWait(dialog, offerui::kCheckBox);
                      CloseButton(dialog);
                  },
                  &view, &result),
              S_OK);
    EXPECT_TRUE(view.shown);
    EXPECT_FALSE(view.checkBoxVisible);
    framework::CRegKey key;
    ASSERT_EQ(::RegOpenKeyExW(HKEY_CURRENT_USER, kNeverShowKey, 0, KEY_READ, key.put()), ERROR_SUCCESS);
    DWORD values = 0;
    ASSERT_EQ(::RegQueryInfoKeyW(key.get(), nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &values, nullptr,
                                 nullptr, nullptr, nullptr),
              ERROR_SUCCESS);
    EXPECT_EQ(values, 1u) << "offer 20 wrote a never-show-again value";
}

TEST_F(SpecialOfferDialog, RequestsWithoutADialog)
{
    const struct {
        long id;
        HRESULT hr;
        long result;
    } cases[] = {
        {50, S_OK, -1}, // a row without template: no window can be made
        {200, S_OK, -1},
        {7, E_INVALIDARG, 12345}, // unknown: nothing is written
        {-1, E_INVALIDARG, 12345},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE("offer " + std::to_string(c.id));
        DialogView view;
        long result = 12345;
        EXPECT_EQ(Show(c.id, L"ENG", CloseButton, &view, &result), c.hr);
        EXPECT_FALSE(view.shown);
        EXPECT_EQ(result, c.result);
        EXPECT_TRUE(m_hostEnabledAfter);
    }
}

TEST_F(SpecialOfferDialog, NullResultAndMissingParentStillShowTheDialog)
{
    // No parent, and a handle that names no window: the dialog shows without that owner.
    for (const HWND parent : {HWND(nullptr), reinterpret_cast<HWND>(static_cast<INT_PTR>(0x7FFF0010))})
    {
        SCOPED_TRACE(parent == nullptr ? "no parent" : "not a window");
        Driver driver(CloseButton);
        BSTR code = Code(L"ENG");
        EXPECT_EQ(m_offer->ShowSpecialOffer(21, code, parent, 0, nullptr), S_OK);
        ::SysFreeString(code);
        const DialogView& view = driver.Finish();
        EXPECT_TRUE(view.shown);
        if (parent != nullptr)
        {
            EXPECT_NE(view.owner, parent);
        }
    }
}

TEST_F(SpecialOfferDialog, ComesToTheFrontWithTheFocus)
{
    // Whether this process or another one owns the foreground window, the shown offer does, and the
    // keyboard focus lies in it.
    const std::wstring ready = launch::BesideTests(L"offer_front_ready.flag");
    const std::wstring done = launch::BesideTests(L"offer_front_done.flag");
    for (const bool otherProcess : {false, true})
    {
        SCOPED_TRACE(otherProcess ? "another process in front" : "this process in front");
        ::DeleteFileW(ready.c_str());
        ::DeleteFileW(done.c_str());
        offerui::HostWindow ownFront;
        std::optional<offerhost::Host> other;
        if (otherProcess)
        {
            other.emplace(std::vector<std::wstring>{L"front", L"signal:" + ready, L"wait:" + done});
            ASSERT_TRUE(offerhost::WaitForFlag(ready));
        }
        else
        {
            ::SetForegroundWindow(ownFront.get());
        }
        DWORD frontProcess = 0;
        ::GetWindowThreadProcessId(::GetForegroundWindow(), &frontProcess);
        ASSERT_EQ(frontProcess, otherProcess ? other->ProcessId() : ::GetCurrentProcessId());

        bool inFront = false;
        bool focusInside = false;
        DialogView view;
        long result = 0;
        EXPECT_EQ(Show(
                      21, L"ENG",
                      [&](HWND dialog) {
                          inFront = ::GetForegroundWindow() == dialog;
                          GUITHREADINFO thread = {};
                          thread.cbSize = sizeof thread;
                          focusInside = ::GetGUIThreadInfo(::GetWindowThreadProcessId(dialog, nullptr), &thread) &&
                                        (thread.hwndFocus == dialog || ::IsChild(dialog, thread.hwndFocus));
                          CloseButton(dialog);
                      },
                      &view, &result),
                  S_OK);
        if (FILE* flag = _wfopen(done.c_str(), L"w"))
            std::fclose(flag);
        EXPECT_TRUE(view.shown);
        EXPECT_TRUE(inFront);
        EXPECT_TRUE(focusInside);
        if (other)
        {
            EXPECT_EQ(other->Finish(), (offerhost::Lines{"created 00000000"}));
        }
    }
    ::DeleteFileW(ready.c_str());
    ::DeleteFileW(done.c_str());
}

TEST_F(SpecialOfferDialog, PictureBandAndFontsLookAsDesigned)
{
    struct Look {
        COLORREF pictureCorner = 0, whiteStrip = 0, band = 0;
        LOGFONTW title = {}, footer = {};
        int pixelsPerInch = 0;
    } look;
    auto fontOf = [](HWND control) {
        LOGFONTW font = {};
        ::GetObjectW(reinterpret_cast<HFONT>(::SendMessageW(control, WM_GETFONT, 0, 0)), sizeof font, &font);
        return font;
    };
    DialogView view;
    long result = 0;
    EXPECT_EQ(Show(
                  21, L"ENG",
                  [&](HWND dialog) {
                      RECT client = {};
                      ::GetClientRect(dialog, &client);
                      const int pictureWidth = client.right * 388 / 564;
                      const int pictureHeight = client.bottom * 301 / 353;
                      const HDC dc = ::GetDC(dialog);
                      look.pixelsPerInch = ::GetDeviceCaps(dc, LOGPIXELSY);
                      look.pictureCorner = ::GetPixel(dc, 4, 4);
                      look.whiteStrip = ::GetPixel(dc, (pictureWidth + client.right) / 2, 2);
                      look.band = ::GetPixel(dc, client.right - 2, (pictureHeight + client.bottom) / 2);
                      ::ReleaseDC(dialog, dc);
                      look.title = fontOf(::GetDlgItem(dialog, offerui::kTitle));
                      look.footer = fontOf(::GetDlgItem(dialog, offerui::kFooter));
                      CloseButton(dialog);
                  },
                  &view, &result),
              S_OK);
    ASSERT_TRUE(view.shown);
    // The picture's corner is its deep blue; right of it white; below it the button face.
    EXPECT_LT(GetRValue(look.pictureCorner), 60);
    EXPECT_GT(GetBValue(look.pictureCorner), 100);
    EXPECT_EQ(look.whiteStrip, RGB(255, 255, 255));
    EXPECT_EQ(look.band, ::GetSysColor(COLOR_BTNFACE));
    EXPECT_EQ(look.title.lfWeight, FW_BOLD);
    EXPECT_EQ(look.footer.lfWeight, FW_THIN);
    EXPECT_EQ(look.footer.lfHeight, -(7 * look.pixelsPerInch) / 72);
}

TEST_F(SpecialOfferDialog, IsOfferAllowedChecksItsArguments)
{
    EXPECT_EQ(m_offer->IsOfferAllowed(21, nullptr), E_INVALIDARG);
    const struct {
        long id;
        BOOL allowed;
    } cases[] = {{1, TRUE}, {21, TRUE}, {50, TRUE}, {7, FALSE}, {-1, FALSE}};
    for (const auto& c : cases)
    {
        BOOL allowed = 2;
        EXPECT_EQ(m_offer->IsOfferAllowed(c.id, &allowed), S_OK);
        EXPECT_EQ(allowed, c.allowed) << "offer " << c.id;
    }
}
