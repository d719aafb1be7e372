/*
 * Checks how dialog controls get their access keys, from the kind of a window class through marker
 * removal to the choice of a key. The run tests build a control list from short records, then mark
 * the visible controls, mark those that need a key, and order and assign the keys, all on the same
 * list. The variant decides whether a key is marked inside the text, in parentheses or in square
 * brackets, and supplies a matching remover and assigner. The rule tests call the single steps
 * directly, some with a set of used keys that grows as keys are handed out.
 */
#include "ui/AccessKeyControl.h"
#include "ui/AccessKeyRules.h"
#include "ui/AccessKeyRun.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

// Letters of the scripts the cases use, standing in for the system's character classification.
bool IsLetterOrDigit(wchar_t c)
{
    // The ranges are digits, Latin, Greek, Cyrillic, kana, Chinese characters and Hangul
    // syllables. 0x30FB, the katakana middle dot, lies among the kana but is punctuation, so it is
    // cut out.
    return (c >= L'0' && c <= L'9') || (c >= L'a' && c <= L'z') || (c >= L'A' && c <= L'Z') ||
           (c >= 0x0391 && c <= 0x03C9) || (c >= 0x0400 && c <= 0x04FF) ||
           (c >= 0x3041 && c <= 0x30FF && c != 0x30FB) || (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7A3);
}

// Binds the assigner that both bracketed variants share. The string holds the opening and the
// closing bracket, in that order, and GetFreeKey supplies a letter where no written key can be
// kept.
std::size_t AssignBracketed(AccessKeyOrder& records, AccessKeySet& used, const std::wstring& brackets)
{
    return AssignBracketedKeys(records, used, {brackets, IsLetterOrDigit, IsKeyTerminator, GetFreeKey});
}

// The two functions belong together: the remover takes out the markers that the assigner of the
// same variant then writes anew.
struct Variant {
    MarkerRemover removeMarkers;
    KeyAssigner assignKeys;
};

Variant MakeVariant(AccessKeyVariant variant)
{
    switch (variant)
    {
    case AccessKeyVariant::Parenthesis:
        // A KeyAssigner receives just the records and the used keys, so the lambda carries the
        // bracket pair.
        return {RemoveParenAccessKeyMarkers,
                [](AccessKeyOrder& records, AccessKeySet& used) { return AssignBracketed(records, used, L"()"); }};
    case AccessKeyVariant::Bracket:
        return {RemoveBracketAccessKeyMarkers,
                [](AccessKeyOrder& records, AccessKeySet& used) { return AssignBracketed(records, used, L"[]"); }};
    // Inside lands here, as would a variant added without a case of its own.
    default:
        return {RemoveAccessKeyMarkers,
                [](AccessKeyOrder& records, AccessKeySet& used) { return AssignKeys(records, used); }};
    }
}

// One control of a case: its kind, text, visibility and parent; it follows the previous control of
// the same parent in z-order.
struct Ctl {
    int kind;
    std::wstring text;
    bool shown = true;
    int parent = 1;
};

// What a control shows after the run, and its key.
struct Out {
    std::wstring text;
    // Lower case, and empty for a control without a key.
    std::wstring key;
};

// No window stands behind the handle; it gives a record an identity that can be compared.
AccessKeyWindow Handle(std::uintptr_t id)
{
    return reinterpret_cast<AccessKeyWindow>(id);
}

AccessKeyControlList MakeList(const std::vector<Ctl>& controls)
{
    AccessKeyControlList list;
    for (std::size_t i = 0; i < controls.size(); ++i)
    {
        // Handles start at 1, so that no control has the null handle.
        AccessKeyControl record(Handle(i + 1));
        record.kind = controls[i].kind;
        record.SetTexts(controls[i].text);
        record.shown = controls[i].shown;
        // Parents are numbered from 1000 up, clear of the control handles in these short lists.
        record.parent = Handle(1000 + static_cast<std::uintptr_t>(controls[i].parent));
        // Searches backwards for the nearest earlier control with the same parent. With parents 1,
        // 2, 2 the third control gets handle 2 as its previous one, while the first two keep the
        // value they were constructed with. The decrement inside the condition lets the unsigned
        // index stop at 0 without wrapping.
        for (std::size_t j = i; j-- > 0;)
        {
            if (controls[j].parent == controls[i].parent)
            {
                record.previous = Handle(j + 1);
                break;
            }
        }
        list.push_back(record);
    }
    return list;
}

// The first count comes from marking the controls that need keys, the second from ordering and
// assigning; they differ when several fields share a label.
struct RunCounts {
    std::size_t marked;
    std::size_t taken;
};

RunCounts RunKeys(AccessKeyControlList& list, AccessKeyVariant variant)
{
    const Variant rules = MakeVariant(variant);
    // Visibility has to be known first, because hidden controls neither count nor receive a key.
    MarkVisibleControls(list);
    // The lambda gives the marking step access to the whole list, which it needs to find the label
    // of a field.
    const std::size_t marked = MarkControlsNeedingKeys(
        list, [&list](AccessKeyControl& control) { return FindLabel(list, control); }, rules.removeMarkers);
    return {marked, OrderAndAssignKeys(list, rules.removeMarkers, rules.assignKeys)};
}

constexpr int kButton = kAccessKeyPushButton;
constexpr int kStatic = kAccessKeyStatic;
constexpr int kEdit = kAccessKeyEdit;
constexpr int kCheck = kAccessKeyCheckBox;
constexpr int kOther = kAccessKeyOther;
// Fills Ctl::shown, hence false.
constexpr bool kHidden = false;

} // namespace

// Class names match as a whole and in any case, so "Buttons" is no button. Button styles are
// tested by bits, not as one number: 0xB contains bit 1, which makes 0x2 a check box, but bits 0
// and 3 together win and give a radio button. In 0xF the three low bits win over both.
TEST(AccessKeyKind, ClassAndStyleGiveTheKind)
{
    const struct {
        const wchar_t* className;
        std::uint32_t style;
        int kind;
    } cases[] = {
        {L"Button", 0x0, kAccessKeyPushButton},      // BS_PUSHBUTTON
        {L"BUTTON", 0x1, kAccessKeyPushButton},      // BS_DEFPUSHBUTTON
        {L"button", 0x2, kAccessKeyCheckBox},        // BS_CHECKBOX
        {L"Button", 0x50010003, kAccessKeyCheckBox}, // BS_AUTOCHECKBOX with window bits
        {L"Button", 0x4, kAccessKeyPushButton},      // BS_RADIOBUTTON: bit 2 alone tests nothing
        {L"Button", 0x5, kAccessKeyPushButton},      // BS_3STATE
        {L"Button", 0x6, kAccessKeyCheckBox},        // BS_AUTO3STATE
        {L"Button", 0x7, kAccessKeyGroupBox},        // BS_GROUPBOX
        {L"Button", 0x9, kAccessKeyRadioButton},     // BS_AUTORADIOBUTTON
        {L"Button", 0xB, kAccessKeyRadioButton},     // BS_OWNERDRAW: bits 0 and 3
        {L"Button", 0xF, kAccessKeyGroupBox},        // the group-box test comes first
        {L"ComboBox", 0, kAccessKeyComboBox},
        {L"EDIT", 0x80, kAccessKeyEdit},
        {L"SysDateTimePick32", 0, kAccessKeyDateTimePicker},
        {L"SysListView32", 0, kAccessKeyListView},
        {L"ListBox", 0, kAccessKeyListBox},
        {L"ComboBoxEx32", 0, kAccessKeyComboBoxEx},
        {L"Static", 0x0, kAccessKeyStatic},        // SS_LEFT
        {L"STATIC", 0x50000001, kAccessKeyStatic}, // SS_CENTER with window bits
        {L"Static", 0x2, kAccessKeyStatic},        // SS_RIGHT
        {L"Static", 0xB, kAccessKeyStatic},        // SS_SIMPLE
        {L"Static", 0xC, kAccessKeyStatic},        // SS_LEFTNOWORDWRAP
        {L"Static", 0x80, kAccessKeyOther},        // SS_NOPREFIX: its "&" is text
        {L"Static", 0x3, kAccessKeyOther},         // SS_ICON: the text names an image
        {L"Static", 0xE, kAccessKeyOther},         // SS_BITMAP
        {L"Static", 0xD, kAccessKeyOther},         // SS_OWNERDRAW
        {L"Static", 0x10, kAccessKeyOther},        // SS_ETCHEDHORZ
        {L"RichEdit20W", 0, kAccessKeyOther},
        {L"Buttons", 0, kAccessKeyOther},
        {L"", 0, kAccessKeyOther},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GetAccessKeyKind(c.className, c.style), c.kind)
            << testing::PrintToString(std::wstring(c.className)) << " style " << c.style;
}

TEST(AccessKeyRules, EachVariantRemovesItsMarkers)
{
    // Each count covers the single markers and the bracketed keys taken out. For "打开(&O)[&A]" the
    // parenthesis remover drops "(&O)" whole and only the ampersand of "[&A]", which makes 2 and
    // leaves "打开[A]"; the bracket remover drops both groups. "&&&Save" is one escaped pair and one
    // marker, so one ampersand goes. The space before a removed group stays, as in "RD ".
    const struct {
        std::wstring text;
        std::wstring inside;
        int insideCount;
        std::wstring paren;
        int parenCount;
        std::wstring bracket;
        int bracketCount;
    } cases[] = {
        {L"&File", L"File", 1, L"File", 1, L"File", 1},
        {L"&&Save", L"&&Save", 0, L"&&Save", 0, L"&&Save", 0},
        {L"&&&Save", L"&&Save", 1, L"&&Save", 1, L"&&Save", 1},
        {L"Save&", L"Save", 1, L"Save", 1, L"Save", 1},
        {L"Tom && Jerry", L"Tom && Jerry", 0, L"Tom && Jerry", 0, L"Tom && Jerry", 0},
        {L"ファイル(&F)", L"ファイル(F)", 1, L"ファイル", 1, L"ファイル", 1},
        {L"開く(&O)...", L"開く(O)...", 1, L"開く...", 1, L"開く...", 1},
        {L"文件[&F]", L"文件[F]", 1, L"文件[F]", 1, L"文件", 1},
        {L"打开(&O)[&A]", L"打开(O)[A]", 2, L"打开[A]", 2, L"打开", 2},
        {L"&打开(&O)", L"打开(O)", 2, L"打开", 2, L"打开", 2},
        {L"R&D (&R)", L"RD (R)", 2, L"RD ", 2, L"RD ", 2},
        {L"(&F)", L"(F)", 1, L"", 1, L"", 1},
        {L"&F)", L"F)", 1, L"F)", 1, L"F)", 1},     // the first character is never a written key
        {L"A(&B", L"A(B", 1, L"A(B", 1, L"A(B", 1}, // no closing bracket
        {L"(&&)", L"(&&)", 0, L"(&&)", 0, L"(&&)", 0},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::PrintToString(c.text));
        // The removers edit their argument in place, so each one gets its own copy.
        std::wstring inside = c.text, paren = c.text, bracket = c.text;
        EXPECT_EQ(RemoveAccessKeyMarkers(inside), c.insideCount);
        EXPECT_EQ(inside, c.inside);
        EXPECT_EQ(RemoveParenAccessKeyMarkers(paren), c.parenCount);
        EXPECT_EQ(paren, c.paren);
        EXPECT_EQ(RemoveBracketAccessKeyMarkers(bracket), c.bracketCount);
        EXPECT_EQ(bracket, c.bracket);
    }
    // A bracket string that is not exactly two characters long turns the whole call off: even the
    // plain marker before C stays, although erasing single markers is asked for.
    for (const std::wstring brackets : {L"", L"(", L"(()"})
    {
        std::wstring text = L"A(&B)&C";
        EXPECT_EQ(RemoveBracketedKeys(text, brackets, true), 0) << testing::PrintToString(brackets);
        EXPECT_EQ(text, L"A(&B)&C");
    }
    std::wstring kept = L"&A(&B)";
    EXPECT_EQ(RemoveBracketedKeys(kept, L"()", false), 1);
    EXPECT_EQ(kept, L"&A") << "single markers stay when not erased";
}

TEST(AccessKeyRules, KeysAreSingleLatinLettersAndDigits)
{
    // The accented and the full-width letter show that only ASCII letters and digits count.
    const struct {
        std::wstring key;
        bool valid;
    } cases[] = {{L"a", true},  {L"Z", true},  {L"5", true},   {L"", false},  {L"ab", false},
                 {L"&", false}, {L"é", false}, {L"Ａ", false}, {L"ф", false}, {L"あ", false}};
    for (const auto& c : cases)
        EXPECT_EQ(IsValidKey(c.key), c.valid) << testing::PrintToString(c.key);
    EXPECT_TRUE(IsKeyTerminator(L')'));
    EXPECT_FALSE(IsKeyTerminator(L'('));
    EXPECT_FALSE(IsKeyTerminator(L']'));
    EXPECT_EQ(GetKeyBrackets(), L"");
    EXPECT_EQ(GetParenKeyBrackets(), L"()");
    EXPECT_EQ(GetBracketKeyBrackets(), L"[]");

    AccessKeySet used = {L"a", L"b", L"d"};
    // With a, b and d taken, the first gap is c. It is returned as a capital for display but
    // stored in lower case.
    EXPECT_EQ(GetFreeKey(used), L"C");
    EXPECT_EQ(used, (AccessKeySet{L"a", L"b", L"c", L"d"}));
    for (wchar_t letter = L'a'; letter <= L'z'; ++letter)
        used.insert(std::wstring(1, letter));
    used.insert(L"1");
    // Digits 2 to 9 are still unused here, yet the result is empty: new keys come from the letters
    // alone. The size of 27, the 26 letters and "1", shows that a failed call adds nothing to the
    // set.
    EXPECT_EQ(GetFreeKey(used), L"");
    EXPECT_EQ(used.size(), 27u);
}

// The whole code has to match, so "CH" and "JPNX" fall back to Inside, as do an empty and a null
// code.
TEST(AccessKeyRules, LanguagesChooseTheirVariantInAnyCase)
{
    const struct {
        const char* code;
        AccessKeyVariant variant;
    } cases[] = {
        {"CHT", AccessKeyVariant::Bracket},     {"cht", AccessKeyVariant::Bracket},
        {"Chs", AccessKeyVariant::Bracket},     {"JPN", AccessKeyVariant::Parenthesis},
        {"Jpn", AccessKeyVariant::Parenthesis}, {"kor", AccessKeyVariant::Parenthesis},
        {"ENG", AccessKeyVariant::Inside},      {"DEU", AccessKeyVariant::Inside},
        {"RUS", AccessKeyVariant::Inside},      {"CH", AccessKeyVariant::Inside},
        {"JPNX", AccessKeyVariant::Inside},     {"", AccessKeyVariant::Inside},
        {nullptr, AccessKeyVariant::Inside},
    };
    // A null pointer must not be streamed as text, so the message names it instead.
    for (const auto& c : cases)
        EXPECT_EQ(GetAccessKeyVariant(c.code), c.variant) << (c.code != nullptr ? c.code : "(null)");
}

TEST(AccessKeyRun, RunsGiveEveryControlThatNeedsOneAFreeKey)
{
    using V = AccessKeyVariant;
    // Order decides most of these cases. "OK" is shorter than "Open" and takes o first, which
    // leaves p for "O&pen". Lengths are compared only within a run of controls with the same
    // parent: where "Open" stands alone under parent 1, it takes o before the shorter "OK" under
    // parent 2, which gets k.
    const struct {
        const char* name;
        V variant;
        // A label is found through the previous control of the same parent. Further edits reach it
        // through the edits before them, but a button in between cuts the link, and the static
        // then loses its marker and gets no key.
        std::vector<Ctl> controls;
        // In the bracketed variants a written key stays if it is still free when its control's
        // turn comes: of two Korean texts with O, the shorter keeps it and the other gets A, the
        // first free letter. A marker outside the brackets is not kept, so "&Open" becomes
        // "Open(&A)". The Bracket variant also discards keys in parentheses: "文件(&F)" ends as
        // "文件[&A]".
        std::vector<Out> expected;
    } cases[] = {
        {"the shorter text chooses first",
         V::Inside,
         {{kButton, L"Open"}, {kButton, L"OK"}},
         {{L"O&pen", L"p"}, {L"&OK", L"o"}}},
        {"a later word takes the marker", V::Inside, {{kButton, L"Print preview"}}, {{L"Print &preview", L"p"}}},
        {"after a hyphen or a slash",
         V::Inside,
         {{kButton, L"Re-read"}, {kButton, L"Save/save"}},
         {{L"Re-&read", L"r"}, {L"Save/&save", L"s"}}},
        {"an escaped ampersand stays", V::Inside, {{kButton, L"&&Save"}}, {{L"&&&Save", L"s"}}},
        {"a static labels its edit",
         V::Inside,
         {{kStatic, L"&Name:"}, {kEdit, L"R&D"}},
         {{L"&Name:", L"n"}, {L"R&D", L""}}},
        {"three edits share one label",
         V::Inside,
         {{kStatic, L"&Files:"}, {kEdit, L""}, {kEdit, L""}, {kEdit, L""}, {kButton, L"Go"}},
         {{L"&Files:", L"f"}, {L"", L""}, {L"", L""}, {L"", L""}, {L"&Go", L"g"}}},
        {"a check box labels an edit",
         V::Inside,
         {{kCheck, L"&Copy to:"}, {kEdit, L"C&D"}},
         {{L"&Copy to:", L"c"}, {L"C&D", L""}}},
        {"a button between static and edit",
         V::Inside,
         {{kStatic, L"&Name:"}, {kButton, L"Go"}, {kEdit, L""}},
         {{L"Name:", L""}, {L"&Go", L"g"}, {L"", L""}}},
        {"a static that is no label",
         V::Inside,
         {{kOther, L"Salt & Pepper"}, {kEdit, L""}},
         {{L"Salt & Pepper", L""}, {L"", L""}}},
        {"group box, hidden button, hidden edit",
         V::Inside,
         {{kAccessKeyGroupBox, L"&Options"},
          {kButton, L"&Save", kHidden},
          {kEdit, L"Q&A", kHidden},
          {kOther, L"A&B"},
          {kButton, L"OK"}},
         {{L"Options", L""}, {L"Save", L""}, {L"Q&A", L""}, {L"A&B", L""}, {L"&OK", L"o"}}},
        {"runs of one parent keep their order",
         V::Inside,
         {{kButton, L"Open", true, 1}, {kButton, L"OK", true, 2}, {kButton, L"Sort", true, 2}},
         {{L"&Open", L"o"}, {L"O&K", L"k"}, {L"&Sort", L"s"}}},
        {"Cyrillic and Greek take no key",
         V::Inside,
         {{kButton, L"&Файл"}, {kButton, L"Αρχείο"}, {kButton, L"Файл 2"}},
         {{L"Файл", L""}, {L"Αρχείο", L""}, {L"Файл &2", L"2"}}},
        {"the first written key stays",
         V::Parenthesis,
         {{kButton, L"保存(&F)"}, {kButton, L"開く(&F)"}},
         {{L"保存(&F)", L"f"}, {L"開く(&A)", L"a"}}},
        {"the key goes before dots and colon",
         V::Parenthesis,
         {{kButton, L"開く..."}, {kStatic, L"名前:"}, {kEdit, L""}},
         {{L"開く(&B)...", L"b"}, {L"名前(&A):", L"a"}, {L"", L""}}},
        {"a written label key stays",
         V::Parenthesis,
         {{kStatic, L"名前(&N):"}, {kEdit, L""}},
         {{L"名前(&N):", L"n"}, {L"", L""}}},
        {"punctuation takes no key",
         V::Parenthesis,
         {{kButton, L"..."}, {kButton, L" - "}, {kButton, L""}},
         {{L"...", L""}, {L" - ", L""}, {L"", L""}}},
        {"after a closing parenthesis",
         V::Parenthesis,
         {{kButton, L"Open (file)"}, {kButton, L"&Open"}},
         {{L"Open (file)(&B)", L"b"}, {L"Open(&A)", L"a"}}},
        {"Korean",
         V::Parenthesis,
         {{kButton, L"파일 열기(&O)"}, {kButton, L"닫기(&O)"}},
         {{L"파일 열기(&A)", L"a"}, {L"닫기(&O)", L"o"}}},
        {"parentheses give way to brackets",
         V::Bracket,
         {{kButton, L"文件(&F)"}, {kButton, L"打开(&O)..."}},
         {{L"文件[&A]", L"a"}, {L"打开[&B]...", L"b"}}},
        {"a written bracket key stays",
         V::Bracket,
         {{kButton, L"檔案[&F]"}, {kButton, L"開啟[&F]"}},
         {{L"檔案[&F]", L"f"}, {L"開啟[&A]", L"a"}}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        AccessKeyControlList list = MakeList(c.controls);
        RunKeys(list, c.variant);
        // Stops the case on a mismatch, since the loop below indexes both lists.
        ASSERT_EQ(list.size(), c.expected.size());
        for (std::size_t i = 0; i < list.size(); ++i)
        {
            EXPECT_EQ(list[i].newText, c.expected[i].text) << "control " << i;
            // The text shows the key as it is written there, often a capital, while the key itself
            // is compared in lower case.
            EXPECT_EQ(list[i].GetKey(), c.expected[i].key) << "control " << i;
        }
    }
}

TEST(AccessKeyRun, CountsNameTheControlsNotTheKeys)
{
    // Each field counts once for its label; the label is taken once.
    AccessKeyControlList list = MakeList({{kStatic, L"&Files:"}, {kEdit, L""}, {kEdit, L""}, {kEdit, L""}});
    // All three edits lead to the same static, so three controls are marked but only one record is
    // ordered and given a key.
    const RunCounts counts = RunKeys(list, AccessKeyVariant::Inside);
    EXPECT_EQ(counts.marked, 3u);
    EXPECT_EQ(counts.taken, 1u);

    // A control that needs a key but gets none still counts, so the texts are written.
    AccessKeyControlList punctuation = MakeList({{kButton, L"&..."}});
    EXPECT_EQ(RunKeys(punctuation, AccessKeyVariant::Parenthesis).taken, 1u);
    EXPECT_EQ(punctuation[0].newText, L"...");

    // The button is hidden and the edit has no label to carry a key for it, so nothing is marked.
    AccessKeyControlList nothing = MakeList({{kButton, L"&OK", kHidden}, {kEdit, L""}});
    EXPECT_EQ(RunKeys(nothing, AccessKeyVariant::Inside).marked, 0u);
}

TEST(AccessKeyRules, NoKeyIsGivenOnceTheKeysRunOut)
{
    // Holds the letters but no digits, so the written key "1" is still free in the loop below.
    AccessKeySet used;
    for (wchar_t letter = L'a'; letter <= L'z'; ++letter)
        used.insert(std::wstring(1, letter));
    for (const std::wstring brackets : {L"()", L"[]"})
    {
        SCOPED_TRACE(testing::PrintToString(brackets));
        // Gives "保存(&1)" in the first round and "保存[&1]" in the second.
        const std::wstring keyed = L"保存" + brackets.substr(0, 1) + L"&1" + brackets.substr(1);
        AccessKeyControl written(Handle(1));
        written.SetTexts(keyed);
        // Puts the record in the state that marker removal leaves behind; the assigner has to
        // bring the written key back from the original text.
        written.newText = L"保存";
        AccessKeyControl plain(Handle(2));
        plain.SetTexts(L"開く");
        // The order holds pointers, so the assigner changes these two records directly and they
        // must outlive it.
        AccessKeyOrder order = {&written, &plain};
        // A fresh copy for each bracket pair, so that keys taken in one round cannot block the
        // next.
        AccessKeySet letters = used;
        // The count is of controls handled, including the one for which no letter is left.
        EXPECT_EQ(AssignBracketed(order, letters, brackets), 2u);
        EXPECT_EQ(written.newText, keyed) << "a written key is no letter of A to Z";
        EXPECT_EQ(written.GetKey(), L"1");
        EXPECT_EQ(plain.newText, L"開く");
        EXPECT_EQ(plain.GetKey(), L"");
        // The text counts as set even without a key.
        EXPECT_NE(plain.flags & kAccessKeyTextSet, 0u);
    }

    // Inside the text: every letter and digit used leaves text, key and flags as they were.
    AccessKeyControl button(Handle(3));
    button.SetTexts(L"Abc 123");
    // A value that the assigner would not choose itself, to show that the old key is left alone.
    button.key = L"x";
    AccessKeyOrder one = {&button};
    // Inside the text a digit can serve as a key too, as in "Файл &2", so the digits have to be
    // used up as well.
    for (wchar_t digit = L'0'; digit <= L'9'; ++digit)
        used.insert(std::wstring(1, digit));
    EXPECT_EQ(AssignKeys(one, used), 1u);
    EXPECT_EQ(button.newText, L"Abc 123");
    EXPECT_EQ(button.GetKey(), L"x");
    // Unlike the bracketed assigner, this one does not flag the text as set when it finds no key.
    EXPECT_EQ(button.flags, 0u);
}
