#include "advertising/SpecialOfferTable.h"

#include "resources/resource.h"

namespace {
constexpr std::uint32_t kNone = 0;
} // namespace

// Offers 21 and 100 share the code "O102"; the ids, not the codes, tell the rows apart.
constexpr SpecialOfferInfo SpecialOfferTable[kSpecialOfferCount] = {
    {1, 142, "D101", 20, false, 1, IDS_SO_UPGRADE_NOW_AND_SAVE, IDS_SO_SPECIAL_OFFER, IDS_SO_BODY_PRODUCT,
     IDS_SO_BODY_PRODUCT_NO_DISCOUNT, IDS_SO_FOOTER_SHORT, nullptr},
    {20, 141, "O101", 25, false, 3, IDS_SO_UPGRADE_NOW_AND_SAVE, IDS_SO_UPGRADE_NOW_AND_SAVE, IDS_SO_BODY_UPGRADE,
     IDS_SO_BODY_UPGRADE_NO_DISCOUNT, IDS_SO_FOOTER_PLEASE_NOTE, nullptr},
    {21, 141, "O102", 30, true, 3, IDS_SO_UPGRADE_NOW_AND_SAVE, IDS_SO_VEXO_INCREDIBLE_OFFER, IDS_SO_BODY_LIMITED_TIME,
     IDS_SO_BODY_LIMITED_TIME_NO_DISCOUNT, IDS_SO_FOOTER_PLEASE_NOTE, L"SoDlg4"},
    {22, 141, "O103", 25, true, 3, IDS_SO_UPGRADE_NOW_AND_SAVE, IDS_SO_VEXO_INCREDIBLE_OFFER, IDS_SO_BODY_LIMITED_TIME,
     IDS_SO_BODY_LIMITED_TIME_NO_DISCOUNT, IDS_SO_FOOTER_PLEASE_NOTE, L"SoDlg5"},
    {23, 141, "O104", 35, true, 3, IDS_SO_VEXO_SPECIAL_OFFER, IDS_SO_UPGRADE_NOW_AND_SAVE, IDS_SO_BODY_LIMITED_TIME,
     IDS_SO_BODY_LIMITED_TIME_NO_DISCOUNT, IDS_SO_FOOTER_PLEASE_NOTE, L"SoDlg6"},
    {100, 141, "O102", 30, false, 3, IDS_SO_UPGRADE_NOW_AND_SAVE, IDS_SO_UPGRADE_NOW_AND_SAVE, IDS_SO_BODY_FEATURES,
     IDS_SO_BODY_FEATURES_NO_DISCOUNT, IDS_SO_FOOTER_PLEASE_NOTE, nullptr},
    {150, 141, "TNDO101", 25, false, 3, IDS_SO_UPGRADE_NOW_AND_SAVE, IDS_SO_UPGRADE_NOW_AND_SAVE, IDS_SO_BODY_UPGRADE,
     IDS_SO_BODY_UPGRADE_NO_DISCOUNT, IDS_SO_FOOTER_PLEASE_NOTE, nullptr},
    {50, 0, "P101", 10, false, 0, kNone, kNone, kNone, kNone, kNone, nullptr},
    {200, 0, "SPF101", 30, false, 1, kNone, kNone, kNone, kNone, kNone, nullptr},
    {201, 0, "D104", 15, false, 1, kNone, kNone, kNone, kNone, kNone, nullptr},
    {202, 0, "O105", 20, false, 1, kNone, kNone, kNone, kNone, kNone, nullptr},
    {500, 141, "BO101", 25, false, 3, IDS_SO_UPGRADE_NOW_AND_SAVE, IDS_SO_UPGRADE_NOW_AND_SAVE, IDS_SO_BODY_UPGRADE,
     IDS_SO_BODY_UPGRADE_NO_DISCOUNT, IDS_SO_FOOTER_PLEASE_NOTE, nullptr},
};

void GetSpecialOfferTable(const SpecialOfferInfo** table, int* count) noexcept
{
    if (table != nullptr)
        *table = SpecialOfferTable;
    if (count != nullptr)
        *count = kSpecialOfferCount;
}

int GetSpecialOfferCount() noexcept
{
    return kSpecialOfferCount;
}

int FindSpecialOfferIndex(std::int32_t id) noexcept
{
    for (int index = 0; index < kSpecialOfferCount; ++index)
    {
        if (SpecialOfferTable[index].id == id)
            return index;
    }
    return -1;
}

const SpecialOfferInfo* FindSpecialOfferInfo(std::int32_t id) noexcept
{
    const int index = FindSpecialOfferIndex(id);
    return index < 0 ? nullptr : &SpecialOfferTable[index];
}

std::int32_t GetSpecialOfferDiscount(std::int32_t id) noexcept
{
    const SpecialOfferInfo* row = FindSpecialOfferInfo(id);
    return row == nullptr ? -1 : row->discount;
}
