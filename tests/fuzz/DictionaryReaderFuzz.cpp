// Dictionary resource bytes: the reader ends, never reads past the block, what it accepts stores
// and reads back to the same entries, and reading in place gives what the whole model gives.

#include "FuzzInput.h"

#include "language/DictionaryArchive.h"
#include "language/DictionaryBlock.h"
#include "language/TranslationTable.h"
#include "tests/native/FakeConversion.h"
#include "tests/native/StoringArchive.h"

#include <cstddef>
#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>

namespace {
bool SameEntries(const MergedDictionary& a, const MergedDictionary& b)
{
    const auto& left = a.GetEntries().GetEntries();
    const auto& right = b.GetEntries().GetEntries();
    if (left.size() != right.size())
        return false;
    for (const auto& [source, texts] : left)
    {
        const LanguageTextMap* other = b.GetEntries().Find(source);
        if (other == nullptr || other->GetCount() != texts.GetCount())
            return false;
        for (const auto& [language, text] : texts.GetTexts())
        {
            const std::string* otherText = other->Find(language);
            if (otherText == nullptr || *otherText != text)
                return false;
        }
    }
    return true;
}

// The languages of the fake code pages: one byte per character, two bytes, more characters than
// bytes, a failing conversion; then a language no entry names, and none.
const LanguageId kLanguages[] = {
    LanguageFromCode("DEU"), LanguageFromCode("RUS"), LanguageFromCode("CHS"), LanguageFromCode("KOR"),
    LanguageFromCode("THA"), LanguageFromCode("UKR"), DefaultLanguage,         LanguageId()};

// Whatever reading in place answers, the whole model answers alike; its tables hold the same pairs.
void CheckInPlace(const MergedDictionary& whole, int loaded, const std::uint8_t* data, std::size_t size)
{
    // A block of exactly the input's size, so that the sanitizer catches a read past its end.
    const auto exact = std::make_unique<std::uint8_t[]>(size);
    std::copy(data, data + size, exact.get());
    DictionaryBlock block;
    FUZZ_CHECK(block.Scan(exact.get(), static_cast<std::uint32_t>(size)) == loaded);
    FUZZ_CHECK(DictionaryBlock::Check(exact.get(), static_cast<std::uint32_t>(size)) == loaded);
    if (!block.IsOrdered())
        return;
    for (const LanguageId& language : kLanguages)
    {
        FUZZ_CHECK(block.HasLanguage(language) == whole.HasLanguage(language));
        TranslationTable fromBlock;
        TranslationTable fromWhole;
        FUZZ_CHECK(BuildTranslationTable(block, language, fromBlock, kConversion) ==
                   BuildTranslationTable(whole, language, fromWhole, kConversion));
        FUZZ_CHECK(fromBlock.GetCount() == fromWhole.GetCount());
        for (const auto& [source, texts] : whole.GetEntries().GetEntries())
            FUZZ_CHECK(fromBlock.Find(ToWideString({source, 1252}, FakeConvert)) ==
                       fromWhole.Find(ToWideString({source, 1252}, FakeConvert)));
    }
}

std::string Stored(MergedDictionary& dictionary)
{
    StoringArchive archive;
    dictionary.Serialize(archive);
    return archive.GetBytes();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size > UINT32_MAX)
        return 0;
    MergedDictionary dictionary;
    const int loaded = LoadDictionary(dictionary, data, static_cast<std::uint32_t>(size));
    FUZZ_CHECK(loaded == 0 || loaded == 1);
    CheckInPlace(dictionary, loaded, data, size);
    if (loaded == 0)
        return 0;

    const std::string bytes = Stored(dictionary);
    MergedDictionary again;
    FUZZ_CHECK(LoadDictionary(again, bytes.data(), static_cast<std::uint32_t>(bytes.size())) == 1);
    FUZZ_CHECK(SameEntries(dictionary, again));
    FUZZ_CHECK(Stored(again) == bytes);
    return 0;
}
