// Strings, message boxes, dialogs, menus, combo boxes and property sheets in the UI language,
// with real windows and the test's own German and French dictionary.

#include "support/DictionaryAppFixture.h"

#include "application/ModuleLanguage.h"
#include "application/QuorlWinApp.h"
#include "application/TranslatedStringWin.h"
#include "application/WindowTranslation.h"
#include "framework/ComboBox.h"
#include "framework/DataExchange.h"
#include "framework/Dialog.h"
#include "framework/DllStartup.h"
#include "framework/MessageMap.h"
#include "framework/PropertySheet.h"
#include "framework/WinApp.h"

#include "support/CountingPage.h"
#include "support/OfferDialogDriver.h"

#include <gtest/gtest.h>

#include <commctrl.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

namespace {

const wchar_t* const kAppName = L"Translation Test";
constexpr UINT kDialog = 300;
constexpr UINT kFirstPage = 301;
constexpr UINT kSecondPage = 302;
constexpr UINT kMenu = 400;

std::wstring Text(HWND window)
{
    if (window == nullptr)
        return L"(no window)";
    CString text;
    CWnd::FromHandle(window)->GetWindowText(text);
    return text.GetStdString();
}

std::vector<std::wstring> Items(HWND box)
{
    std::vector<std::wstring> items;
    const int count = static_cast<int>(::SendMessageW(box, CB_GETCOUNT, 0, 0));
    for (int i = 0; i < count; ++i)
    {
        std::wstring item(static_cast<std::size_t>(::SendMessageW(box, CB_GETLBTEXTLEN, i, 0)), L'\0');
        ::SendMessageW(box, CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(item.data()));
        items.push_back(item.c_str());
    }
    return items;
}

std::wstring ExItem(HWND box, int index)
{
    wchar_t text[64] = {};
    COMBOBOXEXITEMW item = {};
    item.mask = CBEIF_TEXT;
    item.iItem = index;
    item.pszText = text;
    item.cchTextMax = 64;
    ::SendMessageW(box, CBEM_GETITEMW, 0, reinterpret_cast<LPARAM>(&item));
    return text;
}

void AddExItem(HWND box, const wchar_t* text)
{
    COMBOBOXEXITEMW item = {};
    item.mask = CBEIF_TEXT;
    item.iItem = -1;
    item.pszText = const_cast<wchar_t*>(text);
    ::SendMessageW(box, CBEM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&item));
}

// The test dialog, shown modeless so the test can walk it as it likes.
class CTranslationDialog : public CDialog {
public:
    CTranslationDialog() : CDialog(kDialog) {}

    CComboBox plain;
    CComboBox sorted;
    CComboBox withData;

    void DoDataExchange(CDataExchange* dx) override
    {
        DDX_Control(dx, 3003, plain);
        DDX_Control(dx, 3004, sorted);
        DDX_Control(dx, 3005, withData);
    }
    BOOL OnInitDialog() override
    {
        CDialog::OnInitDialog();
        for (const wchar_t* colour : {L"Red", L"Green", L"Blue"})
            plain.AddString(colour);
        plain.SetCurSel(1);
        // Inserted out of order: only a refill (which adds) sorts them.
        sorted.InsertString(0, L"Red");
        sorted.InsertString(1, L"Blue");
        for (const wchar_t* colour : {L"Red", L"Green", L"Blue"})
            withData.AddString(colour);
        withData.SetItemData(2, 0x1234);
        withData.SetCurSel(0);
        HWND unbound = ::GetDlgItem(m_hWnd, 3009);
        ::SendMessageW(unbound, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(L"Red"));
        ::SendMessageW(unbound, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(L"Green"));
        HWND dropDownEx = ::GetDlgItem(m_hWnd, 3006);
        AddExItem(dropDownEx, L"Red");
        ::SetWindowTextW(reinterpret_cast<HWND>(::SendMessageW(dropDownEx, CBEM_GETEDITCONTROL, 0, 0)), L"Green");
        // A child of each ComboBoxEx32 shows whether the walk went inside it.
        for (int id : {3006, 3007})
            ::CreateWindowExW(0, L"STATIC", L"Green", WS_CHILD, 0, 0, 10, 10, Item(id),
                              reinterpret_cast<HMENU>(static_cast<INT_PTR>(id + 10)), nullptr, nullptr);
        return TRUE;
    }
    HWND Item(int id) const { return ::GetDlgItem(m_hWnd, id); }
    HWND SimpleExChild() const { return ::GetDlgItem(Item(3007), 3017); }
    HWND DropDownExChild() const { return ::GetDlgItem(Item(3006), 3016); }
    HWND DropDownExEdit() const
    {
        return reinterpret_cast<HWND>(::SendMessageW(Item(3006), CBEM_GETEDITCONTROL, 0, 0));
    }
};

class TranslationFixture : public DictionaryAppFixture {
protected:
    TranslationFixture() : DictionaryAppFixture(kAppName) {}

    static void SetUpTestSuite()
    {
        INITCOMMONCONTROLSEX classes = {sizeof(classes), ICC_USEREX_CLASSES | ICC_STANDARD_CLASSES};
        ::InitCommonControlsEx(&classes);
    }
};

TEST_F(TranslationFixture, StringsLoadInTheUiLanguage)
{
    SetLanguage("DEU");
    struct Case {
        std::uint32_t id;
        const wchar_t* text;
    };
    const Case cases[] = {
        {0, L""},   {0x10000, L""}, {0xFFFF, L"Last string"}, {10, L"Kurzer Text"}, {14, L"Nothing to translate"},
        {9999, L""}};
    for (const Case& c : cases)
        EXPECT_STREQ(GetTranslatedString(c.id), c.text) << c.id;
    EXPECT_STREQ(MakeTranslatedString(15), L"Alle löschen");

    CString kept = L"previous";
    EXPECT_FALSE(LoadTranslatedString(kept, 9999));
    EXPECT_STREQ(kept, L"previous") << "a missing string leaves the text as it was";
    EXPECT_TRUE(LoadTranslatedString(kept, 14));
    EXPECT_STREQ(kept, L"Nothing to translate");

    CString wide = L"previous";
    LoadTranslatedWideString(::GetModuleHandleW(nullptr), 10, wide);
    EXPECT_STREQ(wide, L"Kurzer Text");
    wide = L"previous";
    LoadTranslatedWideString(::GetModuleHandleW(nullptr), 9999, wide);
    EXPECT_STREQ(wide, L"previous");

    SetLanguage("ENG");
    EXPECT_STREQ(GetTranslatedString(10), L"Short text");
}

TEST_F(TranslationFixture, BufferLoadingCutsAndNeverWritesIntoAnEmptyBuffer)
{
    SetLanguage("DEU");
    HINSTANCE module = ::GetModuleHandleW(nullptr);
    struct Case {
        UINT id;
        int size;
        int result;
        const wchar_t* text;
    };
    const Case cases[] = {
        {10, 64, 11, L"Kurzer Text"},          {10, 6, 5, L"Kurze"},   {10, 1, 0, nullptr},
        {14, 64, 20, L"Nothing to translate"}, {14, 8, 7, L"Nothing"}, {9999, 64, 0, L"untouched"},
    };
    for (const Case& c : cases)
    {
        wchar_t buffer[64];
        lstrcpyW(buffer, L"untouched");
        EXPECT_EQ(LoadTranslatedStringBuffer(module, c.id, buffer, c.size), c.result) << c.id << "/" << c.size;
        if (c.text != nullptr)
        { // LoadStringW decides what a one-character buffer gets.
            EXPECT_STREQ(buffer, c.text) << c.id << "/" << c.size;
        }
    }
    wchar_t buffer[16];
    lstrcpyW(buffer, L"untouched");
    EXPECT_EQ(LoadTranslatedStringBuffer(module, 10, buffer, 0), 0);
    EXPECT_STREQ(buffer, L"untouched") << "a size of 0 writes nothing";
}

TEST_F(TranslationFixture, FormatsUseATranslationOnlyWithTheSameConversions)
{
    SetLanguage("DEU");
    CString out;
    FormatTranslated(out, 11, 3, L"C:\\");
    EXPECT_STREQ(out, L"3 Dateien in C:\\");
    FormatTranslated(out, 12, 5);
    EXPECT_STREQ(out, L"5 items") << "a translation asking for a string where the English asks a number";
    FormatTranslatedString2(out, 13, L"A", L"B");
    EXPECT_STREQ(out, L"B von A");
    FormatTranslatedString1(out, 13, L"A");
    EXPECT_STREQ(out, L" von A") << "an insert that was not given is left out";
    const wchar_t* inserts[] = {L"x", L"y"};
    FormatTranslatedStrings(out, 9999, inserts, 2);
    EXPECT_STREQ(out, L"") << "a missing format is empty";

    SetLanguage("FRA");
    FormatTranslated(out, 12, 5);
    EXPECT_STREQ(out, L"5 éléments");
}

// Reads the text of the message box the test's thread shows and presses OK.
std::wstring AnswerMessageBox(std::function<void()> show)
{
    std::atomic<bool> done{false};
    std::wstring seen = L"(no box)";
    const DWORD threadId = ::GetCurrentThreadId();
    std::thread watcher([&] {
        for (int i = 0; i < 500 && !done; ++i)
        {
            const HWND box = offerui::FindDialog(threadId);
            if (box != nullptr)
            {
                wchar_t text[128] = {};
                ::GetDlgItemTextW(box, 0xFFFF, text, 128);
                seen = text;
                ::PostMessageW(box, WM_COMMAND, IDOK, 0);
                return;
            }
            ::Sleep(20);
        }
    });
    show();
    done = true;
    watcher.join();
    return seen;
}

TEST_F(TranslationFixture, MessageBoxPromptsShowInTheUiLanguage)
{
    SetLanguage("DEU");
    struct Case {
        const wchar_t* prompt;
        const wchar_t* shown;
    };
    const Case cases[] = {
        {L"Delete all", L"Alle löschen"},
        {L"&Delete all", L"Alle löschen"},
        {L"Not in the dictionary", L"Not in the dictionary"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AnswerMessageBox([&] { EXPECT_EQ(AfxMessageBox(c.prompt, MB_OK), IDOK); }), c.shown) << c.prompt;
    SetLanguage("ENG");
    EXPECT_EQ(AnswerMessageBox([] { AfxMessageBox(L"Delete all"); }), L"Delete all");
}

TEST_F(TranslationFixture, DialogTreeTranslatesAndComesBackThroughACache)
{
    CTranslationDialog dialog;
    ASSERT_TRUE(dialog.Create(kDialog));
    const std::vector<std::wstring> english = {L"Red", L"Green", L"Blue"};

    // With English current and no cache nothing changes, not even the order of the sorted box.
    SetLanguage("ENG");
    TranslateWindowTree(&dialog, nullptr);
    EXPECT_EQ(Items(dialog.sorted.m_hWnd), (std::vector<std::wstring>{L"Red", L"Blue"}));

    // The box with an edit shows its selected item there.
    dialog.sorted.SelectString(-1, L"Red");
    COriginalTextCache cache;
    SetLanguage("DEU");
    TranslateWindowTree(&dialog, &cache);
    EXPECT_EQ(Text(dialog.sorted.m_hWnd), L"Rot");
    EXPECT_EQ(Text(dialog.m_hWnd), L"Fenstertitel");
    EXPECT_EQ(Text(dialog.Item(3001)), L"Beschriftung");
    EXPECT_EQ(Text(dialog.Item(3002)), L"Abbrechen") << "found once the & is removed";
    EXPECT_EQ(Text(dialog.Item(3008)), L"Untranslated");
    EXPECT_EQ(Items(dialog.plain.m_hWnd), (std::vector<std::wstring>{L"Rot", L"Grün", L"Blau"}));
    EXPECT_EQ(dialog.plain.GetCurSel(), 1);
    EXPECT_EQ(Items(dialog.sorted.m_hWnd), (std::vector<std::wstring>{L"Blau", L"Rot"})) << "refilled: sorted";
    EXPECT_EQ(Items(dialog.withData.m_hWnd), english) << "a box with item data is left as it is";
    EXPECT_EQ(dialog.withData.GetItemData(2), 0x1234u);
    EXPECT_EQ(Items(dialog.Item(3009)), (std::vector<std::wstring>{L"Red", L"Green"})) << "no framework combo box";
    EXPECT_EQ(ExItem(dialog.Item(3006), 0), L"Red") << "a drop-down ComboBoxEx32 is skipped";
    EXPECT_EQ(Text(dialog.DropDownExEdit()), L"Green");
    EXPECT_EQ(Text(dialog.DropDownExChild()), L"Green");
    EXPECT_EQ(Text(dialog.SimpleExChild()), L"Grün") << "a simple ComboBoxEx32 is walked";
    CMenu* menu = dialog.GetMenu();
    ASSERT_NE(menu, nullptr);
    CString item;
    menu->GetMenuString(0, item, MF_BYPOSITION);
    EXPECT_STREQ(item, L"&Datei");

    // Back to English through the cache, then into French from the untranslated texts.
    SetLanguage("ENG");
    TranslateWindowTree(&dialog, &cache);
    EXPECT_EQ(Text(dialog.m_hWnd), L"Window Title");
    EXPECT_EQ(Text(dialog.Item(3002)), L"&Cancel");
    EXPECT_EQ(Items(dialog.plain.m_hWnd), english);
    EXPECT_EQ(dialog.plain.GetCurSel(), 1);
    EXPECT_EQ(Items(dialog.sorted.m_hWnd), (std::vector<std::wstring>{L"Blue", L"Red"}));
    EXPECT_EQ(Text(dialog.sorted.m_hWnd), L"Red") << "the edit text comes back with its box";
    EXPECT_EQ(Text(dialog.SimpleExChild()), L"Green");

    // The user picks another item meanwhile: the edit follows the selection, not the cache.
    dialog.sorted.SelectString(-1, L"Blue");
    SetLanguage("FRA");
    TranslateWindowTree(&dialog, &cache);
    EXPECT_EQ(Text(dialog.m_hWnd), L"Titre de la fenêtre");
    EXPECT_EQ(Items(dialog.plain.m_hWnd), (std::vector<std::wstring>{L"Rouge", L"Vert", L"Bleu"}));
    EXPECT_EQ(Text(dialog.sorted.m_hWnd), L"Bleu");
    EXPECT_TRUE(cache.HasText(dialog.m_hWnd));
    EXPECT_STREQ(cache.GetText(dialog.m_hWnd), L"Window Title");
    dialog.DestroyWindow();
}

TEST_F(TranslationFixture, ComboBoxKeepsItsSelectedTextAndItsEditText)
{
    CTranslationDialog dialog;
    ASSERT_TRUE(dialog.Create(kDialog));
    dialog.sorted.ResetContent();
    for (const wchar_t* colour : {L"Red", L"Green", L"Blue", L"Yellow"})
        dialog.sorted.AddString(colour);
    dialog.sorted.SelectString(-1, L"Yellow");
    ASSERT_EQ(dialog.sorted.GetCurSel(), 3);
    dialog.plain.SetCurSel(2);

    SetLanguage("DEU");
    TranslateWindowTree(&dialog, nullptr);
    CString selected;
    dialog.sorted.GetLBText(dialog.sorted.GetCurSel(), selected);
    EXPECT_STREQ(selected, L"Gelb") << "sorted anew, the selection follows its item";
    EXPECT_EQ(Text(dialog.sorted.m_hWnd), L"Gelb");
    EXPECT_EQ(dialog.plain.GetCurSel(), 2);

    // A typed text that is no item stays in the edit.
    dialog.sorted.SetCurSel(-1);
    dialog.sorted.SetWindowText(L"Purple");
    TranslateWindowTree(&dialog, nullptr);
    EXPECT_EQ(Text(dialog.sorted.m_hWnd), L"Purple");
    EXPECT_EQ(dialog.sorted.GetCurSel(), -1);
    dialog.DestroyWindow();
}

TEST_F(TranslationFixture, EnglishWithoutTranslationsStillRefillsFrameworkComboBoxes)
{
    if (!SetModuleLanguage(LanguageFromCode("ENU")))
        GTEST_SKIP() << "ENU cannot be set in dictionary mode here";
    CTranslationDialog dialog;
    ASSERT_TRUE(dialog.Create(kDialog));
    TranslateWindowTree(&dialog, nullptr);
    EXPECT_EQ(Text(dialog.m_hWnd), L"Window Title");
    EXPECT_EQ(Items(dialog.sorted.m_hWnd), (std::vector<std::wstring>{L"Blue", L"Red"})) << "emptied and refilled";
    EXPECT_EQ(Items(dialog.plain.m_hWnd), (std::vector<std::wstring>{L"Red", L"Green", L"Blue"}));
    EXPECT_EQ(dialog.plain.GetCurSel(), 1);
    dialog.DestroyWindow();
}

TEST_F(TranslationFixture, NothingHappensOutsideTheDictionaryMode)
{
    CTranslationDialog dialog;
    ASSERT_TRUE(dialog.Create(kDialog));
    // Before the first language is set the module is in its built-in mode.
    if (m_app.GetLanguageModeType() == LanguageModeType::Dictionary)
        GTEST_SKIP() << "an earlier test of this process switched to the dictionary";
    TranslateWindowTree(&dialog, nullptr);
    EXPECT_EQ(Text(dialog.Item(3001)), L"Label");
    dialog.DestroyWindow();
}

TEST_F(TranslationFixture, NothingHappensWithoutTheModulesApplication)
{
    SetLanguage("DEU");
    CTranslationDialog dialog;
    ASSERT_TRUE(dialog.Create(kDialog));
    {
        // An application of another class is no application of the module.
        CWinApp other(L"Other");
        TranslateWindowTree(&dialog, nullptr);
    }
    AfxGetModuleState()->m_pCurrentWinApp = &m_app;
    EXPECT_EQ(Text(dialog.Item(3001)), L"Label");
    TranslateWindowTree(&dialog, nullptr);
    EXPECT_EQ(Text(dialog.Item(3001)), L"Beschriftung");
    dialog.DestroyWindow();
}

TEST_F(TranslationFixture, PropertySheetVisitsEveryPageAndKeepsPageCaptions)
{
    CTwoPageSheet pages(kFirstPage, kSecondPage);
    CPropertySheet& sheet = pages.sheet;
    CCountingPage& first = pages.first;
    CCountingPage& second = pages.second;
    ASSERT_TRUE(sheet.Create());
    sheet.SetActivePage(1);
    ASSERT_EQ(sheet.GetActiveIndex(), 1);
    first.activated = second.activated = 0;

    SetLanguage("DEU");
    TranslateWindowTree(&sheet, nullptr);
    EXPECT_EQ(sheet.GetActiveIndex(), 1) << "the page that was active is active again";
    EXPECT_EQ(first.activated, 1);
    EXPECT_EQ(second.activated, 2);
    EXPECT_EQ(Text(::GetDlgItem(first.m_hWnd, 3101)), L"Eins");
    EXPECT_EQ(Text(::GetDlgItem(second.m_hWnd, 3102)), L"Zwei");
    EXPECT_EQ(Text(second.m_hWnd), L"Second page") << "a page's own caption stays";
    EXPECT_EQ(Text(sheet.m_hWnd), L"Sheet");
    sheet.DestroyWindow();
}

TEST_F(TranslationFixture, MenusKeepSubmenusIdsAndStates)
{
    SetLanguage("DEU");
    CAutoMenu menu;
    ASSERT_TRUE(menu.LoadTranslatedMenu(kMenu));
    struct Case {
        HMENU menu;
        UINT position;
        const wchar_t* text;
    };
    CMenu* file = menu.GetSubMenu(0);
    ASSERT_NE(file, nullptr) << "the translated popup keeps its submenu";
    const Case cases[] = {
        {menu.m_hMenu, 0, L"&Datei"},   {menu.m_hMenu, 1, L"&Hilfe"}, {menu.m_hMenu, 2, L"Untranslated"},
        {file->m_hMenu, 0, L"Ö&ffnen"}, {file->m_hMenu, 1, L""},      {file->m_hMenu, 2, L"&Beenden"},
    };
    for (const Case& c : cases)
    {
        CString text;
        CMenu::FromHandle(c.menu)->GetMenuString(c.position, text, MF_BYPOSITION);
        EXPECT_STREQ(text, c.text) << c.position;
    }
    EXPECT_EQ(menu.GetMenuItemID(1), 403u);
    EXPECT_EQ(file->GetMenuItemID(2), 402u);
    EXPECT_NE(file->GetMenuState(0, MF_BYPOSITION) & MF_CHECKED, 0u) << "the check mark stays";
    EXPECT_NE(file->GetMenuState(2, MF_BYPOSITION) & MF_GRAYED, 0u) << "the graying stays";
    EXPECT_EQ(file->GetMenuState(1, MF_BYPOSITION) & MF_SEPARATOR, static_cast<UINT>(MF_SEPARATOR));

    CAutoMenu missing;
    EXPECT_FALSE(missing.LoadTranslatedMenu(4999));
}

TEST(OriginalTextCache, RemembersByHandleAndNeverANullOne)
{
    COriginalTextCache cache;
    HWND a = reinterpret_cast<HWND>(0x100);
    EXPECT_FALSE(cache.HasText(a));
    EXPECT_STREQ(cache.GetText(a), L"");
    cache.StoreText(a, L"");
    EXPECT_FALSE(cache.HasText(a)) << "an empty untranslated text counts as not remembered";
    cache.StoreText(a, L"One");
    cache.StoreText(a, L"Two");
    EXPECT_STREQ(cache.GetText(a), L"Two");
    cache.StoreText(nullptr, L"x");
    EXPECT_FALSE(cache.HasText(nullptr));

    std::vector<CString> items;
    EXPECT_FALSE(cache.GetItems(a, items));
    cache.StoreItems(a, {L"x", L"y"});
    EXPECT_TRUE(cache.HasItems(a));
    ASSERT_TRUE(cache.GetItems(a, items));
    EXPECT_EQ(items.size(), 2u);
    cache.StoreItems(nullptr, {L"z"});
    EXPECT_FALSE(cache.HasItems(nullptr));
    EXPECT_FALSE(cache.GetItems(nullptr, items));
}

TEST(IsDropDownComboBoxEx, NeedsTheStyleBitAndTheExactClassName)
{
    INITCOMMONCONTROLSEX classes = {sizeof(classes), ICC_USEREX_CLASSES};
    ::InitCommonControlsEx(&classes);
    struct Case {
        const wchar_t* className;
        DWORD style;
        bool dropDown;
    };
    const Case cases[] = {
        {L"ComboBoxEx32", CBS_DROPDOWN, true},
        {L"ComboBoxEx32", CBS_DROPDOWNLIST, true},
        {L"ComboBoxEx32", CBS_SIMPLE, false},
        {L"COMBOBOX", CBS_DROPDOWN, false},
    };
    for (const Case& c : cases)
    {
        HWND window = ::CreateWindowExW(0, c.className, L"", WS_POPUP | c.style, 0, 0, 100, 100, nullptr, nullptr,
                                        nullptr, nullptr);
        ASSERT_NE(window, nullptr) << c.className;
        EXPECT_EQ(IsDropDownComboBoxEx(window), c.dropDown) << c.className << " " << c.style;
        ::DestroyWindow(window);
    }
}

} // namespace
