#include "DictionaryBytes.h"
#include "StoringArchive.h"

#include "language/DictionaryArchive.h"
#include "language/LanguageId.h"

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
int Load(MergedDictionary& dictionary, const std::string& bytes)
{
    const auto exact = std::make_unique<char[]>(bytes.size());
    std::memcpy(exact.get(), bytes.data(), bytes.size());
    return LoadDictionary(dictionary, exact.get(), static_cast<std::uint32_t>(bytes.size()));
}

const LanguageId kDeu = LanguageFromCode("DEU");
const LanguageId kFra = LanguageFromCode("FRA");
const LanguageId kJpn = LanguageFromCode("JPN");

std::string TextOf(const MergedDictionary& dictionary, const std::string& source, LanguageId language)
{
    const LanguageTextMap* texts = dictionary.GetEntries().Find(source);
    if (texts == nullptr)
        return "(no entry)";
    const std::string* text = texts->Find(language);
    return text != nullptr ? *text : "(no text)";
}

const std::string kTwoEntries = Bytes()
                                    .Header(2)
                                    .Entry("", {{"DEU", ""}, {"FRA", ""}})
                                    .Entry("Cancel", {{"DEU", "Abbrechen"}, {"FRA", "Annuler"}})
                                    .Get();
} // namespace

TEST(DictionaryReader, ReadsEveryEntryAndTranslation)
{
    MergedDictionary dictionary;
    ASSERT_EQ(Load(dictionary, kTwoEntries), 1);
    EXPECT_EQ(dictionary.GetEntries().GetCount(), 2u);
    EXPECT_EQ(TextOf(dictionary, "Cancel", kDeu), "Abbrechen");
    EXPECT_EQ(TextOf(dictionary, "Cancel", kFra), "Annuler");
    // The empty text is an ordinary entry with empty translations.
    EXPECT_EQ(TextOf(dictionary, "", kDeu), "");
    EXPECT_EQ(TextOf(dictionary, "Cancel", kJpn), "(no text)");
}

TEST(DictionaryReader, StoringWritesTheSameBytes)
{
    MergedDictionary dictionary;
    ASSERT_EQ(Load(dictionary, kTwoEntries), 1);
    StoringArchive archive;
    dictionary.Serialize(archive);
    EXPECT_EQ(archive.GetBytes(), kTwoEntries);
}

TEST(DictionaryReader, StoringSortsEntriesByBytesAndLanguagesByCode)
{
    MergedDictionary dictionary;
    // Read in another order; "\xE9" sorts after ASCII as an unsigned byte.
    ASSERT_EQ(Load(dictionary, Bytes()
                                   .Header(3)
                                   .Entry("\xE9t\xE9", {{"FRA", "\xE9t\xE9"}})
                                   .Entry("b", {{"FRA", "b2"}, {"DEU", "b1"}})
                                   .Entry("a", {{"DEU", "a1"}})
                                   .Get()),
              1);
    StoringArchive archive;
    dictionary.Serialize(archive);
    EXPECT_EQ(archive.GetBytes(), Bytes()
                                      .Header(3)
                                      .Entry("a", {{"DEU", "a1"}})
                                      .Entry("b", {{"DEU", "b1"}, {"FRA", "b2"}})
                                      .Entry("\xE9t\xE9", {{"FRA", "\xE9t\xE9"}})
                                      .Get());
}

TEST(DictionaryReader, AnyVersionIsAccepted)
{
    for (const std::uint32_t version : {0x01000000u, 0x00000002u, 0u, 0xFFFFFFFFu})
    {
        MergedDictionary dictionary;
        EXPECT_EQ(Load(dictionary, Bytes().Header(1, version).Entry("Cancel", {{"DEU", "Abbrechen"}}).Get()), 1)
            << version;
        EXPECT_EQ(TextOf(dictionary, "Cancel", kDeu), "Abbrechen") << version;
    }
}

TEST(DictionaryReader, WrongSignatureAddsNothing)
{
    const std::string body = Bytes().U32(0x01000000).U32(1).Entry("Cancel", {{"DEU", "Abbrechen"}}).Get();
    const struct {
        const char* what;
        std::string signature;
    } cases[] = {
        {"one byte differs", "Polyverbalist merged dictionary File"},
        {"one byte longer", "Polyverbalist merged dictionary file!"},
        {"one byte shorter", "Polyverbalist merged dictionary fil"},
        {"empty", ""},
    };
    for (const auto& c : cases)
    {
        MergedDictionary dictionary;
        EXPECT_EQ(Load(dictionary, Bytes().Str(c.signature).Raw(body).Get()), 0) << c.what;
        EXPECT_EQ(dictionary.GetEntries().GetCount(), 0u) << c.what;
    }
}

TEST(DictionaryReader, SignatureErrorIsReportedAsSuch)
{
    MergedDictionary dictionary;
    const std::string wrong = Bytes().Str("Polyverbalist merged dictionary filE").U32(0).U32(0).Get();
    MemoryArchive wrongArchive(wrong.data(), static_cast<std::uint32_t>(wrong.size()));
    try
    {
        dictionary.Serialize(wrongArchive);
        FAIL() << "no exception";
    }
    catch (IArchive::EXCEPTION e)
    {
        EXPECT_EQ(e, IArchive::BadSignature);
    }
}

TEST(DictionaryReader, DataThatEndsEarlyGivesZeroAndKeepsWholeEntries)
{
    const std::string first = Bytes().Entry("Cancel", {{"DEU", "Abbrechen"}}).Get();
    const struct {
        const char* what;
        std::string bytes;
        std::size_t entriesKept;
    } cases[] = {
        {"signature length past the end", Bytes().U32(0xFFFFFFFF).Raw("Polyverbalist").Get(), 0},
        {"no version", Bytes().Str("Polyverbalist merged dictionary file").Get(), 0},
        {"no entry count", Bytes().Str("Polyverbalist merged dictionary file").U32(0x01000000).Get(), 0},
        {"entry count past the end", Bytes().Header(3).Raw(first).Get(), 1},
        {"entry count 0xFFFFFFFF", Bytes().Header(0xFFFFFFFF).Raw(first).Get(), 1},
        {"source length past the end", Bytes().Header(2).Raw(first).U32(1000).Raw("OK").Get(), 1},
        {"no translation count", Bytes().Header(2).Raw(first).Str("OK").Get(), 1},
        {"translation count past the end", Bytes().Header(2).Raw(first).Str("OK").U32(2).Raw("DEU").Str("OK").Get(), 1},
        {"translation count 0xFFFFFFFF", Bytes().Header(2).Raw(first).Str("OK").U32(0xFFFFFFFF).Get(), 1},
        {"code cut short", Bytes().Header(2).Raw(first).Str("OK").U32(1).Raw("DE").Get(), 1},
        {"text length past the end", Bytes().Header(2).Raw(first).Str("OK").U32(1).Raw("DEU").U32(3).Raw("O").Get(), 1},
        {"text length 0xFFFFFFFF", Bytes().Header(2).Raw(first).Str("OK").U32(1).Raw("DEU").U32(0xFFFFFFFF).Get(), 1},
    };
    for (const auto& c : cases)
    {
        MergedDictionary dictionary;
        EXPECT_EQ(Load(dictionary, c.bytes), 0) << c.what;
        EXPECT_EQ(dictionary.GetEntries().GetCount(), c.entriesKept) << c.what;
    }
}

TEST(DictionaryReader, CutAtAnyByteGivesZero)
{
    for (std::size_t size = 0; size < kTwoEntries.size(); ++size)
    {
        MergedDictionary dictionary;
        EXPECT_EQ(Load(dictionary, kTwoEntries.substr(0, size)), 0) << size;
        EXPECT_LE(dictionary.GetEntries().GetCount(), 1u) << size;
    }
}

TEST(DictionaryReader, BytesAfterTheLastEntryAreNotRead)
{
    MergedDictionary dictionary;
    EXPECT_EQ(Load(dictionary, kTwoEntries + "trailing"), 1);
    EXPECT_EQ(dictionary.GetEntries().GetCount(), 2u);
}

TEST(DictionaryReader, NoEntriesLoadsAnEmptyDictionary)
{
    MergedDictionary dictionary;
    ASSERT_EQ(Load(dictionary, Bytes().Header(0).Get()), 1);
    EXPECT_EQ(dictionary.GetEntries().GetCount(), 0u);
    EXPECT_TRUE(dictionary.HasLanguage(DefaultLanguage));
    for (int row = 1; row < kLanguageCount; ++row)
        EXPECT_FALSE(dictionary.HasLanguage(LanguageId::FromIndex(row))) << row;
    EXPECT_FALSE(dictionary.HasLanguage(LanguageId()));
}

TEST(DictionaryReader, FirstOfDuplicatesIsKept)
{
    MergedDictionary dictionary;
    ASSERT_EQ(Load(dictionary, Bytes()
                                   .Header(2)
                                   .Entry("Cancel", {{"DEU", "Abbrechen"}, {"deu", "Stornieren"}, {"FRA", "Annuler"}})
                                   .Entry("Cancel", {{"DEU", "Beenden"}, {"JPN", "\x83L"}})
                                   .Get()),
              1);
    EXPECT_EQ(dictionary.GetEntries().GetCount(), 1u);
    EXPECT_EQ(TextOf(dictionary, "Cancel", kDeu), "Abbrechen");
    EXPECT_EQ(TextOf(dictionary, "Cancel", kFra), "Annuler");
    EXPECT_EQ(TextOf(dictionary, "Cancel", kJpn), "(no text)");
}

TEST(DictionaryReader, UnknownCodesAreFiledUnderNoLanguage)
{
    MergedDictionary dictionary;
    ASSERT_EQ(
        Load(dictionary, Bytes()
                             .Header(1)
                             .Entry("Cancel", {{"XYZ", "first"}, {std::string(3, '\0'), "second"}, {"UKR", "third"}})
                             .Get()),
        1);
    const LanguageTextMap* texts = dictionary.GetEntries().Find("Cancel");
    ASSERT_NE(texts, nullptr);
    EXPECT_EQ(texts->GetCount(), 2u);
    EXPECT_EQ(TextOf(dictionary, "Cancel", LanguageId()), "first");
    EXPECT_EQ(TextOf(dictionary, "Cancel", LanguageFromCode("UKR")), "third");
    // Texts under no language make no language available.
    EXPECT_FALSE(dictionary.HasLanguage(LanguageId()));
    EXPECT_TRUE(dictionary.HasLanguage(LanguageFromCode("UKR")));
}

TEST(DictionaryReader, OnlyTheDefaultLanguageCountsForEnglish)
{
    MergedDictionary dictionary;
    ASSERT_EQ(Load(dictionary, kTwoEntries), 1);
    EXPECT_TRUE(dictionary.HasLanguage(DefaultLanguage));
    EXPECT_FALSE(dictionary.HasLanguage(LanguageId::FromIndex(1))); // ENG, 0x0809
    EXPECT_FALSE(dictionary.HasLanguage(LanguageFromCode("ENU")));
    EXPECT_TRUE(dictionary.HasLanguage(kDeu));
    EXPECT_TRUE(dictionary.HasLanguage(LanguageId::FromIndex(10))); // FRA, 0x0C0C: the code's texts
    EXPECT_FALSE(dictionary.HasLanguage(kJpn));
}

TEST(DictionaryReader, LoadingAddsToWhatIsThere)
{
    MergedDictionary dictionary;
    ASSERT_EQ(Load(dictionary, kTwoEntries), 1);
    ASSERT_EQ(Load(dictionary, kTwoEntries), 1);
    StoringArchive archive;
    dictionary.Serialize(archive);
    EXPECT_EQ(archive.GetBytes(), kTwoEntries);

    ASSERT_EQ(Load(dictionary,
                   Bytes().Header(2).Entry("Cancel", {{"DEU", "Beenden"}, {"JPN", "\x83L"}}).Entry("OK", {}).Get()),
              1);
    EXPECT_EQ(dictionary.GetEntries().GetCount(), 3u);
    EXPECT_EQ(TextOf(dictionary, "Cancel", kDeu), "Abbrechen");
    EXPECT_EQ(TextOf(dictionary, "Cancel", kJpn), "(no text)");
}

TEST(DictionaryReader, ZeroByteEndsAText)
{
    MergedDictionary dictionary;
    ASSERT_EQ(Load(dictionary,
                   Bytes().Header(1).Entry(std::string("OK\0hidden", 9), {{"DEU", std::string("Gut\0x", 5)}}).Get()),
              1);
    EXPECT_EQ(TextOf(dictionary, "OK", kDeu), "Gut");
}

TEST(DictionaryReader, ArchiveStringsRoundTrip)
{
    StoringArchive storing;
    WriteArchiveString(storing, "");
    WriteArchiveString(storing, "Abbrechen");
    WriteArchiveString(storing, nullptr);
    EXPECT_EQ(storing.GetBytes(), Bytes().Str("").Str("Abbrechen").Str("").Get());

    MemoryArchive loading(storing.GetBytes().data(), static_cast<std::uint32_t>(storing.GetBytes().size()));
    std::string text = "old";
    ReadArchiveString(loading, text);
    EXPECT_EQ(text, "");
    ReadArchiveString(loading, text);
    EXPECT_EQ(text, "Abbrechen");
    ReadArchiveString(loading, text);
    EXPECT_EQ(loading.GetRemaining(), 0u);
    EXPECT_THROW(ReadArchiveString(loading, text), IArchive::EXCEPTION);
}

#ifdef BRENTHAX_DICTIONARY_FILE
TEST(DictionaryReader, GeneratedDictionaryIsSortedAndComplete)
{
    std::ifstream file(BRENTHAX_DICTIONARY_FILE, std::ios::binary);
    ASSERT_TRUE(file) << BRENTHAX_DICTIONARY_FILE;
    const std::string bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    MergedDictionary dictionary;
    ASSERT_EQ(Load(dictionary, bytes), 1);
    const auto& entries = dictionary.GetEntries().GetEntries();
    ASSERT_FALSE(entries.empty());
    EXPECT_EQ(entries.begin()->first, "");
    for (const auto& [source, texts] : entries)
    {
        EXPECT_EQ(texts.GetCount(), 25u) << source;
        for (const auto& [language, text] : texts.GetTexts())
            EXPECT_TRUE(language.IsValid()) << source;
    }
    // What the reader holds writes back to exactly the resource: same order, nothing dropped or added.
    StoringArchive archive;
    dictionary.Serialize(archive);
    EXPECT_EQ(archive.GetBytes(), bytes);
}
#endif
