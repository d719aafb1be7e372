/*
 * Holds the company text table to its exact rows, checks the lookup from key to string id, and
 * checks that "$YEAR" is replaced by 2007.
 */
#include "advertising/CompanyTextTable.h"

#include "TextCases.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>

TEST(CompanyTextTable, RowsInTheirOrderAndEachKeyFindsItsString)
{
    const CompanyTextInfo expected[] = {{-1, 0}, {1, 562}, {2, 563}, {10, 564}};
    ASSERT_EQ(std::size(expected), static_cast<std::size_t>(kCompanyTextCount));
    for (int i = 0; i < kCompanyTextCount; ++i)
    {
        SCOPED_TRACE(i);
        EXPECT_EQ(CompanyTextTable[i].key, expected[i].key);
        EXPECT_EQ(CompanyTextTable[i].stringId, expected[i].stringId);
        EXPECT_EQ(GetCompanyTextId(CompanyTextTable[i].key), CompanyTextTable[i].stringId);
    }
}

// 0 means no string. Key -1 does have a row, but its string id is 0, so the lookup answers the
// same as for an unknown key.
TEST(CompanyTextTable, UnknownKeysHaveNoString)
{
    for (const std::int32_t key : {-1, 0, 3, 11, -2, INT32_MIN, INT32_MAX})
    {
        SCOPED_TRACE(key);
        EXPECT_EQ(GetCompanyTextId(key), 0u);
    }
}

// The match is case-sensitive and ignores what surrounds it: "$YEARS" gives "2007S", and "$$YEAR"
// keeps its first "$".
TEST(FillCompanyTextYear, EveryPlaceholderBecomesTheYearInOnePass)
{
    const TextCase cases[] = {
        {L"", L""},
        {L"no year here", L"no year here"},
        {L"$YEAR Quorl", L"2007 Quorl"},
        {L"Copyright Quorl $YEAR", L"Copyright Quorl 2007"},
        {L"$YEAR-$YEAR", L"2007-2007"},
        {L"$YEAR$YEAR", L"20072007"},
        {L"$YEARS", L"2007S"},
        {L"$$YEAR", L"$2007"},
        {L"$YEA", L"$YEA"},
        {L"$year", L"$year"},
        {L"\n$YEAR\n", L"\n2007\n"},
    };
    ExpectEachConverts(cases, FillCompanyTextYear);
}
