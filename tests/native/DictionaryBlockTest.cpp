/*
 * Holds two readers of the same dictionary bytes against each other: DictionaryBlock, which
 * answers from the bytes in place, and MergedDictionary, which loads them into a full model.
 * Result, languages and translations must agree, for damaged input too. ProcessDictionary builds
 * on both: it offers the single block only while that cannot differ from the model, and stops once
 * the model is in use. Bytes scanned by a block must stay alive as long as the block is asked.
 */
#include "DictionaryBytes.h"
#include "FakeConversion.h"

#include "language/DictionaryArchive.h"
#include "language/DictionaryBlock.h"
#include "language/LanguageId.h"
#include "language/TranslationTable.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace {
// The bytes in a block of exactly their size, so that the sanitizer catches any read past the end.
struct ExactBytes {
    // A std::string keeps a null after its last byte, so a read one past the end could go
    // unnoticed there; this copy leaves that null out. Empty input still gives a pointer that is
    // not null, with size 0.
    explicit ExactBytes(const std::string& bytes)
        : data(std::make_unique<char[]>(bytes.size())), size(static_cast<std::uint32_t>(bytes.size()))
    {
        std::memcpy(data.get(), bytes.data(), bytes.size());
    }
    std::unique_ptr<char[]> data;
    std::uint32_t size;
};

// Russian, Thai and Ukrainian appear in none of the handmade cases, so the two readers are also
// compared on languages they lack. The default language and a default-constructed id are asked as
// well.
const LanguageId kLanguages[] = {LanguageFromCode("DEU"),
                                 LanguageFromCode("FRA"),
                                 LanguageId::FromIndex(10),
                                 LanguageFromCode("JPN"),
                                 LanguageFromCode("RUS"),
                                 LanguageFromCode("THA"),
                                 LanguageFromCode("CHS"),
                                 LanguageFromCode("KOR"),
                                 LanguageFromCode("UKR"),
                                 DefaultLanguage,
                                 LanguageId()};

// Reading in place must give what the whole model gives: the same answer to every question.
void ExpectSameAsWholeModel(const std::string& bytes)
{
    // Declared before the block, which reads from it, and therefore destroyed after it.
    const ExactBytes exact(bytes);
    MergedDictionary whole;
    const int wholeResult = LoadDictionary(whole, exact.data.get(), exact.size);
    DictionaryBlock block;
    // The results are compared with each other and not with 1, because several cases are damaged
    // on purpose and both readers must then report the same.
    EXPECT_EQ(block.Scan(exact.data.get(), exact.size), wholeResult);
    for (const LanguageId& language : kLanguages)
    {
        SCOPED_TRACE(language.GetCode());
        EXPECT_EQ(block.HasLanguage(language), whole.HasLanguage(language));
        TranslationTable fromBlock;
        TranslationTable fromWhole;
        EXPECT_EQ(BuildTranslationTable(block, language, fromBlock, kConversion),
                  BuildTranslationTable(whole, language, fromWhole, kConversion));
        // The loop below walks only the model's source texts. An extra entry in the block's table
        // would show up in this count alone.
        EXPECT_EQ(fromBlock.GetCount(), fromWhole.GetCount());
        EXPECT_EQ(fromBlock.GetLanguageCodePage(), fromWhole.GetLanguageCodePage());
        for (const auto& [source, texts] : whole.GetEntries().GetEntries())
        {
            // Sources are stored as bytes in code page 1252, while the tables are searched by wide
            // text.
            const std::wstring wide = ToWideString({source, 1252}, FakeConvert);
            const auto a = fromBlock.Find(wide);
            const auto b = fromWhole.Find(wide);
            // Leaves only this helper when it fails, so the caller still goes on to its next case.
            ASSERT_EQ(a.has_value(), b.has_value()) << source;
            if (a)
            {
                EXPECT_EQ(*a, *b) << source;
            }
        }
    }
}

struct BlockCase {
    const char* what;
    std::string bytes;
};
} // namespace

TEST(DictionaryBlock, ReadsInPlaceWhatTheWholeModelHolds)
{
    // Some literals are split because a hex escape swallows every hex digit after it: "\xDFen"
    // would take the "e" too. Texts with a zero byte inside are given their length, or the string
    // would end at that byte. In the faulty second entry a text claims 1000 bytes while the six of
    // "Weiter" are left, so a reader must check a length against what remains before using it.
    const BlockCase cases[] = {
        {"two entries", Bytes()
                            .Header(2)
                            .Entry("", {{"DEU", ""}, {"FRA", ""}})
                            .Entry("Cancel", {{"DEU", "Abbrechen"}, {"FRA", "Annuler"}})
                            .Get()},
        {"codes in any case, an unknown code, the first text of a language",
         Bytes()
             .Header(2)
             .Entry("Close", {{"XYZ", "?"},
                              {"deu", "Schlie\xDF"
                                      "en"},
                              {"DEU", "Zu"}})
             .Entry("Open", {{"jpN", "\x8A\x4A"}, {"fra", "Ouvrir"}})
             .Get()},
        {"texts and sources cut at a zero byte", Bytes()
                                                     .Header(2)
                                                     .Entry(std::string("Help\0me", 7), {{"DEU", "Hilfe"}})
                                                     .Entry("Yes", {{"DEU", std::string("Ja\0Nein", 7)}})
                                                     .Get()},
        {"a translation equal to its source", Bytes().Header(1).Entry("OK", {{"DEU", "OK"}}).Get()},
        {"texts shorter and longer wide than in bytes, a lone lead byte last",
         Bytes()
             .Header(3)
             .Entry("Back", {{"CHS", "\xB7\xB5\xBB\xD8"}, {"KOR", "\xB5\xDA\xB7\xCE"}})
             .Entry("Next", {{"CHS", "\xCF\xC2\xB7"}, {"KOR", "\xB4\xD9"}})
             .Entry("Stop", {{"CHS", "\xCD\xA3"}, {"KOR", "Stop"}})
             .Get()},
        {"the same languages in another order",
         Bytes().Header(2).Entry("A", {{"DEU", "a"}, {"FRA", "b"}}).Entry("B", {{"FRA", "c"}, {"DEU", "d"}}).Get()},
        {"every entry with two texts of a language",
         Bytes().Header(2).Entry("A", {{"DEU", "1"}, {"deu", "2"}}).Entry("B", {{"DEU", "3"}, {"deu", "4"}}).Get()},
        {"a fault in the second entry", Bytes()
                                            .Header(3)
                                            .Entry("Back", {{"DEU", "Zur\xFC"
                                                                    "ck"}})
                                            .Str("Next")
                                            .U32(1)
                                            .Raw("DEU")
                                            .U32(1000)
                                            .Raw("Weiter")
                                            .Get()},
        {"more entries announced than stored", Bytes().Header(5).Entry("Back", {{"FRA", "Retour"}}).Get()},
        {"a false signature", Bytes().Str("Another file").U32(1).U32(0).Get()},
        {"nothing", ""},
        {"no entries", Bytes().Header(0).Get()},
    };
    for (const BlockCase& c : cases)
    {
        SCOPED_TRACE(c.what);
        ExpectSameAsWholeModel(c.bytes);
    }
}

TEST(DictionaryBlock, ReadsTheModulesDictionaryAsTheWholeModelDoes)
{
    // Binary mode keeps the bytes as they are; text mode may change line ends or stop early on
    // Windows.
    std::ifstream file(BRENTHAX_DICTIONARY_FILE, std::ios::binary);
    // The extra parentheses around the first argument keep this from being parsed as a function
    // declaration.
    const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // A file that cannot be opened leaves the string empty. Both readers would agree on empty
    // input, so without this check the test would pass having compared nothing.
    ASSERT_GT(bytes.size(), 1000u);
    ExpectSameAsWholeModel(bytes);
    DictionaryBlock block;
    // Scans the string's own buffer this time, so the string must stay unchanged while the block
    // is asked.
    ASSERT_EQ(block.Scan(bytes.data(), static_cast<std::uint32_t>(bytes.size())), 1);
    EXPECT_TRUE(block.IsOrdered());
}

TEST(ProcessDictionary, ReadsInPlaceOnlyWhatCannotDifferFromTheWholeModel)
{
    const std::string ordered = Bytes().Header(2).Entry("A", {{"DEU", "a"}}).Entry("B", {{"DEU", "b"}}).Get();
    // "B" appears twice, and French only the second time. The block is not offered here because
    // answering from each stored entry could report a language that the merged model drops.
    const std::string repeated = Bytes().Header(2).Entry("B", {{"DEU", "1"}}).Entry("B", {{"FRA", "2"}}).Get();
    const struct {
        const char* what;
        std::vector<std::string> loads;
        bool inPlace;
    } cases[] = {
        {"one ordered resource", {ordered}, true},
        {"a source text twice", {repeated}, false},
        {"a second resource", {ordered, ordered}, false},
        {"nothing loaded", {}, false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        ProcessDictionary dictionary;
        // Both resources load with result 1, so it is not damage that rules out reading in place.
        // Even the same ordered bytes loaded twice need the merged model.
        for (const std::string& bytes : c.loads)
            EXPECT_EQ(dictionary.Load(bytes.data(), static_cast<std::uint32_t>(bytes.size()), false), 1);
        EXPECT_EQ(dictionary.GetSingleBlock() != nullptr, c.inPlace);
    }
    // The first entry of a source text wins, also its languages: "B" has no French text.
    ProcessDictionary dictionary;
    dictionary.Load(repeated.data(), static_cast<std::uint32_t>(repeated.size()), false);
    EXPECT_FALSE(dictionary.HasLanguage(LanguageFromCode("FRA")));
    EXPECT_TRUE(dictionary.HasLanguage(LanguageFromCode("DEU")));
}

TEST(ProcessDictionary, KeepsItsOwnCopyOfBytesItMayNotBorrow)
{
    ProcessDictionary dictionary;
    {
        // The inner scope frees these bytes before the dictionary is asked anything. The false
        // passed to Load says that they may not be borrowed.
        const ExactBytes exact(Bytes().Header(1).Entry("Cancel", {{"DEU", "Abbrechen"}}).Get());
        EXPECT_EQ(dictionary.Load(exact.data.get(), exact.size, false), 1);
    }
    // The caller's bytes are gone: the sanitizer fails any read of them.
    ASSERT_NE(dictionary.GetSingleBlock(), nullptr);
    EXPECT_TRUE(dictionary.GetSingleBlock()->HasLanguage(LanguageFromCode("DEU")));
    // Also shows that the model can be built late, from the dictionary's own copy, after the
    // caller's bytes are freed.
    const LanguageTextMap* texts = dictionary.GetMerged().GetEntries().Find("Cancel");
    ASSERT_NE(texts, nullptr);
    EXPECT_EQ(*texts->Find(LanguageFromCode("DEU")), "Abbrechen");
    // Once the whole model is in use, it alone answers.
    EXPECT_EQ(dictionary.GetSingleBlock(), nullptr);
}
