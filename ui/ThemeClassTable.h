#pragma once

// Which visual-styles classes and parts the owner-drawn controls of the kit draw with.

/// Theme class ids that clients pass to the back-end.
enum ThemeClassId : int {
    kThemeClassPushButton = 1,
    kThemeClassCaptionClose = 2,
    kThemeClassToolbarButton = 3,
};

/// One row of the theme class table: an id and the class list handed to the visual-styles library.
struct ThemeClassInfo
{
    int id;
    const wchar_t* classList;
};

/// The rows in their fixed order, ended by a row of zeros.
extern const ThemeClassInfo ThemeClassTable[4];

/// Returns the class list of the first row with the id, or null when the table has none.
const wchar_t* FindThemeClassList(int classId) noexcept;

/// Returns the visual-styles part a themed drawer uses for the class id (0 for an unknown id).
int ThemePartIdForClass(int classId) noexcept;
