#pragma once

// The untranslated texts of a window tree, so that the tree can be translated again later (into
// another language, or back into English). Entries stay until the cache goes.

#include "framework/String.h"

#include <windows.h>

#include <map>
#include <vector>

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
