#pragma once

// What the never-show-again message box works out without a window: the plain and the mark-up
// form of its text, and where its check box goes and how the box grows for it.

#include <optional>
#include <string>
#include <string_view>

/// The two forms of a mark-up text.
struct NeverShowAgainTexts {
    /// What the mark-up static draws: each line feed of the text a "<br>" and a blank.
    std::wstring markup;
    /// What the message box shows underneath: tags removed, each line feed followed by a blank, a
    /// line feed at the end. A "<" that no ">" follows stays, with everything after it.
    std::wstring plain;
};

/// Derives both forms from a text in mark-up.
NeverShowAgainTexts SplitNeverShowAgainText(std::wstring_view text);

/// A rectangle in the box's client coordinates.
struct BoxRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

/// Dialog units of the box in pixels, as MapDialogRect gives them.
struct CheckBoxUnits {
    int x7 = 0;
    int x12 = 0;
    int y7 = 0;
    int y14 = 0;
};

/// Where the check box goes and how the box changes for it.
struct CheckBoxLayout {
    /// The check box's rectangle where the top of the button row was.
    BoxRect checkBox;
    /// Pixels the box grows wider (its left edge staying) and taller.
    int widen = 0;
    int grow = 0;
    /// Pixels every button moves right and down.
    int buttonsRight = 0;
    int buttonsDown = 0;
    /// False when the box has none of the buttons: the check box then stays hidden.
    bool shown = false;
};

/// Lays out the check box of a box with the given client area and label width (pixels in the box's
/// font); buttonsTop is the smallest top edge of the box's buttons, none when it has none.
CheckBoxLayout LayOutNeverShowAgainCheckBox(const BoxRect& client, int labelWidth, const CheckBoxUnits& units,
                                            std::optional<int> buttonsTop);
