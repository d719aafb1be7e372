/*
 * Checks that the texts the offer table refers to are present in the built DLL and keep their
 * exact wording, line breaks, bold marks and format items. Each test maps the DLL as data, and
 * Load copies strings out of it by id. The ids come from the table or are fixed in the cases, so a
 * renumbered or lost string shows up here.
 */
#include "advertising/SpecialOfferTable.h"
#include "framework/Handles.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <cwchar>
#include <memory>
#include <set>
#include <string>
#include <type_traits>

namespace {
using Library = UniqueLibrary;

// The module's own string table, read from the built DLL beside the tests.
class SpecialOfferTexts : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Mapping as a data file runs none of the DLL's code and is enough for reading resources.
        m_module.reset(::LoadLibraryExW(L"Brenthax2.dll", nullptr, LOAD_LIBRARY_AS_DATAFILE));
        ASSERT_NE(m_module, nullptr) << ::GetLastError();
    }

    std::wstring Load(UINT id) const
    {
        const wchar_t* text = nullptr;
        // With a buffer size of 0, LoadStringW stores a pointer into the mapped resource and
        // returns the length. That text has no terminating zero, so the length must be used, and
        // it is copied because it goes away with the module.
        const int length = ::LoadStringW(m_module.get(), id, reinterpret_cast<wchar_t*>(&text), 0);
        return length > 0 ? std::wstring(text, static_cast<std::size_t>(length)) : std::wstring();
    }

    Library m_module;
};

std::string Narrow(const std::wstring& text)
{
    // Cuts each character to a char, which fits ASCII alone; used just for failure messages.
    return std::string(text.begin(), text.end());
}
} // namespace

TEST_F(SpecialOfferTexts, EveryTextOfTheTableIsInTheModule)
{
    std::set<std::uint32_t> ids;
    for (const SpecialOfferInfo& row : SpecialOfferTable)
    {
        for (std::uint32_t id : {row.caption, row.title, row.body, row.bodyNoDiscount, row.footer})
        {
            // An id of 0 means the row has no such text. The set counts a text shared by several
            // rows once, which gives the 14 below.
            if (id != 0)
                ids.insert(id);
        }
    }
    EXPECT_EQ(ids.size(), 14u);
    for (std::uint32_t id : ids)
        EXPECT_FALSE(Load(id).empty()) << "string " << id;
}

TEST_F(SpecialOfferTexts, TextsKeepTheirLineBreaksMarkUpAndFormatItems)
{
    // The strings are compared as stored, before formatting, so the percent sign is still doubled
    // in string 527.
    const struct {
        UINT id;
        const wchar_t* expected; // the whole text, or its end
        bool whole;
    } cases[] = {
        {516, L"Upgrade Now and Save!", true},
        {518, L"Vexo Special Offer", true},
        {535, L"Special Offer", true},
        {537, L"Vexo Incredible Offer", true},
        {520, L"* Offer applies to downloadable serial numbers only and is subject to change.", true},
        {521, L" from your system.", false},
        {533, L" discount.* \n\nLimited Time Offer: To upgrade click <B>Buy Now</B>!", false},
        {534, L" special discount.* \n\nLimited Time Offer: To upgrade click <B>Buy Now</B>!", false},
        {527, L" and receive <B>%d%%</B> discount on the retail price.", false},
    };
    for (const auto& c : cases)
    {
        const std::wstring text = Load(c.id);
        const std::wstring expected = c.expected;
        if (c.whole)
        {
            EXPECT_EQ(text, expected) << c.id;
        }
        else
        {
            // The sizes are unsigned: for a text shorter than its expected end the subtraction
            // below would wrap round, so the case stops here.
            ASSERT_GE(text.size(), expected.size()) << c.id;
            EXPECT_EQ(text.substr(text.size() - expected.size()), expected) << c.id;
        }
    }
    // Searching backwards from position 0 can match at the start alone, so this is a "starts with"
    // test.
    EXPECT_EQ(Load(521).rfind(L"*Please note\nOffer applies to a downloadable serial number", 0), 0u);
}

TEST_F(SpecialOfferTexts, DiscountFormatPrintsThePercentSign)
{
    const std::wstring format = Load(523);
    wchar_t filled[512] = {};
    // The 20 fills "%d" and "%%" becomes one sign, giving "20%". A text too long for the 512
    // characters makes swprintf return a negative number and fails here.
    ASSERT_GT(std::swprintf(filled, 512, format.c_str(), 20), 0);
    const std::wstring text = filled;
    EXPECT_NE(text.find(L"get a special <B>20%</B> discount.*"), std::wstring::npos) << Narrow(text);
    // The product mark is not a format item, so formatting has to leave it in place for a later
    // replacement.
    EXPECT_NE(text.find(L"$PRODUCT"), std::wstring::npos);
}
