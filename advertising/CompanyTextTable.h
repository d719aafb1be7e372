#pragma once

// The product family's company texts: which string of the module answers which key, and the year
// that the texts carry in place of their placeholder.

#include <cstdint>
#include <string>

/// One row of the company-text table.
struct CompanyTextInfo {
    std::int32_t key;       // as hosts ask for it
    std::uint32_t stringId; // string of the module, 0 = none
};

/// Number of rows in CompanyTextTable.
inline constexpr int kCompanyTextCount = 4;

/// The company texts in their fixed order; the first row (key -1, no string) marks the unknown key.
extern const CompanyTextInfo CompanyTextTable[kCompanyTextCount];

/// Returns the string id of the first row with the key, 0 when no row has it or for key -1.
std::uint32_t GetCompanyTextId(std::int32_t key) noexcept;

/// Returns text with every "$YEAR" replaced by the year of the texts, in one pass from the left.
std::wstring FillCompanyTextYear(const std::wstring& text);
