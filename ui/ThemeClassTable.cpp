#include "ui/ThemeClassTable.h"

// For the push button the library tries "OkButton" first, then the plain "Button" class.
const ThemeClassInfo ThemeClassTable[4] = {
    {kThemeClassPushButton, L"OkButton;Button"},
    {kThemeClassToolbarButton, L"TOOLBAR"},
    {kThemeClassCaptionClose, L"WINDOW"},
    {0, nullptr},
};

const wchar_t* FindThemeClassList(int classId) noexcept
{
    for (const ThemeClassInfo& row : ThemeClassTable) {
        if (row.id == 0 || row.classList == nullptr)
            break;
        if (row.id == classId)
            return row.classList;
    }
    return nullptr;
}

int ThemePartIdForClass(int classId) noexcept
{
    switch (classId) {
    case kThemeClassPushButton:
    case kThemeClassToolbarButton:
        return 1;  // BP_PUSHBUTTON, TP_BUTTON
    case kThemeClassCaptionClose:
        return 20;  // WP_MDICLOSEBUTTON
    default:
        return 0;
    }
}
