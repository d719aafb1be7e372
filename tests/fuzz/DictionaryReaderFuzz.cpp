// Dictionary resource bytes: the reader ends, never reads past the block, and what it accepts
// stores and reads back to the same entries.

#include "FuzzInput.h"

#include "language/DictionaryArchive.h"
#include "tests/native/StoringArchive.h"

#include <cstddef>
#include <cstdint>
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
    if (loaded == 0)
        return 0;

    const std::string bytes = Stored(dictionary);
    MergedDictionary again;
    FUZZ_CHECK(LoadDictionary(again, bytes.data(), static_cast<std::uint32_t>(bytes.size())) == 1);
    FUZZ_CHECK(SameEntries(dictionary, again));
    FUZZ_CHECK(Stored(again) == bytes);
    return 0;
}
