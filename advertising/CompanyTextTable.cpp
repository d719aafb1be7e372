#include "advertising/CompanyTextTable.h"

#include "resources/resource.h"

const CompanyTextInfo CompanyTextTable[kCompanyTextCount] = {
    {-1, 0},
    {1, IDS_COMPANY_NOTICE},
    {2, IDS_COMPANY_NOTICE_SHORT},
    {10, IDS_COMPANY_ADDRESS},
};

std::uint32_t GetCompanyTextId(std::int32_t key) noexcept
{
    for (const CompanyTextInfo& row : CompanyTextTable)
    {
        if (row.key == key)
            return row.stringId;
    }
    return 0;
}

std::wstring FillCompanyTextYear(const std::wstring& text)
{
    static constexpr std::wstring_view kPlaceholder = L"$YEAR";
    static constexpr std::wstring_view kYear = L"2007";
    std::wstring result;
    result.reserve(text.size());
    std::size_t from = 0;
    for (std::size_t at = text.find(kPlaceholder); at != std::wstring::npos; at = text.find(kPlaceholder, from))
    {
        result.append(text, from, at - from);
        result.append(kYear);
        from = at + kPlaceholder.size();
    }
    result.append(text, from, std::wstring::npos);
    return result;
}
