/*
 * Keeps texts and item lists in two independent maps keyed by window handle; a null handle never
 * becomes a key.
 */
#include "language/OriginalTextCache.h"

void COriginalTextCache::StoreText(HWND window, const CString& text)
{
    if (window != nullptr)
        m_texts[window] = text;
}

CString COriginalTextCache::GetText(HWND window)
{
    if (window == nullptr)
        return CString();
    // operator[] inserts an empty text for an unknown window, so this method cannot be const.
    return m_texts[window];
}

bool COriginalTextCache::HasText(HWND window)
{
    return !GetText(window).IsEmpty();
}

void COriginalTextCache::StoreItems(HWND window, const std::vector<CString>& items)
{
    if (window != nullptr)
        m_items[window] = items;
}

bool COriginalTextCache::GetItems(HWND window, std::vector<CString>& out) const
{
    if (window == nullptr)
        return false;
    const auto found = m_items.find(window);
    if (found == m_items.end())
        return false;
    out = found->second;
    return true;
}

bool COriginalTextCache::HasItems(HWND window) const
{
    // A stored empty list counts here, unlike an empty text in HasText.
    return window != nullptr && m_items.count(window) != 0;
}
