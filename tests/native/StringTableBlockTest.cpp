#include "application/TranslatedString.h"

#include <gtest/gtest.h>

#include <vector>

TEST(StringTableBlock, ReadsByPositionAndStopsAtTheBlocksEnd)
{
    // "ab", empty, "c", then nothing for the other thirteen.
    std::vector<std::uint16_t> block = {2, 'a', 'b', 0, 1, 'c'};
    block.resize(block.size() + 13, 0);
    const struct {
        std::size_t count;
        unsigned position;
        bool found;
        const wchar_t* text;
    } cases[] = {
        {block.size(), 0, true, L"ab"},
        {block.size(), 1, true, L""},
        {block.size(), 2, true, L"c"},
        {block.size(), 15, true, L""},
        {block.size(), 16, false, L"kept"},
        {5, 2, false, L"kept"},   // the length of "c" is there, its text not
        {2, 0, false, L"kept"},   // "ab" cut short
        {0, 0, false, L"kept"},
        {block.size() - 1, 15, false, L"kept"},
    };
    for (const auto& c : cases) {
        std::wstring out = L"kept";
        EXPECT_EQ(ReadStringTableEntry(block.data(), c.count, c.position, out), c.found)
            << c.count << "/" << c.position;
        EXPECT_EQ(out, c.text) << c.count << "/" << c.position;
    }
    std::wstring out = L"kept";
    EXPECT_FALSE(ReadStringTableEntry(nullptr, 4, 0, out));
}
