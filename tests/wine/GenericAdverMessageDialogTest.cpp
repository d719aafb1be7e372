// The generic advert message end to end, as a host meets it: the module registered with regsvr32,
// the generic dialog trigger created through COM, ShowDialog called with the host's window, and the
// dialog read and driven like a user would, with the never-show-again value watched in the registry.

#include "support/DictionarySource.h"
#include "support/OfferDialogDriver.h"
#include "support/UserKeyFixture.h"

#include "brenthax.h"

#include <gtest/gtest.h>

#include <oleauto.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {
using offerui::ControlView;
using offerui::DialogView;
using offerui::Driver;

const wchar_t kNeverShowKey[] = L"SOFTWARE\\Quorl\\Shared\\NeverShowMeAgain";
const wchar_t kValue[] = L"AdverDlg2";

constexpr int kBannerPlace = 1028;
constexpr int kHeader = 1002;
constexpr int kBody = 1044;
constexpr int kCheckBox = 1016;
constexpr int kBuyNow = 1006;
constexpr int kInstall = 1023;
constexpr int kCancel = 1056;
constexpr long kUntouched = 12345;

// The English texts of the mobile-app message (string table of the module).
const wchar_t kCaption[] = L"Vexo on Your Phone";
const wchar_t kName[] = L"Vexo Mobile";
const wchar_t kText[] =
    L"Take your work with you. <B>Vexo Mobile</B> opens your documents, spreadsheets and presentations on your "
    L"phone and tablet, so you can read and edit them wherever you are.\n\nClick Install to set it up now.";

std::optional<DWORD> StoredValue()
{
    DWORD value = 0;
    DWORD size = sizeof value;
    if (::RegGetValueW(HKEY_CURRENT_USER, kNeverShowKey, kValue, RRF_RT_REG_DWORD, nullptr, &value, &size) !=
        ERROR_SUCCESS)
        return std::nullopt;
    return value;
}

void Click(HWND dialog, int id)
{
    offerui::Click(dialog, id);
}

/// Moves the focus to a control, as Tab or a click would, and presses Enter there.
void EnterOn(HWND dialog, int id)
{
    ::SendMessageW(dialog, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(::GetDlgItem(dialog, id)), TRUE);
    offerui::PressKey(dialog, VK_RETURN);
}

/// The English text in the language, as the dictionary source translates it.
std::wstring In(const std::wstring& language, const std::wstring& english)
{
    static const dictsource::Translations table = dictsource::Read(BRENTHAX_DICTIONARY_SOURCE);
    return dictsource::In(table, language, english);
}

class GenericAdverMessageDialog : public testreg::UserKeyFixture {
protected:
    void SetUp() override
    {
        UserKeyFixture::SetUp();
        ASSERT_TRUE(SUCCEEDED(::CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)));
        ASSERT_EQ(::CoCreateInstance(CLSID_DownloadAndActivationTriggers, nullptr, CLSCTX_INPROC_SERVER,
                                     IID_IGenericDlgTrigger, reinterpret_cast<void**>(&m_trigger)),
                  S_OK);
        SetLanguage(L"ENG");
    }
    void TearDown() override
    {
        if (m_trigger != nullptr)
            m_trigger->Release();
        ::CoUninitialize();
        UserKeyFixture::TearDown();
    }

    /// Sets the module language as a host does, through the special offer.
    static void SetLanguage(const wchar_t* code)
    {
        IAdverSessionLanguage* language = nullptr;
        ASSERT_EQ(::CoCreateInstance(CLSID_SpecialOffer, nullptr, CLSCTX_INPROC_SERVER, IID_IAdverSessionLanguage,
                                     reinterpret_cast<void**>(&language)),
                  S_OK);
        BSTR text = ::SysAllocString(code);
        EXPECT_EQ(language->SetLanguage(text), S_OK);
        ::SysFreeString(text);
        language->Release();
    }

    /// Shows the message as a host would, with the driver acting on the dialog.
    HRESULT Show(long id, offerui::Action action, DialogView* view, long* result, HWND parent = nullptr)
    {
        offerui::HostWindow host;
        Driver driver(std::move(action));
        const HRESULT hr = m_trigger->ShowDialog(static_cast<GenericAdverMessageId>(id),
                                                 parent != nullptr ? parent : host.get(), 0, result);
        *view = driver.Finish();
        m_hostEnabledAfter = ::IsWindowEnabled(host.get()) != FALSE;
        m_host = host.get();
        return hr;
    }

    IGenericDlgTrigger* m_trigger = nullptr;
    bool m_hostEnabledAfter = false;
    HWND m_host = nullptr;
};

void ExpectMobileMessage(const DialogView& view, const std::wstring& language, HWND host)
{
    ASSERT_TRUE(view.shown);
    EXPECT_EQ(view.caption, In(language, kCaption));
    const ControlView& header = view.controls.at(kHeader);
    EXPECT_EQ(header.text, In(language, kName));
    EXPECT_TRUE(header.bold) << "the header is bold";
    const offerui::Shown body = offerui::Render(In(language, kText));
    const ControlView& shownBody = view.controls.at(kBody);
    EXPECT_EQ(shownBody.text, body.text);
    EXPECT_EQ(shownBody.boldRanges, body.bold);
    const ControlView& box = view.controls.at(kCheckBox);
    EXPECT_TRUE(box.visible);
    EXPECT_FALSE(box.checked);
    EXPECT_EQ(box.text, In(language, L"&Never show this message again"));
    // Install and Cancel show, drawn by the module; Buy Now is hidden.
    for (const auto& [id, text] : {std::pair{kInstall, L"&Install"}, std::pair{kCancel, L"&Cancel"}})
    {
        const ControlView& button = view.controls.at(id);
        EXPECT_TRUE(button.visible) << id;
        EXPECT_TRUE(button.ownerDrawn) << id;
        EXPECT_EQ(button.text, In(language, text)) << id;
    }
    EXPECT_FALSE(view.controls.at(kBuyNow).visible);
    EXPECT_EQ(view.owner, host);
    EXPECT_FALSE(view.ownerEnabled) << "the host window stays disabled while the message is up";
}

} // namespace

TEST_F(GenericAdverMessageDialog, ShowsTheMobileAppMessageInTheModuleLanguage)
{
    for (const wchar_t* language : {L"ENG", L"DEU", L"JPN", L"ENG"})
    {
        SCOPED_TRACE(::testing::PrintToString(std::wstring(language)));
        SetLanguage(language);
        DialogView view;
        long result = 0;
        EXPECT_EQ(Show(
                      2, [](HWND dialog) { Click(dialog, kCancel); }, &view, &result),
                  S_OK);
        EXPECT_EQ(result, IDCANCEL);
        ExpectMobileMessage(view, language, m_host);
        EXPECT_TRUE(m_hostEnabledAfter) << "the host window is enabled again";
    }
}

TEST_F(GenericAdverMessageDialog, TheBannerShowsInItsPlace)
{
    COLORREF corner = 0;
    COLORREF beside = 0;
    DialogView view;
    long result = 0;
    EXPECT_EQ(Show(
                  2,
                  [&](HWND dialog) {
                      RECT place = {};
                      ::GetWindowRect(::GetDlgItem(dialog, kBannerPlace), &place);
                      ::MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&place), 2);
                      const HDC dc = ::GetDC(dialog);
                      corner = ::GetPixel(dc, place.left + 4, place.top + 4);
                      beside = ::GetPixel(dc, place.right + 4, place.top + 4);
                      ::ReleaseDC(dialog, dc);
                      Click(dialog, kCancel);
                  },
                  &view, &result),
              S_OK);
    ASSERT_TRUE(view.shown);
    // The banner's top rows, the last of its picture to be read, are its deep blue; right of the
    // place the dialog keeps its face.
    EXPECT_LT(GetRValue(corner), 60);
    EXPECT_GT(GetBValue(corner), 100);
    EXPECT_EQ(beside, ::GetSysColor(COLOR_BTNFACE));
}

TEST_F(GenericAdverMessageDialog, TheButtonThatClosedItAndTheTickComeBack)
{
    const struct {
        const char* how;
        bool tick;
        offerui::Action close;
        long result;
        HRESULT hr;
    } cases[] = {
        {"Install", false, [](HWND dialog) { Click(dialog, kInstall); }, 256, S_OK},
        {"Cancel", false, [](HWND dialog) { Click(dialog, kCancel); }, IDCANCEL, S_OK},
        {"Escape", false, [](HWND dialog) { offerui::PressKey(dialog, VK_ESCAPE); }, IDCANCEL, S_OK},
        {"close box", false, [](HWND dialog) { ::PostMessageW(dialog, WM_SYSCOMMAND, SC_CLOSE, 0); }, IDCANCEL, S_OK},
        {"Enter on Install", false, [](HWND dialog) { EnterOn(dialog, kInstall); }, 256, S_OK},
        // The message has no OK button: Enter elsewhere leaves it up, and Cancel then ends it.
        {"Enter on the body, then Cancel", false,
         [](HWND dialog) {
             EnterOn(dialog, kBody);
             Click(dialog, kCancel);
         },
         IDCANCEL, S_OK},
        {"ticked, Enter on the box, then Cancel", true,
         [](HWND dialog) {
             EnterOn(dialog, kCheckBox);
             Click(dialog, kCancel);
         },
         IDCANCEL, S_FALSE},
        {"ticked, Install", true, [](HWND dialog) { Click(dialog, kInstall); }, 256, S_FALSE},
        {"ticked, Cancel", true, [](HWND dialog) { Click(dialog, kCancel); }, IDCANCEL, S_FALSE},
        {"ticked, close box", true, [](HWND dialog) { ::PostMessageW(dialog, WM_SYSCOMMAND, SC_CLOSE, 0); }, IDCANCEL,
         S_FALSE},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.how);
        testreg::DeleteTree(HKEY_CURRENT_USER, testreg::kQuorlKeyPath);
        std::optional<DWORD> whileShown;
        DialogView view;
        long result = kUntouched;
        const HRESULT hr = Show(
            2,
            [&](HWND dialog) {
                if (c.tick)
                    offerui::ClickAndWait(dialog, kCheckBox);
                whileShown = StoredValue();
                c.close(dialog);
            },
            &view, &result);
        EXPECT_TRUE(view.shown);
        EXPECT_EQ(hr, c.hr);
        EXPECT_EQ(result, c.result);
        if (c.tick)
        {
            EXPECT_EQ(whileShown, std::optional<DWORD>(1)) << "written at the click";
        }
        else
        {
            EXPECT_EQ(whileShown, std::nullopt) << "nothing written before a click";
        }
        EXPECT_EQ(StoredValue(), std::optional<DWORD>(0)) << "the call leaves the value at 0";
        EXPECT_TRUE(m_hostEnabledAfter);
    }
}

TEST_F(GenericAdverMessageDialog, TheBoxWritesItsStateAtEveryClick)
{
    std::vector<std::optional<DWORD>> stored;
    DialogView view;
    long result = 0;
    const HRESULT hr = Show(
        2,
        [&](HWND dialog) {
            for (int click = 0; click < 3; ++click)
            {
                offerui::ClickAndWait(dialog, kCheckBox);
                stored.push_back(StoredValue());
            }
            offerui::ClickAndWait(dialog, kCheckBox);
            Click(dialog, kInstall);
        },
        &view, &result);
    EXPECT_EQ(stored, (std::vector<std::optional<DWORD>>{1, 0, 1}));
    // Cleared again before closing: the tick is not reported.
    EXPECT_EQ(hr, S_OK);
    EXPECT_EQ(result, 256);
    // The module never keeps the message away by itself: the next call shows it.
    EXPECT_EQ(Show(
                  2, [](HWND dialog) { Click(dialog, kCancel); }, &view, &result),
              S_OK);
    EXPECT_TRUE(view.shown);
}

TEST_F(GenericAdverMessageDialog, CallsThatShowNothing)
{
    const struct {
        const char* what;
        long id;
        std::optional<DWORD> before;
        HRESULT hr;
        std::optional<DWORD> after;
    } cases[] = {
        {"id 0", 0, std::nullopt, E_INVALIDARG, std::nullopt},
        {"id 3", 3, std::nullopt, E_INVALIDARG, std::nullopt},
        {"id -1", -1, std::nullopt, E_INVALIDARG, std::nullopt},
        {"id 3 with the value set", 3, 1, E_INVALIDARG, 1},
        // In range but without a row of its own: the default row, which never shows.
        {"id 1", 1, std::nullopt, S_FALSE, std::nullopt},
        // The host's earlier tick, still stored: suppressed once, and the value is reset.
        {"id 2 with the value set", 2, 1, S_FALSE, 0},
        {"id 2 with another non-zero value", 2, 0xFFFFFFFF, S_FALSE, 0},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        testreg::DeleteTree(HKEY_CURRENT_USER, testreg::kQuorlKeyPath);
        if (c.before)
        {
            ASSERT_TRUE(testreg::SetDword(HKEY_CURRENT_USER, kNeverShowKey, kValue, *c.before));
        }
        DialogView view;
        long result = kUntouched;
        EXPECT_EQ(Show(
                      c.id, [](HWND dialog) { Click(dialog, kCancel); }, &view, &result),
                  c.hr);
        EXPECT_FALSE(view.shown);
        EXPECT_EQ(result, kUntouched) << "the out-result is not written";
        EXPECT_EQ(StoredValue(), c.after);
        EXPECT_TRUE(m_hostEnabledAfter);
    }
}

TEST_F(GenericAdverMessageDialog, NullResultAndMissingParentStillShowTheDialog)
{
    // No parent, and a handle that names no window: the dialog shows without that owner.
    for (const HWND parent : {HWND(nullptr), reinterpret_cast<HWND>(static_cast<INT_PTR>(0x7FFF0010))})
    {
        SCOPED_TRACE(parent == nullptr ? "no parent" : "not a window");
        Driver driver([](HWND dialog) { Click(dialog, kInstall); });
        EXPECT_EQ(m_trigger->ShowDialog(GenericAdverMessageMobileApp, parent, 0, nullptr), S_OK);
        const DialogView& view = driver.Finish();
        EXPECT_TRUE(view.shown);
        if (parent != nullptr)
        {
            EXPECT_NE(view.owner, parent);
        }
    }
}
