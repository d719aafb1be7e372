#pragma once

// The standard buttons of the branded dialogs: their flag bits (also the button masks of the
// message table), control ids and 24 x 24 glyphs, as one fixed table with its lookup.

#include <cstdint>

/// Bit values that name the standard dialog buttons.
enum DlgButtonFlag : std::uint32_t {
    DlgButtonNext = 1,
    DlgButtonBack = 2,
    DlgButtonCancel = 4,
    DlgButtonBuyNow = 8,
    DlgButtonDownload = 16,
    DlgButtonUpgrade = 64,
    DlgButtonInstall = 256,
    DlgButtonOK = 512,
    DlgButtonClose = 1024,
};

/// One row of the button table; a disabled bitmap id of 0 means none.
struct DlgButtonInfo {
    std::uint32_t flag;
    std::uint32_t controlId;
    std::uint32_t bitmapId;
    std::uint32_t disabledBitmapId;
};

/// Number of rows in the button table.
inline constexpr int kDlgButtonCount = 9;

/// The glyphs' transparent colour, as a COLORREF (magenta).
inline constexpr std::uint32_t kDlgButtonGlyphMask = 0x00FF00FF;

/// Width and height of a glyph in pixels.
inline constexpr int kDlgButtonGlyphSize = 24;

/// Gives the first row of the button table and the number of rows.
void GetDlgButtonTable(const DlgButtonInfo** table, int* count) noexcept;

/// Returns the row of the flag, or the first row when no row has it.
const DlgButtonInfo& FindDlgButtonRow(std::uint32_t flag) noexcept;
