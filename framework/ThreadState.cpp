#include "framework/ThreadState.h"

#include "framework/DC.h"
#include "framework/GdiObject.h"
#include "framework/Menu.h"
#include "framework/Wnd.h"

#include <memory>
#include <new>
#include <utility>

namespace {

// A system TLS slot rather than thread_local: the compiler's emulated thread storage of a DLL is
// freed by the runtime's thread-exit callback before the DLL's thread detach, which then could no
// longer find the state to delete it.
class CThreadSlot {
public:
    CThreadSlot() noexcept : m_index(::TlsAlloc()) {}
    // Objects destroyed after the slot at unload find no state rather than a freed slot.
    ~CThreadSlot()
    {
        if (m_index != TLS_OUT_OF_INDEXES)
            ::TlsFree(std::exchange(m_index, TLS_OUT_OF_INDEXES));
    }
    CThreadSlot(const CThreadSlot&) = delete;
    CThreadSlot& operator=(const CThreadSlot&) = delete;

    AFX_THREAD_STATE* Get() const noexcept
    {
        return m_index != TLS_OUT_OF_INDEXES ? static_cast<AFX_THREAD_STATE*>(::TlsGetValue(m_index)) : nullptr;
    }
    bool Set(AFX_THREAD_STATE* state) const noexcept
    {
        return m_index != TLS_OUT_OF_INDEXES && ::TlsSetValue(m_index, state) != FALSE;
    }

private:
    DWORD m_index;
};

const CThreadSlot& Slot() noexcept
{
    static const CThreadSlot slot;
    return slot;
}

template <class Map, class Alive>
void EraseDead(Map& map, Alive alive)
{
    for (auto it = map.begin(); it != map.end();)
    {
        if (alive(it->first))
            ++it;
        else
            it = map.erase(it);
    }
}

} // namespace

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
    if (AFX_THREAD_STATE* state = Slot().Get())
        return state;
    auto state = std::make_unique<AFX_THREAD_STATE>();
    if (!Slot().Set(state.get()))
        throw std::bad_alloc();
    return state.release();
}

AFX_THREAD_STATE* AfxPeekThreadState() noexcept
{
    return Slot().Get();
}

void AfxTermThread() noexcept
{
    std::unique_ptr<AFX_THREAD_STATE> state(Slot().Get());
    // Cleared after the state is gone: its objects' destructors may still look it up.
    state.reset();
    Slot().Set(nullptr);
}
