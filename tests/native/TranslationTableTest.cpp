#include "FakeConversion.h"

#include "language/DictionaryArchive.h"
#include "language/LanguageId.h"
#include "language/TranslationTable.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <cstring>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace {
MergedDictionary MakeDictionary(
    std::initializer_list<std::pair<std::string, std::initializer_list<std::pair<const char*, std::string>>>> entries)
{
    MergedDictionary dictionary;
    for (const auto& [source, texts] : entries)
    {
        LanguageTextMap map;
        for (const auto& [code, text] : texts)
            map.Add(LanguageFromCode(code), text);
        dictionary.GetEntries().Add(source, std::move(map));
    }
    return dictionary;
}

const MergedDictionary kDictionary = MakeDictionary({
    {"", {{"DEU", ""}, {"RUS", ""}, {"THA", ""}}},
    {"&Cancel", {{"DEU", "&Abbrechen"}}},
    {"Cancel", {{"DEU", "Abbrechen"}, {"RUS", "\xCE\xF2\xEC\xE5\xED\xE0"}}},
    {"Internet", {{"DEU", "Internet"}, {"RUS", "\xC8\xED\xF2\xE5\xF0\xED\xE5\xF2"}}},
    {"Save As", {{"DEU", "Speichern unter"}}},
    {"Vexo\xAE Offer\x92s", {{"DEU", "Vexo\xAE-Angebot"}, {"JPN", "\x83\x41"}}},
    {"Only Thai", {{"THA", "\xA1"}}},
});

std::wstring Lookup(const TranslationTable& table, const wchar_t* source)
{
    std::wstring out = L"(untouched)";
    if (!TranslateText(table, source, out) && out != L"(untouched)")
        return L"(changed on a miss)";
    return out;
}

LanguageId RecordedLanguage(const TranslationTable& table)
{
    LanguageId language;
    table.GetLanguage(language);
    return language;
}
} // namespace

TEST(TranslationTable, TranslateTextFindsTheSourceThenTheSourceWithoutMarkers)
{
    TranslationTable table;
    table.AddTranslation(L"Cancel", L"Abbrechen");
    table.AddTranslation(L"&Open", L"\x00D6&ffnen");
    table.AddTranslation(L"Save As", L"Speichern unter");
    table.AddTranslation(L"Print", L"&Drucken");
    const struct {
        const wchar_t* source;
        const wchar_t* expected;
    } cases[] = {
        {L"Cancel", L"Abbrechen"},
        {L"&Cancel", L"Abbrechen"}, // the source's marker is not carried over
        {L"Can&cel", L"Abbrechen"},
        {L"&Open", L"\x00D6&ffnen"},        // the stored marker stays
        {L"Open", L"(untouched)"},          // markers are removed from the searched text, never added
        {L"Save &&As", L"Speichern unter"}, // both characters of "&&" go
        {L"&Save && As", L"(untouched)"},   // "Save  As" is no entry
        {L"&Print", L"&Drucken"},
        {L"cancel", L"(untouched)"}, // exact, case and all
        {L"", L"(untouched)"},
        {L"&", L"(untouched)"},
        {nullptr, L"(untouched)"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Lookup(table, c.source), c.expected) << (c.source != nullptr ? c.source : L"(null)");
}

TEST(TranslationTable, AddTranslationKeepsTheFirstAndSkipsUnchangedTexts)
{
    TranslationTable table;
    table.AddTranslation(L"Cancel", L"Abbrechen");
    table.AddTranslation(L"Cancel", L"Stornieren");
    table.AddTranslation(L"Internet", L"Internet");
    table.AddTranslation(L"", L"");
    table.AddTranslation(L"", L"leer");
    EXPECT_EQ(table.GetCount(), 2u);
    EXPECT_EQ(Lookup(table, L"Cancel"), L"Abbrechen");
    EXPECT_EQ(Lookup(table, L"Internet"), L"(untouched)");
    EXPECT_EQ(Lookup(table, L""), L"leer");
}

TEST(TranslationTable, FindsEveryPairAsTheTableGrows)
{
    // Texts of one length that differ only in the middle hash alike, so lookups must walk past them.
    const auto source = [](int i) { return L"Same head " + std::to_wstring(1000 + i) + L" same tail"; };
    const auto translation = [](int i) { return L"Text " + std::to_wstring(i); };
    for (const std::size_t reserved : {std::size_t{0}, std::size_t{40}})
    {
        TranslationTable table;
        table.Reserve(reserved, reserved * 30);
        for (int count = 1; count <= 300; ++count)
        {
            table.AddTranslation(source(count - 1), translation(count - 1));
            table.AddTranslation(source(0), L"not the first");
            ASSERT_EQ(table.GetCount(), static_cast<std::size_t>(count)) << reserved;
            // Every size around a growth of the table, then the end.
            if ((count & (count - 1)) != 0 && (count & (count + 1)) != 0 && count != 300)
                continue;
            for (int i = 0; i < count; ++i)
                ASSERT_EQ(table.Find(source(i)), translation(i)) << reserved << " " << count << " " << i;
            EXPECT_FALSE(table.Find(source(count))) << reserved << " " << count;
            EXPECT_FALSE(table.Find(L"Same head 1000 same tai")) << reserved << " " << count;
        }
    }
}

TEST(TranslationTable, SetLanguageOnlyWhileEmpty)
{
    TranslationTable table(1252);
    EXPECT_TRUE(table.SetLanguage(LanguageFromCode("DEU"), 1252));
    table.AddTranslation(L"Cancel", L"Abbrechen");
    EXPECT_FALSE(table.SetLanguage(LanguageFromCode("RUS"), 1251));
    EXPECT_EQ(RecordedLanguage(table), LanguageFromCode("DEU"));
    EXPECT_EQ(table.GetLanguageCodePage(), 1252u);
    table.Clear();
    EXPECT_TRUE(table.SetLanguage(LanguageFromCode("RUS"), 1251));
    EXPECT_EQ(table.GetLanguageCodePage(), 1251u);
    EXPECT_EQ(table.GetSystemCodePage(), 1252u);
}

TEST(TranslationTable, BuildReadsSourcesIn1252AndTextsInTheLanguagesCodePage)
{
    TranslationTable table;
    ASSERT_TRUE(BuildTranslationTable(kDictionary, LanguageFromCode("RUS"), table, kConversion));
    EXPECT_EQ(RecordedLanguage(table), LanguageFromCode("RUS"));
    EXPECT_EQ(table.GetLanguageCodePage(), 1251u);
    EXPECT_EQ(Lookup(table, L"Cancel"), L"\x04CE\x04F2\x04EC\x04E5\x04ED\x04E0");
    EXPECT_EQ(Lookup(table, L"&Cancel"), L"\x04CE\x04F2\x04EC\x04E5\x04ED\x04E0"); // no RUS text of its own
    EXPECT_EQ(Lookup(table, L"Save As"), L"(untouched)");

    ASSERT_TRUE(BuildTranslationTable(kDictionary, LanguageFromCode("JPN"), table, kConversion));
    EXPECT_EQ(table.GetCount(), 1u);
    EXPECT_EQ(Lookup(table, L"Vexo\x00AE Offer\x0092s"), L"\x3083\x0041");
}

TEST(TranslationTable, BuildSkipsWhatNeedsNoLookup)
{
    TranslationTable table;
    ASSERT_TRUE(BuildTranslationTable(kDictionary, LanguageFromCode("DEU"), table, kConversion));
    EXPECT_EQ(table.GetCount(), 4u);
    EXPECT_EQ(Lookup(table, L"&Cancel"), L"&Abbrechen");   // its own entry before the one without marker
    EXPECT_EQ(Lookup(table, L"Internet"), L"(untouched)"); // German keeps the English word
    EXPECT_EQ(Lookup(table, L""), L"(untouched)");
    EXPECT_EQ(Lookup(table, L"Only Thai"), L"(untouched)");
}

TEST(TranslationTable, BuildAnswersWhetherTheLanguageHasTexts)
{
    // A language that keeps every text as it is still has texts, though its table stays empty.
    const MergedDictionary keeps = MakeDictionary({{"Internet", {{"DEU", "Internet"}}}});
    TranslationTable table;
    EXPECT_TRUE(BuildTranslationTable(keeps, LanguageFromCode("DEU"), table, kConversion));
    EXPECT_EQ(table.GetCount(), 0u);

    for (const char* code : {"UKR", "ENG", "HEB"})
    {
        table.AddTranslation(L"stale", L"left over");
        EXPECT_FALSE(BuildTranslationTable(kDictionary, LanguageFromCode(code), table, kConversion)) << code;
        EXPECT_EQ(table.GetCount(), 0u) << code;
        EXPECT_EQ(RecordedLanguage(table), LanguageFromCode(code)) << code;
    }
    EXPECT_FALSE(BuildTranslationTable(kDictionary, LanguageId(), table, kConversion));
}

TEST(TranslationTable, FailedConversionGivesTheEmptyText)
{
    TranslationTable table;
    ASSERT_TRUE(BuildTranslationTable(kDictionary, LanguageFromCode("THA"), table, kConversion));
    EXPECT_EQ(table.GetCount(), 1u);
    std::wstring out = L"(untouched)";
    EXPECT_TRUE(TranslateText(table, L"Only Thai", out));
    EXPECT_EQ(out, L"");

    EXPECT_EQ(ToWideString({"text", kFailingCodePage}, FakeConvert), L"");
    EXPECT_EQ(ToWideString({"text", 1252}, nullptr), L"");
    EXPECT_EQ(ToWideString({"", 1252}, FakeConvert), L"");
    EXPECT_EQ(ToWideString({"Abbrechen", 1252}, FakeConvert), L"Abbrechen");
}

TEST(TranslationSelection, EnglishEmptiesTheTableAndKeepsTheRecordedLanguage)
{
    TranslationTableSlot slot(1252);
    ASSERT_EQ(SelectTranslationLanguage(slot, kDictionary, LanguageFromCode("RUS"), kConversion), 1);
    for (const int row : {0, 1, 2, 3})
    {
        const LanguageId english = LanguageId::FromIndex(row);
        ASSERT_TRUE(english.IsEnglish());
        EXPECT_EQ(SelectTranslationLanguage(slot, kDictionary, english, kConversion), 1) << row;
        const auto table = slot.Get();
        EXPECT_EQ(table->GetCount(), 0u) << row;
        EXPECT_EQ(Lookup(*table, L"Cancel"), L"(untouched)") << row;
        EXPECT_EQ(RecordedLanguage(*table), LanguageFromCode("RUS")) << row;
        EXPECT_EQ(table->GetLanguageCodePage(), 1251u) << row;
        EXPECT_EQ(table->GetSystemCodePage(), 1252u) << row;
    }
}

TEST(TranslationSelection, RefusedLanguageLeavesTheCurrentTableInForce)
{
    TranslationTableSlot slot;
    ASSERT_EQ(SelectTranslationLanguage(slot, kDictionary, LanguageFromCode("DEU"), kConversion), 1);
    const auto german = slot.Get();
    for (const LanguageId refused : {LanguageFromCode("UKR"), LanguageFromCode("HRV"), LanguageId()})
    {
        EXPECT_EQ(SelectTranslationLanguage(slot, kDictionary, refused, kConversion), 0) << refused.GetCode();
        EXPECT_EQ(slot.Get(), german);
        EXPECT_EQ(Lookup(*slot.Get(), L"Cancel"), L"Abbrechen");
    }
}

TEST(TranslationSelection, SelectingTwiceGivesTheSameTable)
{
    TranslationTableSlot slot;
    ASSERT_EQ(SelectTranslationLanguage(slot, kDictionary, LanguageFromCode("DEU"), kConversion), 1);
    const auto first = slot.Get();
    ASSERT_EQ(SelectTranslationLanguage(slot, kDictionary, LanguageFromCode("DEU"), kConversion), 1);
    const auto second = slot.Get();
    EXPECT_EQ(second->GetCount(), first->GetCount());
    for (const wchar_t* source : {L"Cancel", L"&Cancel", L"Save As", L"Vexo\x00AE Offer\x0092s"})
        EXPECT_EQ(Lookup(*second, source), Lookup(*first, source)) << source;
}

TEST(TranslationSelection, ReaderKeepsAWholeTableWhileAnotherLanguageIsSelected)
{
    TranslationTableSlot slot;
    ASSERT_EQ(SelectTranslationLanguage(slot, kDictionary, LanguageFromCode("DEU"), kConversion), 1);
    std::atomic<bool> stop{false};
    std::atomic<int> wrong{0};
    std::thread reader([&] {
        while (!stop.load())
        {
            const auto table = slot.Get();
            std::wstring out;
            // Every table the reader can get is complete: German, Russian, or English (empty).
            const bool found = TranslateText(*table, L"Cancel", out);
            const std::size_t count = table->GetCount();
            if (!(count == 0 && !found) && !(count == 4 && out == L"Abbrechen") &&
                !(count == 2 && out == L"\x04CE\x04F2\x04EC\x04E5\x04ED\x04E0"))
                ++wrong;
        }
    });
    for (int i = 0; i < 300; ++i)
    {
        for (const char* code : {"RUS", "ENG", "DEU", "UKR"})
            SelectTranslationLanguage(slot, kDictionary, LanguageFromCode(code), kConversion);
    }
    stop = true;
    reader.join();
    EXPECT_EQ(wrong.load(), 0);
}
