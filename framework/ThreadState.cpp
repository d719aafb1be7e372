#include "framework/ThreadState.h"

#include "framework/DC.h"
#include "framework/GdiObject.h"
#include "framework/Menu.h"
#include "framework/Wnd.h"

namespace {

// A plain pointer: nothing runs at thread exit from a module that may be gone by then.
thread_local AFX_THREAD_STATE* t_state = nullptr;

template <class Map, class Alive>
void EraseDead(Map& map, Alive alive)
{
    for (auto it = map.begin(); it != map.end();) {
        if (alive(it->first))
            ++it;
        else
            it = map.erase(it);
    }
}

}  // namespace

AFX_THREAD_STATE::AFX_THREAD_STATE() = default;

AFX_THREAD_STATE::~AFX_THREAD_STATE()
{
    DeleteTemps();
    if (creationHook != nullptr)
        ::UnhookWindowsHookEx(creationHook);
}

void AFX_THREAD_STATE::DeleteTemps() noexcept
{
    // Move out first: a destructor must not see a half-cleared map.
    auto windows = std::move(tempWindows);
    auto menus = std::move(tempMenus);
    auto gdi = std::move(tempGdiObjects);
    auto dcs = std::move(tempDCs);
    tempDCs.clear();
    tempWindows.clear();
    tempMenus.clear();
    tempGdiObjects.clear();
}

void AFX_THREAD_STATE::PruneTemps() noexcept
{
    EraseDead(tempWindows, [](HWND h) { return ::IsWindow(h) != FALSE; });
    EraseDead(tempMenus, [](HMENU h) { return ::IsMenu(h) != FALSE; });
    EraseDead(tempGdiObjects, [](HGDIOBJ h) { return ::GetObjectType(h) != 0; });
    // A DC handle says nothing about whether its borrower is done: handler DCs are short-lived.
    tempDCs.clear();
}

AFX_THREAD_STATE* AfxGetThreadState()
{
    if (t_state == nullptr)
        t_state = new AFX_THREAD_STATE;
    return t_state;
}

AFX_THREAD_STATE* AfxPeekThreadState() noexcept
{
    return t_state;
}

void AfxTermThread() noexcept
{
    delete t_state;
    t_state = nullptr;
}
