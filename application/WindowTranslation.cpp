#include "application/WindowTranslation.h"

#include "application/QuorlWinApp.h"
#include "application/TranslatedStringWin.h"
#include "framework/ComboBox.h"
#include "framework/PropertyPage.h"
#include "framework/PropertySheet.h"
#include "language/LanguageModes.h"

#include <cwchar>
#include <string>
#include <vector>

namespace {

void TranslateOwnText(CWnd& window, COriginalTextCache* cache)
{
    CString current;
    window.GetWindowText(current);
    CString original = current;
    if (cache != nullptr)
    {
        if (!cache->HasText(window.m_hWnd))
            cache->StoreText(window.m_hWnd, current);
        else
            original = cache->GetText(window.m_hWnd);
    }
    std::wstring translation;
    if (LookUpTranslation(original, translation))
        window.SetWindowText(translation.c_str());
    else if (current != original)
        window.SetWindowText(original);
}

// The edit field of a combo box, or null for any other window. It shows the box's own text, which
// the box's own step translates; walked once more, a cache would take its translated text for the
// untranslated one.
HWND ComboBoxEdit(HWND window) noexcept
{
    wchar_t name[16] = {};
    if (::GetClassNameW(window, name, 16) == 0 || ::lstrcmpiW(name, L"ComboBox") != 0)
        return nullptr;
    COMBOBOXINFO info = {};
    info.cbSize = sizeof(info);
    return ::GetComboBoxInfo(window, &info) && info.hwndItem != window ? info.hwndItem : nullptr;
}

void VisitEveryPage(CPropertySheet& sheet)
{
    const int active = sheet.GetActiveIndex();
    for (int page = 0; page < sheet.GetPageCount(); ++page)
        sheet.SetActivePage(page);
    sheet.SetActivePage(active);
}

// The text that selecting an item of the refilled box shows, for comparing with the edit text.
CString ShownText(const std::vector<CString>& shown, int index)
{
    return index >= 0 && index < static_cast<int>(shown.size()) ? shown[static_cast<std::size_t>(index)] : CString();
}

// Remembers the untranslated items in the order the box now shows them (a sorted box put each
// where it belongs), so that the box's selected index names the same item on the next walk.
void RememberInBoxOrder(COriginalTextCache& cache, HWND box, const std::vector<CString>& items,
                        const std::vector<int>& positions)
{
    std::vector<CString> ordered(items.size());
    std::vector<bool> taken(items.size(), false);
    for (std::size_t i = 0; i < items.size(); ++i)
    {
        const int at = positions[i];
        if (at < 0 || static_cast<std::size_t>(at) >= items.size() || taken[static_cast<std::size_t>(at)])
            return;
        ordered[static_cast<std::size_t>(at)] = items[i];
        taken[static_cast<std::size_t>(at)] = true;
    }
    cache.StoreItems(box, ordered);
}

// shownBefore is the box's text before the walk changed anything.
void RefillComboBox(CComboBox& box, COriginalTextCache* cache, const CString& shownBefore)
{
    const int count = box.GetCount();
    if (count < 0)
        return;
    std::vector<CString> items(static_cast<std::size_t>(count));
    for (int index = 0; index < box.GetCount() && index < count; ++index)
    {
        // Item data belongs to the caller: such a box is never rebuilt.
        if (box.GetItemData(index) != 0)
            return;
        box.GetLBText(index, items[static_cast<std::size_t>(index)]);
    }

    const int selected = box.GetCurSel();
    const bool hasEdit = (box.GetStyle() & 3) != CBS_DROPDOWNLIST;
    // An edit that showed the selected item goes on showing it, in its new text.
    const bool showedSelection =
        selected >= 0 && selected < count && shownBefore == items[static_cast<std::size_t>(selected)];
    CString editText;
    if (hasEdit)
        box.GetWindowText(editText);
    box.ResetContent();

    if (cache != nullptr)
    {
        if (cache->HasItems(box.m_hWnd))
            cache->GetItems(box.m_hWnd, items);
        else
            cache->StoreItems(box.m_hWnd, items);
    }
    std::vector<CString> shown;
    std::vector<int> positions;
    shown.reserve(items.size());
    for (const CString& item : items)
    {
        std::wstring translation;
        shown.push_back(LookUpTranslation(item, translation) ? CString(std::move(translation)) : item);
        const int at = box.AddString(shown.back());
        for (int& earlier : positions)
        {
            if (at >= 0 && earlier >= at)
                ++earlier;
        }
        positions.push_back(at);
    }
    if (cache != nullptr)
        RememberInBoxOrder(*cache, box.m_hWnd, items, positions);

    // The selected item stays selected, also where a sorted box put it elsewhere.
    const CString selectedText = ShownText(shown, selected);
    int reselect = selected;
    if (selected >= 0 && (box.GetStyle() & CBS_SORT) != 0)
        reselect = box.FindStringExact(-1, selectedText);
    box.SetCurSel(reselect);
    // A typed edit text (already translated as the box's own text) stays.
    if (hasEdit && !showedSelection)
    {
        CString now;
        box.GetWindowText(now);
        if (now != editText)
            box.SetWindowText(editText);
    }
}

} // namespace

bool IsDropDownComboBoxEx(HWND window)
{
    if ((::GetWindowLongPtrW(window, GWL_STYLE) & 2) == 0)
        return false;
    wchar_t name[14] = {};
    ::GetClassNameW(window, name, 14);
    return std::wcscmp(name, L"ComboBoxEx32") == 0;
}

void TranslateWindowTree(CWnd* window, COriginalTextCache* cache)
{
    CQuorlWinApp* app = GetQuorlWinApp();
    if (app == nullptr || window == nullptr || window->m_hWnd == nullptr)
        return;
    if (app->GetLanguageModeType() != LanguageModeType::Dictionary)
        return;
    if (app->GetCurrentLanguage() == DefaultLanguage && cache == nullptr)
        return;

    CString shownBefore;
    window->GetWindowText(shownBefore);
    if (!window->IsKindOf(RUNTIME_CLASS(CPropertyPage)))
        TranslateOwnText(*window, cache);

    const HWND ownEdit = ComboBoxEdit(window->m_hWnd);
    for (HWND child = ::GetWindow(window->m_hWnd, GW_CHILD); child != nullptr; child = ::GetWindow(child, GW_HWNDNEXT))
    {
        if (child != ownEdit && !IsDropDownComboBoxEx(child))
            TranslateWindowTree(CWnd::FromHandle(child), cache);
    }

    if ((window->GetStyle() & WS_CHILD) == 0)
    {
        HMENU menu = ::GetMenu(window->m_hWnd);
        if (menu != nullptr && ::IsMenu(menu))
        {
            TranslateMenu(CMenu::FromHandle(menu));
            ::DrawMenuBar(window->m_hWnd);
        }
    }

    if (window->IsKindOf(RUNTIME_CLASS(CPropertySheet)))
        VisitEveryPage(*static_cast<CPropertySheet*>(window));
    else if (window->IsKindOf(RUNTIME_CLASS(CComboBox)))
        RefillComboBox(*static_cast<CComboBox*>(window), cache, shownBefore);
}

void TranslateMenu(CMenu* menu)
{
    if (menu == nullptr || menu->m_hMenu == nullptr)
        return;
    for (int position = 0; position < menu->GetMenuItemCount(); ++position)
    {
        CString text;
        menu->GetMenuString(static_cast<UINT>(position), text, MF_BYPOSITION);
        std::wstring translation;
        if (!text.IsEmpty() && LookUpTranslation(text, translation))
        {
            // Only the text changes: the id, the submenu and the check and grayed states stay.
            MENUITEMINFOW item = {};
            item.cbSize = sizeof(item);
            item.fMask = MIIM_STRING;
            item.dwTypeData = translation.data();
            ::SetMenuItemInfoW(menu->m_hMenu, static_cast<UINT>(position), TRUE, &item);
        }
        if (CMenu* submenu = menu->GetSubMenu(position))
            TranslateMenu(submenu);
    }
}

void COriginalTextCache::StoreText(HWND window, const CString& text)
{
    if (window != nullptr)
        m_texts[window] = text;
}

CString COriginalTextCache::GetText(HWND window)
{
    if (window == nullptr)
        return CString();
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
    return window != nullptr && m_items.count(window) != 0;
}

BOOL CAutoMenu::LoadTranslatedMenu(UINT id)
{
    if (!LoadMenu(id))
        return FALSE;
    TranslateMenu(this);
    return TRUE;
}
