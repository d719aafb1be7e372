#include "advertising/SpecialOfferTable.h"

#include <gtest/gtest.h>

#include <cstring>
#include <cwchar>
#include <set>
#include <string>

TEST(SpecialOfferTable, LookupsByIdTakeTheRowOfThatId)
{
    const struct {
        std::int32_t id;
        int index;
        std::int32_t discount;
        const char* code;
    } cases[] = {
        {1, 0, 20, "D101"},    {21, 2, 30, "O102"},                         // not row 5, which shares the code
        {100, 5, 30, "O102"},  {23, 4, 35, "O104"},    {50, 7, 10, "P101"}, // known although it has no dialog
        {202, 10, 20, "O105"}, {500, 11, 25, "BO101"}, {-1, -1, -1, nullptr},        {0, -1, -1, nullptr},
        {7, -1, -1, nullptr},  {999, -1, -1, nullptr}, {INT32_MIN, -1, -1, nullptr},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE("id " + std::to_string(c.id));
        EXPECT_EQ(FindSpecialOfferIndex(c.id), c.index);
        EXPECT_EQ(GetSpecialOfferDiscount(c.id), c.discount);
        const SpecialOfferInfo* row = FindSpecialOfferInfo(c.id);
        if (c.index < 0)
        {
            EXPECT_EQ(row, nullptr);
            continue;
        }
        ASSERT_EQ(row, &SpecialOfferTable[c.index]);
        EXPECT_EQ(row->id, c.id);
        EXPECT_STREQ(row->code, c.code);
    }
}

TEST(SpecialOfferTable, TableAndCountAgree)
{
    const SpecialOfferInfo* table = nullptr;
    int count = 0;
    GetSpecialOfferTable(&table, &count);
    EXPECT_EQ(table, SpecialOfferTable);
    EXPECT_EQ(count, 12);
    EXPECT_EQ(GetSpecialOfferCount(), 12);
    GetSpecialOfferTable(nullptr, nullptr); // either out-pointer may be left out

    std::string ids;
    for (const SpecialOfferInfo& row : SpecialOfferTable)
        ids += std::to_string(row.id) + " ";
    EXPECT_EQ(ids, "1 20 21 22 23 100 150 50 200 201 202 500 ");
}

TEST(SpecialOfferTable, EveryRowIsWellFormed)
{
    std::set<std::int32_t> ids;
    std::set<std::wstring> valueNames;
    for (const SpecialOfferInfo& row : SpecialOfferTable)
    {
        SCOPED_TRACE("id " + std::to_string(row.id));
        EXPECT_TRUE(ids.insert(row.id).second) << "duplicate id";
        ASSERT_NE(row.code, nullptr);
        EXPECT_GT(std::strlen(row.code), 0u);
        EXPECT_EQ(row.flags & ~(kOfferFlagSerialInUrl | kOfferFlagBuyStartsUpgrade), 0u);
        EXPECT_TRUE(row.discount == -1 || (row.discount > 0 && row.discount < 100));
        // A row without a dialog has no texts; a row with one has a title, bodies and a footer.
        if (row.templateId == 0)
        {
            EXPECT_EQ(row.caption + row.title + row.body + row.bodyNoDiscount + row.footer, 0u);
            EXPECT_FALSE(row.neverShowAgainAllowed);
        }
        else
        {
            EXPECT_NE(row.title, 0u);
            EXPECT_NE(row.body, 0u);
            EXPECT_NE(row.bodyNoDiscount, 0u);
            EXPECT_NE(row.footer, 0u);
        }
        // Each row that allows never-show-again names its own value; the others name none.
        EXPECT_EQ(row.neverShowAgainAllowed, row.neverShowAgainValue != nullptr);
        if (row.neverShowAgainValue != nullptr)
        {
            EXPECT_TRUE(valueNames.insert(row.neverShowAgainValue).second) << "shared value name";
        }
    }
}

TEST(SpecialOfferTable, NeverShowAgainValueNamesOfTheTrayAndIncredibleOffers)
{
    const struct {
        std::int32_t id;
        const wchar_t* valueName;
    } cases[] = {{21, L"SoDlg4"}, {22, L"SoDlg5"}, {23, L"SoDlg6"}, {20, nullptr}, {100, nullptr}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE("id " + std::to_string(c.id));
        const SpecialOfferInfo* row = FindSpecialOfferInfo(c.id);
        ASSERT_NE(row, nullptr);
        if (c.valueName == nullptr)
        {
            EXPECT_EQ(row->neverShowAgainValue, nullptr);
        }
        else
        {
            EXPECT_STREQ(row->neverShowAgainValue, c.valueName);
        }
    }
}
