#include "advertising/AdvertisingTypeTable.h"

const AdvertisingTypeInfo AdvertisingTypeTable[kAdvertisingTypeCount] = {
    {kAdvertisingTypeMissingFeature, 0, 5, 0, L"AT_6"},
};

void GetAdvertisingTypeTable(const AdvertisingTypeInfo** rows, int* count) noexcept
{
    if (rows != nullptr)
        *rows = AdvertisingTypeTable;
    if (count != nullptr)
        *count = kAdvertisingTypeCount;
}

const AdvertisingTypeInfo* FindAdvertisingTypeInfo(std::int32_t type) noexcept
{
    for (const AdvertisingTypeInfo& row : AdvertisingTypeTable)
    {
        if (row.type == type)
            return &row;
    }
    return nullptr;
}

std::uint32_t GetMaxEventsPerDialog(std::int32_t type) noexcept
{
    const AdvertisingTypeInfo* row = FindAdvertisingTypeInfo(type);
    return row != nullptr ? row->maxEventsPerDialog : 0;
}

std::wstring AdvertisingFilterToken(std::wstring_view itemName)
{
    std::wstring token = L"#";
    token += itemName;
    token += L"__";
    return token;
}

bool NeverShowValueHoldsItem(std::wstring_view neverShowValue, std::wstring_view itemName)
{
    return neverShowValue.find(AdvertisingFilterToken(itemName)) != std::wstring_view::npos;
}
