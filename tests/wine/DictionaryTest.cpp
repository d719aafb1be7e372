/*
 * Checks a module's dictionary resource, and the translation tables built from it, against a
 * second copy of the texts that the test program carries as its own REFERENCE resource. The
 * fixture loads both once for the suite, and the tests then walk the merged dictionary and the
 * reference in step, so entries and languages must come in the same order in both and in
 * kLanguages. Selecting a language changes the one table that GetTranslationTable gives, and that
 * state outlives a test, so the fixture's tests select a language before they look texts up. The
 * last test needs no fixture and checks the conversion from bytes to UTF-16 code page by code
 * page.
 */
#include "language/DictionaryArchive.h"
#include "language/LanguageIdWin.h"
#include "language/TranslationTable.h"
#include "language/TranslationTableWin.h"
#include "resources/resource.h"

#include "support/LoadedModule.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {
// The dictionary's languages with the code page each one's texts are stored in.
constexpr struct {
    // Order matters: rows are matched by index with the languages of a dictionary entry and with
    // the code and text pairs of the reference, so a new language goes in at the same position in
    // all of them.
    const char* code;
    UINT codePage;
} kLanguages[] = {
    {"CHS", 936},  {"CHT", 950},  {"CSY", 1250}, {"DAN", 1252}, {"DEU", 1252}, {"ELL", 1253}, {"ESL", 1252},
    {"ESP", 1252}, {"FIN", 1252}, {"FRA", 1252}, {"HUN", 1250}, {"ITA", 1252}, {"JPN", 932},  {"KOR", 949},
    {"NLD", 1252}, {"NOR", 1252}, {"PLK", 1250}, {"PTB", 1252}, {"PTG", 1252}, {"RUS", 1251}, {"SKY", 1250},
    {"SLV", 1250}, {"SVE", 1252}, {"THA", 874},  {"TRK", 1254},
};
constexpr std::size_t kLanguageTotal = std::size(kLanguages);

struct ReferenceEntry {
    std::wstring source;
    std::vector<std::pair<std::wstring, std::wstring>> texts; // code, text
};

// The reference resource of this test: zero-terminated UTF-16 texts, per entry in dictionary order its
// source, then each language's code and text.
std::vector<ReferenceEntry> ReadReference()
{
    // A null module means the running test program, not the module under test. If the resource is
    // absent the list stays empty, which ModuleResourceLoadsWithEveryLanguage reports.
    const HRSRC found = ::FindResourceW(nullptr, MAKEINTRESOURCEW(1), L"REFERENCE");
    if (found == nullptr)
        return {};
    const auto* data = static_cast<const wchar_t*>(::LockResource(::LoadResource(nullptr, found)));
    // The resource size is in bytes and a wchar_t takes two here, so 10 bytes are 5 units. This
    // count is what ends the loop below.
    const std::size_t units = ::SizeofResource(nullptr, found) / sizeof(wchar_t);
    std::vector<std::wstring> texts;
    std::wstring current;
    for (std::size_t i = 0; i < units; ++i)
    {
        // Each zero closes one text, also an empty one, which must keep its place or the later
        // texts would shift. The units a, 0, 0, b, 0 give "a", "" and "b"; units after the last
        // zero are dropped.
        if (data[i] != L'\0')
        {
            current += data[i];
            continue;
        }
        texts.push_back(std::move(current));
        // A moved-from string holds an unspecified value, so it is emptied before the next text is
        // gathered.
        current.clear();
    }
    std::vector<ReferenceEntry> entries;
    // With 25 languages a record is 1 + 2 * 25 = 51 texts, so records start at 0, 51, 102. The
    // condition requires the record's last text, i + 50, to exist; an incomplete record at the end
    // is left out instead of being read past the vector.
    for (std::size_t i = 0; i + 2 * kLanguageTotal < texts.size(); i += 1 + 2 * kLanguageTotal)
    {
        ReferenceEntry entry{texts[i], {}};
        // In the first record language 0 takes texts 1 and 2, and language 24 takes texts 49 and
        // 50.
        for (std::size_t l = 0; l < kLanguageTotal; ++l)
            entry.texts.emplace_back(texts[i + 1 + 2 * l], texts[i + 2 + 2 * l]);
        entries.push_back(std::move(entry));
    }
    return entries;
}

// Widens char by char without a code page, which is right for ASCII such as the language codes
// only.
std::wstring Wide(const char* ascii)
{
    return std::wstring(ascii, ascii + std::strlen(ascii));
}

// Lossy and meant for failure messages: each unit from 0x80 up becomes a question mark, so
// different texts can look alike.
std::string Narrow(const std::wstring& text)
{
    std::string narrow;
    for (const wchar_t c : text)
        narrow += c < 0x80 ? static_cast<char>(c) : '?';
    return narrow;
}

// Loads the module's dictionary into the process's once for every test of this file.
class Dictionary : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        s_module = std::make_unique<LoadedModule>();
        // The result is only kept here; the tests that depend on a loaded dictionary assert that
        // it is 1 before going on.
        s_loaded = LoadDictionary(s_module->handle(), IDR_DICTIONARY);
        s_reference = std::make_unique<std::vector<ReferenceEntry>>(ReadReference());
    }
    static void TearDownTestSuite()
    {
        s_reference.reset();
        s_module.reset();
    }

    static inline std::unique_ptr<LoadedModule> s_module;
    static inline int s_loaded = 0;
    static inline std::unique_ptr<std::vector<ReferenceEntry>> s_reference;
};
} // namespace

TEST_F(Dictionary, ModuleResourceLoadsWithEveryLanguage)
{
    ASSERT_NE(s_module->handle(), nullptr);
    ASSERT_EQ(s_loaded, 1);
    // Names the resource language outright, because FindResourceW would settle for another
    // language by its fallback order.
    EXPECT_NE(::FindResourceExW(s_module->handle(), L"Dictionary", MAKEINTRESOURCEW(IDR_DICTIONARY),
                                MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US)),
              nullptr);
    const auto& entries = GetMergedDictionary().GetEntries().GetEntries();
    ASSERT_FALSE(s_reference->empty());
    EXPECT_EQ(entries.size(), s_reference->size());
    ASSERT_FALSE(entries.empty());
    // The empty text is an entry of its own and stands first.
    EXPECT_EQ(entries.begin()->first, "");
    for (const auto& [source, texts] : entries)
        EXPECT_EQ(texts.GetCount(), kLanguageTotal) << source;

    for (const auto& language : kLanguages)
        EXPECT_EQ(IsLanguageInDictionary(LanguageFromCode(language.code)), 1) << language.code;
    EXPECT_EQ(IsLanguageInDictionary(DefaultLanguage), 1);
    // ENU has no row of its own and so counts as absent here, although SelectTranslationLanguage
    // accepts it as English.
    for (const char* code : {"ENU", "UKR", "HRV", "ARA", "HEB"})
        EXPECT_EQ(IsLanguageInDictionary(LanguageFromCode(code)), 0) << code;
    EXPECT_EQ(IsLanguageInDictionary(LanguageId()), 0);
    EXPECT_EQ(IsLanguageInDictionary(LanguageId::FromIndex(1)), 0); // ENG, but not the default row
}

TEST_F(Dictionary, LoadingAgainChangesNothing)
{
    ASSERT_EQ(s_loaded, 1);
    // The return value is 1 for a first and for a repeated load alike, so the entry count is what
    // shows that nothing was added.
    const std::size_t count = GetMergedDictionary().GetEntries().GetCount();
    // The identifier is a 16-bit one: the high bits do not name another resource.
    EXPECT_EQ(LoadDictionary(s_module->handle(), 0x10000 | IDR_DICTIONARY), 1);
    EXPECT_EQ(GetMergedDictionary().GetEntries().GetCount(), count);
}

TEST_F(Dictionary, MissingResourceGivesZero)
{
    const std::size_t count = GetMergedDictionary().GetEntries().GetCount();
    EXPECT_EQ(LoadDictionary(s_module->handle(), IDR_DICTIONARY + 1), 0); // a registration script's id
    // The test program holds no dictionary under this identifier. The count below shows that a
    // failed load leaves the entries already merged alone.
    EXPECT_EQ(LoadDictionary(::GetModuleHandleW(nullptr), IDR_DICTIONARY), 0);
    EXPECT_EQ(GetMergedDictionary().GetEntries().GetCount(), count);
}

TEST_F(Dictionary, PlatformGivesEveryEncodedTextBackExactly)
{
    ASSERT_EQ(s_loaded, 1);
    const auto& entries = GetMergedDictionary().GetEntries().GetEntries();
    // The loop advances the reference iterator without testing for its end, so the sizes must
    // agree first. The count asserted per entry does the same for the index l.
    ASSERT_EQ(entries.size(), s_reference->size());
    auto expected = s_reference->begin();
    for (const auto& [source, texts] : entries)
    {
        // Source texts are decoded as 1252 whatever the target language; only the translations use
        // their language's code page.
        const std::wstring wideSource = ToWideString({source, 1252});
        EXPECT_EQ(wideSource, expected->source) << source;
        ASSERT_EQ(texts.GetCount(), expected->texts.size()) << source;
        std::size_t l = 0;
        for (const auto& [language, text] : texts.GetTexts())
        {
            const auto& [code, reference] = expected->texts[l];
            EXPECT_EQ(Wide(language.GetCode()), code) << source;
            EXPECT_EQ(GetAnsiCodePage(language), kLanguages[l].codePage) << language.GetCode();
            EXPECT_EQ(ToWideString({text, GetAnsiCodePage(language)}), reference)
                << language.GetCode() << " of " << source;
            ++l;
        }
        ++expected;
    }
}

TEST_F(Dictionary, EveryLanguageTranslatesThroughTheTable)
{
    ASSERT_EQ(s_loaded, 1);
    for (std::size_t l = 0; l < kLanguageTotal; ++l)
    {
        const LanguageId language = LanguageFromCode(kLanguages[l].code);
        ASSERT_EQ(SelectTranslationLanguage(language), 1) << kLanguages[l].code;
        const auto table = GetTranslationTable();
        LanguageId recorded;
        table->GetLanguage(recorded);
        EXPECT_EQ(recorded, language);
        EXPECT_EQ(table->GetLanguageCodePage(), kLanguages[l].codePage);
        for (const auto& entry : *s_reference)
        {
            const std::wstring& translation = entry.texts[l].second;
            // A marker that no translation equals: it shows that a lookup without a result leaves
            // the output string as it was, rather than emptying it.
            std::wstring out = L"(untouched)";
            const bool found = TranslateText(*table, entry.source.c_str(), out);
            // A text that the language keeps as in English, and the empty text, are no table entries.
            if (translation == entry.source)
            {
                EXPECT_FALSE(found) << kLanguages[l].code << " of " << Narrow(entry.source);
                EXPECT_EQ(out, L"(untouched)");
            }
            else
            {
                EXPECT_TRUE(found) << kLanguages[l].code << " of " << Narrow(entry.source);
                EXPECT_EQ(out, translation) << kLanguages[l].code << " of " << Narrow(entry.source);
            }
        }
    }
}

TEST_F(Dictionary, TranslationsInSeveralScripts)
{
    ASSERT_EQ(s_loaded, 1);
    // These expectations are written out instead of read from the reference, so an error that the
    // dictionary and the reference share would still show.
    const struct {
        const char* code;
        const wchar_t* specialOffer;
    } cases[] = {
        {"DEU", L"Sonderangebot"},
        {"FRA", L"Offre sp\u00E9ciale"},
        {"TRK", L"\u00D6zel Teklif"},
        {"CSY", L"Speci\u00E1ln\u00ED nab\u00EDdka"},
        {"RUS", L"\u0421\u043F\u0435\u0446\u0438\u0430\u043B\u044C\u043D\u043E\u0435 "
                L"\u043F\u0440\u0435\u0434\u043B\u043E\u0436\u0435\u043D\u0438\u0435"},
        {"ELL", L"\u0395\u03B9\u03B4\u03B9\u03BA\u03AE \u03C0\u03C1\u03BF\u03C3\u03C6\u03BF\u03C1\u03AC"},
        {"JPN", L"\u7279\u5225\u30AA\u30D5\u30A1\u30FC"},
        {"CHS", L"\u7279\u522B\u4F18\u60E0"},
        {"CHT", L"\u7279\u5225\u512A\u60E0"},
        {"KOR", L"\uD2B9\uBCC4 \uD61C\uD0DD"},
        {"THA", L"\u0E02\u0E49\u0E2D\u0E40\u0E2A\u0E19\u0E2D\u0E1E\u0E34\u0E40\u0E28\u0E29"},
    };
    for (const auto& c : cases)
    {
        ASSERT_EQ(SelectTranslationLanguage(LanguageFromCode(c.code)), 1) << c.code;
        std::wstring out;
        EXPECT_TRUE(TranslateText(*GetTranslationTable(), L"Special Offer", out)) << c.code;
        EXPECT_EQ(out, c.specialOffer) << c.code;
        // Access-key markers of the searched text are not needed to find it.
        out.clear();
        EXPECT_TRUE(TranslateText(*GetTranslationTable(), L"&Special Offer", out)) << c.code;
        EXPECT_EQ(out, c.specialOffer) << c.code;
    }
}

TEST_F(Dictionary, EnglishAndRefusedLanguages)
{
    ASSERT_EQ(s_loaded, 1);
    // German is put in force first, so that a refusal can be seen to leave it there: the lookups
    // below must still give the German text.
    ASSERT_EQ(SelectTranslationLanguage(LanguageFromCode("DEU")), 1);
    std::wstring out;
    for (const char* refused : {"UKR", "HEB", ""})
    {
        EXPECT_EQ(SelectTranslationLanguage(LanguageFromCode(refused)), 0) << refused;
        EXPECT_TRUE(TranslateText(*GetTranslationTable(), L"Special Offer", out)) << refused;
        EXPECT_EQ(out, L"Sonderangebot") << refused;
    }
    for (const char* english : {"ENG", "ENU", "eng"})
    {
        // German is selected again in each round; otherwise the empty table could be left over
        // from the previous English code.
        ASSERT_EQ(SelectTranslationLanguage(LanguageFromCode("DEU")), 1);
        EXPECT_EQ(SelectTranslationLanguage(LanguageFromCode(english)), 1) << english;
        EXPECT_EQ(GetTranslationTable()->GetCount(), 0u) << english;
        for (const auto& entry : *s_reference)
        {
            // The marker is set again for each entry, since a single wrong hit would otherwise
            // spoil the checks that follow it.
            out = L"(untouched)";
            EXPECT_FALSE(TranslateText(*GetTranslationTable(), entry.source.c_str(), out)) << english;
            EXPECT_EQ(out, L"(untouched)");
        }
    }
}

TEST_F(Dictionary, BuildFillsATableOfTheCallersOwn)
{
    ASSERT_EQ(s_loaded, 1);
    TranslationTable table;
    ASSERT_TRUE(BuildTranslationTable(GetMergedDictionary(), LanguageFromCode("JPN"), table));
    std::wstring out;
    EXPECT_TRUE(TranslateText(table, L"Special Offer", out));
    EXPECT_EQ(out, L"\u7279\u5225\u30AA\u30D5\u30A1\u30FC");
    EXPECT_EQ(table.GetLanguageCodePage(), 932u);
    // A refused language empties the caller's table, whereas SelectTranslationLanguage keeps the
    // former translations when it refuses.
    EXPECT_FALSE(BuildTranslationTable(GetMergedDictionary(), LanguageFromCode("UKR"), table));
    EXPECT_EQ(table.GetCount(), 0u);
}

TEST(DictionaryCodePages, ConversionUsesTheTextsCodePageWhateverTheSystemHas)
{
    // The locale the runner gives this process must really be in force, or the test proves nothing.
    const char* expectedAcp = std::getenv("BRENTHAX_EXPECTED_ACP");
    // Without the variable 1252 is expected. A value that is no number becomes 0, which GetACP
    // does not return, so the assertion below fails.
    const UINT systemCodePage = expectedAcp != nullptr ? static_cast<UINT>(std::atoi(expectedAcp)) : 1252;
    ASSERT_EQ(::GetACP(), systemCodePage);
    EXPECT_EQ(ReadSystemAnsiCodePage(), systemCodePage);
    EXPECT_EQ(GetTranslationTable()->GetSystemCodePage(), systemCodePage);

    const struct {
        // Hex escapes swallow every hex digit that follows, so the character after one must not be
        // 0 to 9 or a to f. In 932 the six bytes below pair up into three characters, while in
        // 1251 four bytes give four. In 1252 the byte 0x92 is U+2019, so merely widening bytes
        // would fail.
        const char* bytes;
        UINT codePage;
        const wchar_t* expected;
    } cases[] = {
        {"\xAE", 1252, L"\u00AE"},
        {"\x92", 1252, L"\u2019"},
        {"Vexo\xAE Offer\x92s", 1252, L"Vexo\u00AE Offer\u2019s"},
        {"\x83\x65\x83\x58\x83\x67", 932, L"\u30C6\u30B9\u30C8"},
        {"\xD2\xE5\xF1\xF2", 1251, L"\u0422\u0435\u0441\u0442"},
        {"\xC4\xE3\xBA\xC3", 936, L"\u4F60\u597D"},
        {"\xA7\x41\xA6\x6E", 950, L"\u4F60\u597D"},
        {"\xC7\xD1\xB1\xDB", 949, L"\uD55C\uAE00"},
        {"\xB7\xB4\xC5", 874, L"\u0E17\u0E14\u0E25"},
        {"\xF0\xFD\xFE", 1254, L"\u011F\u0131\u015F"},
        {"\xE1\xE2\xE3", 1253, L"\u03B1\u03B2\u03B3"},
        {"\x9A\xE8\xF8", 1250, L"\u0161\u010D\u0159"},
        {"", 932, L""},
        {"text", 12345, L""}, // no such code page
    };
    // An unknown code page and an empty input both give an empty string, so the result alone does
    // not tell a failure from an empty text.
    for (const auto& c : cases)
        EXPECT_EQ(ToWideString({c.bytes, c.codePage}), c.expected) << c.codePage << " " << c.bytes;
    // Code page 0 is the system's own.
    EXPECT_EQ(ToWideString({"\xAE", 0}), ToWideString({"\xAE", systemCodePage}));
}
