// Access keys on the gallery's real dialog, translated into each UI language with the gallery's
// own dictionary, run by the language's shared assigner.

#include "support/DictionaryAppFixture.h"
#include "support/OfferDialogDriver.h"
#include "access_key/AccessKeyDialog.h"

#include "ui/AccessKeyAssigner.h"

#include <gtest/gtest.h>

#include <commctrl.h>

#include <new>
#include <string>
#include <thread>
#include <vector>

namespace {

using offerui::TextOf;

// The dialog's controls in z-order.
constexpr int kIds[] = {IDC_AK_NAME_LABEL, IDC_AK_NAME,    IDC_AK_FILES_LABEL,  IDC_AK_FILE_1,  IDC_AK_FILE_2,
                        IDC_AK_FILE_3,     IDC_AK_COPY_TO, IDC_AK_COPY_TARGET,  IDC_AK_OPTIONS, IDC_AK_PRINT_PREVIEW,
                        IDC_AK_OPEN,       IDOK,           IDC_AK_SELECT_SHEET, IDC_AK_SAVE,    IDC_AK_SALT_AND_PEPPER,
                        IDC_AK_QUESTIONS};
constexpr std::size_t kControlCount = std::size(kIds);

std::vector<std::wstring> Texts(const CAccessKeyDialog& dialog)
{
    std::vector<std::wstring> texts;
    for (const int id : kIds)
        texts.push_back(TextOf(dialog.Item(id)));
    return texts;
}

class AccessKeyFixture : public DictionaryAppFixture {
protected:
    AccessKeyFixture() : DictionaryAppFixture(L"Access Key Test") {}

    // Shows the dialog, translated into the current UI language.
    static void Show(CAccessKeyDialog& dialog)
    {
        ASSERT_TRUE(dialog.Create(IDD_ACCESS_KEY_GALLERY));
        dialog.ShowWindow(SW_SHOWNA);
    }
    static bool Run(CAccessKeyDialog& dialog)
    {
        CAccessKeyAssigner* assigner = GetAccessKeyAssigner();
        assigner->SetWindow(dialog.m_hWnd);
        return assigner->AssignAccessKeys();
    }
};

const std::vector<std::wstring> kEnglish = {L"&Name:",
                                            L"R&D",
                                            L"&Files:",
                                            L"",
                                            L"",
                                            L"",
                                            L"&Copy to:",
                                            L"",
                                            L"Options",
                                            L"P&rint preview",
                                            L"O&pen",
                                            L"&OK",
                                            L"Select &sheet",
                                            L"Save",
                                            L"Salt & Pepper",
                                            L"Q&A"};

TEST_F(AccessKeyFixture, EachLanguageGetsItsKeysAndASecondRunChangesNothing)
{
    enum Variant { kInside, kParen, kBracket };
    const struct {
        const char* code;
        Variant variant;
        std::vector<std::wstring> texts;
    } cases[] = {
        {"ENG", kInside, kEnglish},
        {"DEU",
         kInside,
         {L"&Name:", L"R&D", L"&Dateien:", L"", L"", L"", L"&Kopieren nach:", L"", L"Optionen", L"&Seitenansicht",
          L"Ö&ffnen", L"&OK", L"&Blatt auswählen", L"Speichern", L"Salz & Pfeffer", L"Q&A"}},
        // No Latin letter, no key: only the Latin "OK" gets one.
        {"RUS",
         kInside,
         {L"Имя:", L"R&D", L"Файлы:", L"", L"", L"", L"Копировать в:", L"", L"Параметры", L"Предварительный просмотр",
          L"Открыть", L"&OK", L"Выбрать лист", L"Сохранить", L"Соль & перец", L"Q&A"}},
        {"JPN",
         kParen,
         {L"名前(&N):", L"R&D", L"ファイル(&F):", L"", L"", L"", L"コピー先(&C):", L"", L"オプション",
          L"印刷プレビュー(&V)", L"開く(&O)", L"OK(&A)", L"シートの選択(&S)", L"保存", L"塩 & コショウ", L"Q&A"}},
        {"KOR",
         kParen,
         {L"이름(&N):", L"R&D", L"파일(&F):", L"", L"", L"", L"복사 위치(&C):", L"", L"옵션", L"인쇄 미리 보기(&V)",
          L"열기(&O)", L"확인(&A)", L"시트 선택(&S)", L"저장", L"소금 & 후추", L"Q&A"}},
        // Parenthesised keys give way to capitals in order; a written [&S] stays.
        {"CHS",
         kBracket,
         {L"名称[&C]:", L"R&D", L"文件[&D]:", L"", L"", L"", L"复制到[&E]:", L"", L"选项", L"打印预览[&F]", L"打开[&A]",
          L"确定[&B]", L"选择工作表[&S]", L"保存", L"盐 & 胡椒", L"Q&A"}},
        {"CHT",
         kBracket,
         {L"名稱[&C]:", L"R&D", L"檔案[&D]:", L"", L"", L"", L"複製到[&E]:", L"", L"選項", L"預覽列印[&V]", L"開啟[&A]",
          L"確定[&B]", L"選取工作表[&F]", L"儲存", L"鹽 & 胡椒", L"Q&A"}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.code);
        SetLanguage(c.code);
        CAccessKeyAssigner* assigner = GetAccessKeyAssigner();
        EXPECT_EQ(dynamic_cast<CParenAccessKeyAssigner*>(assigner) != nullptr, c.variant != kInside);
        EXPECT_EQ(dynamic_cast<CBracketAccessKeyAssigner*>(assigner) != nullptr, c.variant == kBracket);

        CAccessKeyDialog dialog;
        Show(dialog);
        ASSERT_TRUE(Run(dialog));
        EXPECT_EQ(Texts(dialog), c.texts);
        EXPECT_EQ(dialog.GetQuestionCount(), static_cast<int>(kControlCount)) << "every control's parent is asked";
        EXPECT_TRUE(assigner->Contains(dialog.m_hWnd));
        EXPECT_TRUE(assigner->Contains(dialog.Item(IDC_AK_QUESTIONS)));
        EXPECT_FALSE(assigner->Contains(nullptr));
        EXPECT_FALSE(assigner->Contains(::GetDesktopWindow()));

        ASSERT_TRUE(Run(dialog));
        EXPECT_EQ(Texts(dialog), c.texts) << "a second run";
        dialog.DestroyWindow();
    }
}

TEST_F(AccessKeyFixture, AControlItsParentKeepsOutKeepsItsText)
{
    SetLanguage("ENG");
    const struct {
        int excluded;
        std::vector<std::wstring> texts;
    } cases[] = {
        // "OK" keeps its text and leaves the o to "Open", which leaves the p to "Print preview".
        {IDOK,
         {L"&Name:", L"R&D", L"&Files:", L"", L"", L"", L"&Copy to:", L"", L"Options", L"Print &preview", L"&Open",
          L"OK", L"Select &sheet", L"Save", L"Salt & Pepper", L"Q&A"}},
        // A label left out keeps its marker and labels nothing.
        {IDC_AK_NAME_LABEL,
         {L"&Name:", L"R&D", L"&Files:", L"", L"", L"", L"&Copy to:", L"", L"Options", L"P&rint preview", L"O&pen",
          L"&OK", L"Select &sheet", L"Save", L"Salt & Pepper", L"Q&A"}},
        {IDC_AK_SAVE,
         {L"&Name:", L"R&D", L"&Files:", L"", L"", L"", L"&Copy to:", L"", L"Options", L"P&rint preview", L"O&pen",
          L"&OK", L"Select &sheet", L"&Save", L"Salt & Pepper", L"Q&A"}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.excluded);
        CAccessKeyDialog dialog;
        dialog.SetExcludedControl(c.excluded);
        Show(dialog);
        ASSERT_TRUE(Run(dialog));
        EXPECT_EQ(Texts(dialog), c.texts);
        EXPECT_FALSE(GetAccessKeyAssigner()->Contains(dialog.Item(c.excluded)));
        dialog.DestroyWindow();
    }
}

// An assigner that never takes "o" as a key.
class CNoOAssigner : public CAccessKeyAssigner {
public:
    bool IsValidKey(const std::wstring& key) override { return key != L"o" && CAccessKeyAssigner::IsValidKey(key); }
};

TEST_F(AccessKeyFixture, TheAssignersOwnKeyTestDecidesWhichCharactersAreKeys)
{
    SetLanguage("ENG");
    CAccessKeyDialog dialog;
    Show(dialog);
    CNoOAssigner assigner;
    assigner.SetWindow(dialog.m_hWnd);
    ASSERT_TRUE(assigner.AssignAccessKeys());
    std::vector<std::wstring> expected = kEnglish;
    expected[11] = L"O&K"; // IDOK
    EXPECT_EQ(Texts(dialog), expected);
    dialog.DestroyWindow();
}

TEST_F(AccessKeyFixture, ARunThatEndsEarlyChangesNoWindow)
{
    SetLanguage("ENG");
    CAccessKeyDialog dialog;
    Show(dialog);
    // Left visible: the group box and the edits, which have no label now.
    for (const int id : {IDC_AK_NAME_LABEL, IDC_AK_FILES_LABEL, IDC_AK_COPY_TO})
        ::DestroyWindow(dialog.Item(id));
    for (const int id : {IDC_AK_PRINT_PREVIEW, IDC_AK_OPEN, IDOK, IDC_AK_SELECT_SHEET})
        ::ShowWindow(dialog.Item(id), SW_HIDE);
    EXPECT_FALSE(Run(dialog));
    EXPECT_EQ(TextOf(dialog.Item(IDC_AK_OPTIONS)), L"&Options");
    EXPECT_EQ(TextOf(dialog.Item(IDC_AK_SAVE)), L"&Save");
    EXPECT_EQ(TextOf(dialog.Item(IDC_AK_PRINT_PREVIEW)), L"Print preview");

    // A hidden dialog shows no control; one without controls has nothing to collect.
    CAccessKeyDialog hidden;
    Show(hidden);
    hidden.ShowWindow(SW_HIDE);
    EXPECT_FALSE(Run(hidden));
    EXPECT_EQ(TextOf(hidden.Item(IDC_AK_NAME_LABEL)), L"&Name:");
    const HWND empty =
        ::CreateWindowExW(0, L"STATIC", L"", WS_POPUP | WS_VISIBLE, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    CAccessKeyAssigner* assigner = GetAccessKeyAssigner();
    assigner->SetWindow(empty);
    EXPECT_FALSE(assigner->AssignAccessKeys());
    assigner->SetWindow(nullptr);
    EXPECT_FALSE(assigner->AssignAccessKeys());
    EXPECT_FALSE(assigner->Contains(empty));
    ::DestroyWindow(empty);
    hidden.DestroyWindow();
    dialog.DestroyWindow();
}

// An assigner that runs out of memory in one step of its run.
class CExhaustedAssigner : public CAccessKeyAssigner {
public:
    explicit CExhaustedAssigner(int step) : m_step(step) {}

    bool CollectControls() override { return Fail(1) || CAccessKeyAssigner::CollectControls(); }
    bool ReadControls() override { return Fail(2) || CAccessKeyAssigner::ReadControls(); }
    std::size_t OrderAndAssignKeys() override { return Fail(3) ? 0 : CAccessKeyAssigner::OrderAndAssignKeys(); }

private:
    bool Fail(int step) const
    {
        if (step == m_step)
            throw std::bad_alloc();
        return false;
    }

    int m_step;
};

TEST_F(AccessKeyFixture, RunningOutOfMemoryEndsTheRunAndChangesNoWindow)
{
    SetLanguage("ENG");
    CAccessKeyDialog dialog;
    Show(dialog);
    const std::vector<std::wstring> before = Texts(dialog);
    for (const int step : {1, 2, 3})
    {
        SCOPED_TRACE(step);
        CExhaustedAssigner assigner(step);
        assigner.SetWindow(dialog.m_hWnd);
        bool assigned = true;
        EXPECT_NO_THROW(assigned = assigner.AssignAccessKeys());
        EXPECT_FALSE(assigned);
        EXPECT_EQ(Texts(dialog), before);
    }
    dialog.DestroyWindow();
}

TEST_F(AccessKeyFixture, ALongTextKeepsItsTail)
{
    SetLanguage("ENG");
    CAccessKeyDialog dialog;
    Show(dialog);
    const std::wstring text = L"Zoom " + std::wstring(1990, L'x') + L" tail";
    ::SetWindowTextW(dialog.Item(IDC_AK_PRINT_PREVIEW), text.c_str());
    ASSERT_TRUE(Run(dialog));
    EXPECT_EQ(TextOf(dialog.Item(IDC_AK_PRINT_PREVIEW)), L"&" + text);
    dialog.DestroyWindow();
}

// Counts the Alt+key presses that reach a control.
LRESULT CALLBACK CountSysKeys(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR counter)
{
    if (message == WM_SYSKEYDOWN)
        reinterpret_cast<std::vector<WPARAM>*>(counter)->push_back(wParam);
    return ::DefSubclassProc(window, message, wParam, lParam);
}

void SetAltDown(bool down)
{
    BYTE keys[256] = {};
    ::GetKeyboardState(keys);
    keys[VK_MENU] = down ? 0x80 : 0;
    ::SetKeyboardState(keys);
}

TEST_F(AccessKeyFixture, AltAndAKeyReachTheControlThatOwnsIt)
{
    SetLanguage("ENG");
    CAccessKeyDialog dialog;
    Show(dialog);
    ASSERT_TRUE(Run(dialog));
    std::vector<WPARAM> reached;
    const HWND open = dialog.Item(IDC_AK_OPEN); // "O&pen"
    ASSERT_TRUE(::SetWindowSubclass(open, CountSysKeys, 1, reinterpret_cast<DWORD_PTR>(&reached)));
    CAccessKeyAssigner* assigner = GetAccessKeyAssigner();

    const struct {
        const char* name;
        UINT message;
        WPARAM key;
        bool altDown;
        bool enabled;
        bool taken;
    } cases[] = {
        {"Alt+P", WM_SYSKEYDOWN, 'P', true, true, true},
        {"no Alt", WM_SYSKEYDOWN, 'P', false, true, false},
        {"a key down", WM_KEYDOWN, 'P', true, true, false},
        {"a key nobody owns", WM_SYSKEYDOWN, 'Q', true, true, false},
        {"no letter or digit", WM_SYSKEYDOWN, VK_F4, true, true, false},
        {"a disabled owner", WM_SYSKEYDOWN, 'P', true, false, false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        reached.clear();
        SetAltDown(c.altDown);
        ::EnableWindow(open, c.enabled);
        MSG message = {dialog.m_hWnd, c.message, c.key, 0x20000001, 0, {}};
        EXPECT_EQ(assigner->PreTranslateMessage(&message), c.taken);
        EXPECT_EQ(reached, c.taken ? std::vector<WPARAM>{c.key} : std::vector<WPARAM>{});
        // The characters the press was translated into are not wanted here.
        MSG posted;
        while (::PeekMessageW(&posted, nullptr, WM_KEYFIRST, WM_KEYLAST, PM_REMOVE))
        {}
    }
    SetAltDown(false);
    ::EnableWindow(open, TRUE);
    EXPECT_FALSE(assigner->PreTranslateMessage(nullptr));
    ::RemoveWindowSubclass(open, CountSysKeys, 1);
    dialog.DestroyWindow();
}

// Waits for the event while the thread's own messages go on.
void WaitPumping(HANDLE event)
{
    while (::MsgWaitForMultipleObjects(1, &event, FALSE, 5000, QS_ALLINPUT) == WAIT_OBJECT_0 + 1)
    {
        MSG message;
        while (::PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE))
            ::DispatchMessageW(&message);
    }
}

TEST_F(AccessKeyFixture, WindowsOfAnotherThreadTakeNoPartAndCannotHoldTheRunUp)
{
    SetLanguage("ENG");
    CAccessKeyDialog dialog;
    Show(dialog);
    // Another thread puts a panel with a button of its own into the dialog, then stops answering.
    const HANDLE created = ::CreateEventW(nullptr, TRUE, FALSE, nullptr);
    const HANDLE answer = ::CreateEventW(nullptr, TRUE, FALSE, nullptr);
    const HANDLE done = ::CreateEventW(nullptr, TRUE, FALSE, nullptr);
    HWND panel = nullptr;
    HWND button = nullptr;
    DWORD otherId = 0;
    std::thread other([&] {
        otherId = ::GetCurrentThreadId();
        panel = ::CreateWindowExW(WS_EX_NOPARENTNOTIFY, L"STATIC", L"&Panel", WS_CHILD | WS_VISIBLE, 0, 0, 60, 30,
                                  dialog.m_hWnd, nullptr, nullptr, nullptr);
        button = ::CreateWindowExW(0, L"BUTTON", L"&Go", WS_CHILD | WS_VISIBLE, 0, 0, 40, 20, panel, nullptr, nullptr,
                                   nullptr);
        ::SetEvent(created);
        ::WaitForSingleObject(answer, 10000);
        MSG message;
        while (::GetMessageW(&message, nullptr, 0, 0) > 0)
            ::DispatchMessageW(&message);
        ::DestroyWindow(panel);
        ::SetEvent(done);
    });
    WaitPumping(created);
    ASSERT_NE(button, nullptr);

    EXPECT_TRUE(Run(dialog));
    EXPECT_EQ(Texts(dialog), kEnglish);
    EXPECT_FALSE(GetAccessKeyAssigner()->Contains(panel));
    EXPECT_FALSE(GetAccessKeyAssigner()->Contains(button));
    ::SetEvent(answer);
    EXPECT_EQ(TextOf(panel), L"&Panel");
    EXPECT_EQ(TextOf(button), L"&Go");
    ::PostThreadMessageW(otherId, WM_QUIT, 0, 0);
    WaitPumping(done); // destroying its panel asks the dialog's thread too
    other.join();
    for (const HANDLE event : {created, answer, done})
        ::CloseHandle(event);
    dialog.DestroyWindow();
}

} // namespace
