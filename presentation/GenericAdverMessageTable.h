#pragma once

// The generic advert messages the module knows, as one fixed table with its lookup.

#include <cstdint>

/// One row of the generic advert message table; every text is static and owned by the table.
struct GenericAdverMessageInfo {
    std::int32_t id;                    // -1 marks the default row
    std::uint32_t buttons;              // DlgButtonFlag bits of the buttons to show
    std::uint32_t title;                // string id of the window caption
    std::uint32_t header;               // string id of the header line
    std::uint32_t text;                 // string id of the body, in the rich-edit mark-up
    std::uint32_t banner;               // bitmap id of the banner at the left
    const wchar_t* neverShowAgainValue; // value name in the store, null: no check box
    std::uint32_t webLinkTopic;         // topic that "Buy Now" opens, 0 for none
};

/// Number of rows in GenericAdverMessageTable.
inline constexpr int kGenericAdverMessageCount = 2;

/// The messages in their fixed order, the default row first.
extern const GenericAdverMessageInfo GenericAdverMessageTable[kGenericAdverMessageCount];

/// Returns the first row with the id; the default row when none has it.
const GenericAdverMessageInfo& GetGenericAdverMessageInfo(std::int32_t id) noexcept;
