#pragma once

#include <cstdint>
#include <string>

// Texts of the offer dialogs: which text a control of the special-offer dialog shows and how its
// placeholders are filled, and the table of the generic advert messages.

/// Seconds since 1970 UTC (2007-08-31 22:00:00 UTC) from which offers no longer name their discount.
inline constexpr std::int64_t kDiscountPeriodEnd = 1188597600;

/// Seconds since 1970 UTC of a system file time (100-nanosecond intervals since 1601 UTC), in 64 bits
/// so that clocks past 2038 still count as after the discount period.
std::int64_t UnixSecondsFromFileTime(std::uint64_t fileTime) noexcept;

/// Tells whether an offer with a discount still names it at the time `now` (seconds since 1970 UTC).
bool IsDiscountPeriod(std::int64_t now) noexcept;

/// The string id a control shows and whether its discount item is filled.
struct OfferTextChoice {
    std::uint32_t textId;
    bool fillDiscount;
};

/// Chooses between a text and its alternative without discount (0 = none) for a row's discount
/// (-1 = none) at the time `now`.
OfferTextChoice ChooseOfferText(std::uint32_t textId, std::uint32_t alternativeId, std::int32_t discount,
                                std::int64_t now) noexcept;

/// Puts the discount into the text as plain text, the way a one-integer printf would read it:
/// "%d" becomes the number and "%%" a percent sign; every other character stays as it is.
std::wstring FillDiscount(const std::wstring& text, std::int32_t discount);

/// Removes the discount items left in a text that was not filled ("%d %%", then "%d%%").
std::wstring RemoveDiscountItems(std::wstring text);

/// Makes outside text safe to splice into body mark-up: angle brackets become look-alike quotes,
/// so the text cannot open or close a tag or a link.
std::wstring NeutraliseMarkup(const std::wstring& text);

/// Replaces "$PRODUCT" and "$MISSING_FEATURE_LIST" in one pass with the neutralised values; a value
/// that itself holds a placeholder name is not expanded again.
std::wstring ReplaceOfferPlaceholders(const std::wstring& text, const std::wstring& product,
                                      const std::wstring& missingFeatures);

/// The whole expansion of one control's text after it was chosen with ChooseOfferText.
std::wstring ExpandOfferTextCore(const std::wstring& text, const OfferTextChoice& choice, std::int32_t discount,
                                 const std::wstring& product, const std::wstring& missingFeatures);

/// Appends a missing feature's name to the list, after ", " unless the list is empty.
void AppendMissingFeature(std::wstring& list, const std::wstring& name);

// Sizes of the upgrade-offer dialog's look that do not need a window.

/// Character height of the 7-point footer font at the given pixels per inch (negative: a character
/// height rather than a cell height).
constexpr int FooterFontHeight(int pixelsPerInch) noexcept
{
    return -(7 * pixelsPerInch) / 72;
}

/// Width and height in pixels.
struct OfferPictureSize {
    int width;
    int height;
};

/// The background picture's size for a client area: 1:1 at the templates' 564 x 353 pixels (their
/// 376 x 217 dialog units at 96 pixels per inch), in proportion otherwise.
constexpr OfferPictureSize OfferPictureFor(int clientWidth, int clientHeight, int bitmapWidth,
                                           int bitmapHeight) noexcept
{
    return {clientWidth * bitmapWidth / 564, clientHeight * bitmapHeight / 353};
}

// Where the upgrade program lives and what it is told.

/// File name of the family's upgrade program, which sits beside the module.
inline constexpr const wchar_t* kUpgradeProgramName = L"VexoUpgrade.exe";

/// The upgrade program's full path: the directory of the module's path plus kUpgradeProgramName,
/// whatever the module file itself is called; empty when the module's path has no directory.
std::wstring UpgradeProgramPath(const std::wstring& modulePath);

/// The program path in double quotes, then " SendData " and the offer code.
std::wstring UpgradeCommandLine(const std::wstring& programPath, const std::wstring& offerCode);

// The generic advert messages the module knows, as one fixed table with its lookup.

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
