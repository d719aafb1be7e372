// Translated texts from the dictionary and string tables of resources: a format's conversions are
// pieces of the format in order, and a string-table entry never reaches past its block.

#include "FuzzInput.h"

#include "application/TranslatedString.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const auto [original, translated] = SplitAtZero(data, size);
    const std::vector<std::wstring> conversions = ListFormatConversions(original);
    std::size_t from = 0;
    for (const std::wstring& conversion : conversions)
    {
        FUZZ_CHECK(!conversion.empty() && conversion[0] == L'%');
        FUZZ_CHECK(conversion != L"%%");
        const std::size_t at = original.find(conversion, from);
        FUZZ_CHECK(at != std::wstring::npos);
        from = at + conversion.size();
    }
    FUZZ_CHECK(HasSameFormatConversions(original, original));
    FUZZ_CHECK(HasSameFormatConversions(original, translated) == (conversions == ListFormatConversions(translated)));
    // Plain text before the conversions changes nothing.
    FUZZ_CHECK(HasSameFormatConversions(original, L"x" + original));

    // The same bytes as a string-table block of 16-bit units.
    std::vector<std::uint16_t> block(size / 2);
    for (std::size_t i = 0; i < block.size(); ++i)
        block[i] = static_cast<std::uint16_t>(data[2 * i] | (data[2 * i + 1] << 8));
    std::size_t used = 0;
    for (unsigned position = 0; position < 17; ++position)
    {
        std::wstring entry = L"untouched";
        const bool read = ReadStringTableEntry(block.data(), block.size(), position, entry);
        if (position > 15 || !read)
        {
            FUZZ_CHECK(!read && entry == L"untouched");
            continue;
        }
        used += 1 + entry.size();
        FUZZ_CHECK(used <= block.size());
        FUZZ_CHECK(entry.size() == block[used - 1 - entry.size()]);
    }
    return 0;
}
