#pragma once

// Translation of shown windows: a window tree's texts, menus and combo-box items are replaced by
// their translations in the UI language; with a cache the untranslated texts are remembered, so
// that a later walk can put them back or translate them into another language.

#include "framework/Menu.h"
#include "framework/Wnd.h"
#include "language/OriginalTextCache.h"

#include <windows.h>

/// Translates window and every window below it (in dictionary mode only; with English current,
/// only when a cache is given).
void TranslateWindowTree(CWnd* window, COriginalTextCache* cache);

/// Translates every item of the menu and, depth first, of its submenus; each item keeps its id,
/// submenu and state.
void TranslateMenu(CMenu* menu);

/// Tells whether the window is a drop-down or drop-down-list ComboBoxEx32.
bool IsDropDownComboBoxEx(HWND window);
