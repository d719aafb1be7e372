#include "application/TranslatedString.h"

#include <gtest/gtest.h>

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
