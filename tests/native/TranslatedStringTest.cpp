#include "application/TranslatedString.h"

#include <gtest/gtest.h>

#include <vector>

TEST(FormatConversions, ListsEachConversionAsWritten)
{
    const struct {
        const wchar_t* format;
        std::vector<std::wstring> conversions;
    } cases[] = {
        {L"", {}},
        {L"plain text", {}},
        {L"100%% sure", {}},
        {L"get <B>%d%%</B> off", {L"%d"}},
        {L"%s has %d items", {L"%s", L"%d"}},
        {L"%-5.2f|%*s|%I64u|%ls|%#x", {L"%-5.2f", L"%*s", L"%I64u", L"%ls", L"%#x"}},
        {L"ends in %", {L"%"}},
        {L"ends in %-", {L"%-"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ListFormatConversions(c.format), c.conversions) << testing::PrintToString(std::wstring(c.format));
}

TEST(FormatConversions, ATranslationMustAskForTheSameArguments)
{
    const struct {
        const wchar_t* original;
        const wchar_t* translated;
        bool same;
    } cases[] = {
        {L"%d%% discount", L"%d%% Rabatt", true},
        {L"%d%% discount", L"Rabatt von %d %%", true},
        {L"%d%% discount", L"%s%% Rabatt", false},
        {L"%d%% discount", L"%d%% Rabatt %d", false},
        {L"%d%% discount", L"Rabatt", false},
        {L"%s and %d", L"%d und %s", false},
        {L"no arguments", L"keine %n Argumente", false},
        {L"no arguments", L"keine Argumente", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(HasSameFormatConversions(c.original, c.translated), c.same)
            << testing::PrintToString(std::wstring(c.translated));
}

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
        {5, 2, false, L"kept"}, // the length of "c" is there, its text not
        {2, 0, false, L"kept"}, // "ab" cut short
        {0, 0, false, L"kept"},
        {block.size() - 1, 15, false, L"kept"},
    };
    for (const auto& c : cases)
    {
        std::wstring out = L"kept";
        EXPECT_EQ(ReadStringTableEntry(block.data(), c.count, c.position, out), c.found)
            << c.count << "/" << c.position;
        EXPECT_EQ(out, c.text) << c.count << "/" << c.position;
    }
    std::wstring out = L"kept";
    EXPECT_FALSE(ReadStringTableEntry(nullptr, 4, 0, out));
}
