#pragma once

#include "framework/Menu.h"
#include "framework/String.h"
#include "framework/Wnd.h"

#include <windows.h>
#include <map>
#include <vector>

// The untranslated texts of a window tree, so that the tree can be translated again later (into
// another language, or back into English). Entries stay until the cache goes.

class COriginalTextCache {
public:
    COriginalTextCache() = default;
    virtual ~COriginalTextCache() = default;

    /// Remembers text for the window, replacing an earlier one; nothing for a null handle.
    void StoreText(HWND window, const CString& text);
    /// The remembered text; empty for a null handle and for a window without one (which then has
    /// an empty text remembered).
    CString GetText(HWND window);
    /// Tells whether GetText gives a non-empty text.
    bool HasText(HWND window);
    /// Remembers a copy of a combo box's items, replacing earlier ones; nothing for a null handle.
    void StoreItems(HWND window, const std::vector<CString>& items);
    /// Copies the remembered items into out; false for a null handle and a window without any.
    bool GetItems(HWND window, std::vector<CString>& out) const;
    /// Tells whether items are remembered for the window.
    bool HasItems(HWND window) const;

private:
    std::map<HWND, CString> m_texts;
    std::map<HWND, std::vector<CString>> m_items;
};

// Translation of shown windows: a window tree's texts, menus and combo-box items are replaced by
// their translations in the UI language; with a cache the untranslated texts are remembered, so
// that a later walk can put them back or translate them into another language.

/// Translates window and every window below it (in dictionary mode only; with English current,
/// only when a cache is given).
void TranslateWindowTree(CWnd* window, COriginalTextCache* cache);

/// Translates every item of the menu and, depth first, of its submenus; each item keeps its id,
/// submenu and state.
void TranslateMenu(CMenu* menu);

/// Tells whether the window is a drop-down or drop-down-list ComboBoxEx32.
bool IsDropDownComboBoxEx(HWND window);

// CAutoMenu: a menu object that loads a menu resource already translated. The menu goes with the
// object.

class CAutoMenu : public CMenu {
public:
    /// Loads menu id from the framework's resource module and translates it; FALSE when it is missing.
    BOOL LoadTranslatedMenu(UINT id);
};
