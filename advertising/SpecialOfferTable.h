#pragma once

// The special offers the module knows, as one fixed table with its lookups.

#include <cstddef>
#include <cstdint>

/// Flag bits of SpecialOfferInfo::flags.
inline constexpr std::uint32_t kOfferFlagSerialInUrl = 0x1;      // the offer URL carries "spo_serial"
inline constexpr std::uint32_t kOfferFlagBuyStartsUpgrade = 0x2; // "Buy Now" runs the upgrade program

/// One row of the special-offer table; every text is static and owned by the table.
struct SpecialOfferInfo {
    std::int32_t id;                    // unique; hosts name offers by it
    std::uint32_t templateId;           // dialog template, 0 = no dialog
    const char* code;                   // sent in the offer URL and to the upgrade program
    std::int32_t discount;              // percent, -1 = none
    bool neverShowAgainAllowed;         // shows the check box and consults the store
    std::uint32_t flags;                // kOfferFlag... bits
    std::uint32_t caption;              // string id, 0 = keep the template's caption
    std::uint32_t title;                // string id of the bold title line
    std::uint32_t body;                 // string id of the body while the discount is offered
    std::uint32_t bodyNoDiscount;       // string id of the body once the discount is over
    std::uint32_t footer;               // string id of the small print
    const wchar_t* neverShowAgainValue; // value name in the store, null unless allowed
};

/// Number of rows in SpecialOfferTable.
inline constexpr int kSpecialOfferCount = 12;

/// The offers in their fixed order; lookups take the first row with an id.
extern const SpecialOfferInfo SpecialOfferTable[kSpecialOfferCount];

/// Key under HKEY_CURRENT_USER that holds the never-show-again values of all dialog kinds.
inline constexpr const wchar_t* kNeverShowAgainKeyPath = L"SOFTWARE\\Quorl\\Shared\\NeverShowMeAgain";

/// Gives the first row of the table and the number of rows.
void GetSpecialOfferTable(const SpecialOfferInfo** table, int* count) noexcept;

/// Returns the number of rows in the table.
int GetSpecialOfferCount() noexcept;

/// Returns the position (from 0) of the first row with the id, or -1 when none has it.
int FindSpecialOfferIndex(std::int32_t id) noexcept;

/// Returns the row of the offer, or null when the table has no such id.
const SpecialOfferInfo* FindSpecialOfferInfo(std::int32_t id) noexcept;

/// Returns the offer's discount in percent; -1 for an unknown id or a row without discount.
std::int32_t GetSpecialOfferDiscount(std::int32_t id) noexcept;
