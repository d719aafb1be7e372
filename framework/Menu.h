#pragma once

// CMenu: owner of a menu handle (destroyed with the object unless detached). FromHandle and
// GetSubMenu give temporary, non-owning objects.

#include "framework/NullSafe.h"
#include "framework/Object.h"
#include "framework/String.h"

#include <windows.h>

class CMenu : public CObject {
    DECLARE_DYNAMIC(CMenu)

public:
    CMenu() = default;
    /// Destroys the owned menu.
    ~CMenu() override;

    HMENU m_hMenu = nullptr;

    HMENU GetSafeHmenu() const noexcept { return framework::Opaque(this) != nullptr ? m_hMenu : nullptr; }
    operator HMENU() const noexcept { return GetSafeHmenu(); }
    /// Takes ownership of a menu; FALSE when one is held or menu is null.
    BOOL Attach(HMENU menu) noexcept;
    /// Gives up ownership and returns the menu.
    HMENU Detach() noexcept;
    /// Destroys the owned menu; FALSE when none is owned.
    BOOL DestroyMenu() noexcept;
    BOOL CreateMenu() noexcept { return Attach(::CreateMenu()); }
    BOOL CreatePopupMenu() noexcept { return Attach(::CreatePopupMenu()); }
    /// Loads a menu resource from the framework's resource module.
    BOOL LoadMenu(UINT id) noexcept;

    int GetMenuItemCount() const noexcept { return ::GetMenuItemCount(m_hMenu); }
    UINT GetMenuItemID(int position) const noexcept { return ::GetMenuItemID(m_hMenu, position); }
    UINT GetMenuState(UINT item, UINT flags) const noexcept { return ::GetMenuState(m_hMenu, item, flags); }
    /// Reads an item's whole text into text; returns its length (0 for separators and missing items).
    int GetMenuString(UINT item, CString& text, UINT flags) const;
    /// The submenu at position as a temporary object, or null.
    CMenu* GetSubMenu(int position) const;
    BOOL AppendMenu(UINT flags, UINT_PTR idOrSubmenu = 0, const wchar_t* text = nullptr) noexcept
    {
        return ::AppendMenuW(m_hMenu, flags, idOrSubmenu, text);
    }
    BOOL ModifyMenu(UINT item, UINT flags, UINT_PTR idOrSubmenu = 0, const wchar_t* text = nullptr) noexcept
    {
        return ::ModifyMenuW(m_hMenu, item, flags, idOrSubmenu, text);
    }
    BOOL RemoveMenu(UINT item, UINT flags) noexcept { return ::RemoveMenu(m_hMenu, item, flags); }
    UINT CheckMenuItem(UINT item, UINT check) noexcept { return ::CheckMenuItem(m_hMenu, item, check); }
    UINT EnableMenuItem(UINT item, UINT enable) noexcept { return ::EnableMenuItem(m_hMenu, item, enable); }
    /// Makes item (a command id, or a position when byPosition) the menu's default item.
    BOOL SetDefaultItem(UINT item, BOOL byPosition = FALSE) noexcept
    {
        return ::SetMenuDefaultItem(m_hMenu, item, byPosition);
    }
    BOOL TrackPopupMenu(UINT flags, int x, int y, HWND owner) noexcept
    {
        return ::TrackPopupMenu(m_hMenu, flags, x, y, 0, owner, nullptr);
    }

    /// A temporary, non-owning object for the menu; null for null.
    static CMenu* FromHandle(HMENU menu);

private:
    bool m_owns = true;
};
