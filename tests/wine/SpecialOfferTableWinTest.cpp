/*
 * Checks which special offers exist and when the user's "never show again" choice refuses one. The
 * tests walk the module's offer table and also ask for single ids, while Store puts the registry
 * into the state a case needs. IsSpecialOfferAllowed reads that state at the time of the call, so
 * the registry has to be set up before each question.
 */
#include "advertising/RegistryValues.h"
#include "advertising/SpecialOfferTable.h"
#include "advertising/SpecialOfferTableWin.h"

#include "support/TestRegistry.h"
#include "support/UserKeyFixture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {
class SpecialOfferRules : public testreg::UserKeyFixture {};

// The ways the never-show-again value of an offer can be stored.
enum class Stored {
    NoKey,
    NoValue,
    Dword,
    String,
};

// Writes nothing for NoKey, so the caller has to delete the Quorl tree first; otherwise a value
// from an earlier case would answer.
void Store(const wchar_t* valueName, Stored how, DWORD number)
{
    switch (how)
    {
    case Stored::NoKey:
        break;
    case Stored::NoValue:
        // A value of another name creates the key, so the key exists while the one asked for does
        // not.
        ASSERT_TRUE(testreg::SetDword(HKEY_CURRENT_USER, kNeverShowAgainKeyPath, L"Other", 1));
        break;
    case Stored::Dword:
        ASSERT_TRUE(testreg::SetDword(HKEY_CURRENT_USER, kNeverShowAgainKeyPath, valueName, number));
        break;
    case Stored::String:
        // The digits are stored as text: a "1" of string type must not count as a refusal.
        ASSERT_TRUE(testreg::SetString(HKEY_CURRENT_USER, kNeverShowAgainKeyPath, valueName, std::to_wstring(number)));
        break;
    }
}
} // namespace

TEST_F(SpecialOfferRules, ValidateKnowsEveryRowAndNothingElse)
{
    for (const SpecialOfferInfo& row : SpecialOfferTable)
        EXPECT_EQ(ValidateSpecialOfferId(row.id), S_OK) << row.id;
    const struct {
        LONG id;
        HRESULT expected;
    } cases[] = {{-1, E_FAIL}, {7, E_FAIL}, {0, E_FAIL}, {999, E_FAIL}, {50, S_OK}, {100, S_OK}};
    // Ids between valid ones are refused too: 7 and 0 fail although 20 to 23, 50 and 100 are rows.
    for (const auto& c : cases)
        EXPECT_EQ(ValidateSpecialOfferId(c.id), c.expected) << c.id;
}

TEST_F(SpecialOfferRules, NeverShowAgainValueDecidesOnlyForRowsThatAllowIt)
{
    // A refusal needs three things together: a row with the check box, its own value name, and a
    // DWORD other than 0. So 0xFFFFFFFF refuses offer 21 just as 1 does, and unknown ids are
    // refused whatever is stored.
    const struct {
        LONG id;
        const wchar_t* valueName; // of the store, for the set-up
        Stored how;
        DWORD number;
        BOOL expected;
    } cases[] = {
        {21, L"SoDlg4", Stored::Dword, 1, FALSE},
        {21, L"SoDlg4", Stored::Dword, 0xFFFFFFFF, FALSE},
        {21, L"SoDlg4", Stored::Dword, 0, TRUE},
        {21, L"SoDlg4", Stored::NoValue, 0, TRUE},
        {21, L"SoDlg4", Stored::NoKey, 0, TRUE},
        {21, L"SoDlg4", Stored::String, 1, TRUE},
        {21, L"SoDlg5", Stored::Dword, 1, TRUE}, // another offer's value
        {22, L"SoDlg5", Stored::Dword, 1, FALSE},
        {23, L"SoDlg6", Stored::Dword, 1, FALSE},
        {23, L"SoDlg4", Stored::Dword, 1, TRUE},
        {20, L"SoDlg4", Stored::Dword, 1, TRUE},  // no check box: the store is not asked
        {100, L"SoDlg4", Stored::Dword, 1, TRUE}, // shares offer 21's code, not its value
        {50, L"SoDlg4", Stored::Dword, 1, TRUE},
        {-1, L"SoDlg4", Stored::NoKey, 0, FALSE},
        {7, L"SoDlg4", Stored::NoKey, 0, FALSE},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE("offer " + std::to_string(c.id) + ", number " + std::to_string(c.number));
        testreg::DeleteTree(HKEY_CURRENT_USER, testreg::kQuorlKeyPath);
        Store(c.valueName, c.how, c.number);
        EXPECT_EQ(IsSpecialOfferAllowed(c.id), c.expected);
    }
}

TEST_F(SpecialOfferRules, RowsWithoutTheCheckBoxIgnoreEveryStoredValue)
{
    // All values are stored before the first question. Each row without the check box is thus
    // asked while every refusal in the table is set to 1, its neighbours' included.
    for (const SpecialOfferInfo& row : SpecialOfferTable)
    {
        if (row.neverShowAgainValue != nullptr)
        {
            ASSERT_TRUE(testreg::SetDword(HKEY_CURRENT_USER, kNeverShowAgainKeyPath, row.neverShowAgainValue, 1));
        }
    }
    for (const SpecialOfferInfo& row : SpecialOfferTable)
        EXPECT_EQ(IsSpecialOfferAllowed(row.id), row.neverShowAgainAllowed ? FALSE : TRUE) << row.id;
}
