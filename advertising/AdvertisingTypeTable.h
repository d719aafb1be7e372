#pragma once

// The kinds of advertising event a session accepts, and the never-show-again tokens that suppress
// single items of a kind.

#include <cstdint>
#include <string>
#include <string_view>

/// One kind of advertising event.
struct AdvertisingTypeInfo {
    std::int32_t type;
    std::uint32_t dialogTemplateId; // 0: the kind brings its own dialog
    std::uint32_t maxEventsPerDialog;
    std::uint32_t flag; // not read
    const wchar_t* neverShowValueName;
};

/// The kind whose events open the special offer for the missing features.
inline constexpr std::int32_t kAdvertisingTypeMissingFeature = 6;

/// The offer that the missing-feature kind shows.
inline constexpr std::int32_t kMissingFeatureOfferId = 100;

inline constexpr int kAdvertisingTypeCount = 1;

extern const AdvertisingTypeInfo AdvertisingTypeTable[kAdvertisingTypeCount];

/// Gives the first row of the table and the number of rows.
void GetAdvertisingTypeTable(const AdvertisingTypeInfo** rows, int* count) noexcept;

/// Returns the row of the kind, or null when the table has none.
const AdvertisingTypeInfo* FindAdvertisingTypeInfo(std::int32_t type) noexcept;

/// Returns the most events per dialog of the kind, 0 when the table has no row for it.
std::uint32_t GetMaxEventsPerDialog(std::int32_t type) noexcept;

/// Returns the token that stands for an item in a never-show-again value: "#" name "__".
std::wstring AdvertisingFilterToken(std::wstring_view itemName);

/// Tells whether a kind's never-show-again value holds the item's token (case-sensitive).
bool NeverShowValueHoldsItem(std::wstring_view neverShowValue, std::wstring_view itemName);
