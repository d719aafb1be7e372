#include "framework/Menu.h"

#include "framework/ModuleState.h"
#include "framework/ThreadState.h"

#include <vector>

IMPLEMENT_DYNAMIC(CMenu, CObject)

CMenu::~CMenu()
{
    DestroyMenu();
}

BOOL CMenu::Attach(HMENU menu) noexcept
{
    if (menu == nullptr || m_hMenu != nullptr)
        return FALSE;
    m_hMenu = menu;
    return TRUE;
}

HMENU CMenu::Detach() noexcept
{
    HMENU menu = m_hMenu;
    m_hMenu = nullptr;
    return menu;
}

BOOL CMenu::DestroyMenu() noexcept
{
    if (m_hMenu == nullptr || !m_owns)
        return FALSE;
    return ::DestroyMenu(Detach());
}

BOOL CMenu::LoadMenu(UINT id) noexcept
{
    // A held menu stays; loading another would only leave it behind.
    if (m_hMenu != nullptr)
        return FALSE;
    return Attach(::LoadMenuW(framework::GetResourceModule(), MAKEINTRESOURCEW(id)));
}

int CMenu::GetMenuString(UINT item, CString& text, UINT flags) const
{
    text.Empty();
    const int length = ::GetMenuStringW(m_hMenu, item, nullptr, 0, flags);
    if (length <= 0)
        return 0;
    std::vector<wchar_t> buffer(static_cast<std::size_t>(length) + 1);
    const int read = ::GetMenuStringW(m_hMenu, item, buffer.data(), length + 1, flags);
    text = CString(buffer.data(), read > 0 ? read : 0);
    return text.GetLength();
}

CMenu* CMenu::GetSubMenu(int position) const
{
    return FromHandle(::GetSubMenu(m_hMenu, position));
}

CMenu* CMenu::FromHandle(HMENU menu)
{
    if (menu == nullptr)
        return nullptr;
    return FindOrMakeTemp<CMenu>(AfxGetThreadState()->tempMenus, menu, [menu] {
        auto object = std::make_unique<CMenu>();
        object->m_owns = false;
        object->m_hMenu = menu;
        return object;
    });
}
