#pragma once

// The framework's state of one thread: its handle maps, the creation hook and the message being
// handled. Made on first use; AfxTermThread (from the DLL's thread detach) deletes it.

#include <windows.h>

#include <memory>
#include <unordered_map>

class CWnd;
class CWinThread;
class CMenu;
class CGdiObject;
class CDC;

struct AFX_THREAD_STATE {
    AFX_THREAD_STATE();
    ~AFX_THREAD_STATE();
    AFX_THREAD_STATE(const AFX_THREAD_STATE&) = delete;
    AFX_THREAD_STATE& operator=(const AFX_THREAD_STATE&) = delete;

    std::unordered_map<HWND, CWnd*> permanentWindows;
    std::unordered_map<HWND, std::unique_ptr<CWnd>> tempWindows;
    std::unordered_map<HMENU, std::unique_ptr<CMenu>> tempMenus;
    std::unordered_map<HGDIOBJ, std::unique_ptr<CGdiObject>> tempGdiObjects;
    std::unordered_map<HDC, std::unique_ptr<CDC>> tempDCs;

    // The object the next created window is tied to (only one of windowInitClass, when that is
    // set), and the creation hook's users.
    CWnd* windowInit = nullptr;
    const wchar_t* windowInitClass = nullptr;
    HHOOK creationHook = nullptr;
    int creationHookUsers = 0;

    // The framework thread object running on this thread, or null.
    CWinThread* currentThread = nullptr;

    // The message the thread's framework window procedure is handling (for CWnd::Default).
    MSG lastSentMsg{};

    /// Deletes every temporary object.
    void DeleteTemps() noexcept;
    /// Deletes the temporary objects whose window, menu or GDI object no longer exists.
    void PruneTemps() noexcept;
};

/// The temporary object of handle in temps (one of the maps above), made by make() the first time.
template <class Object, class Temps, class Make>
Object* FindOrMakeTemp(Temps& temps, typename Temps::key_type handle, Make make)
{
    auto found = temps.find(handle);
    if (found == temps.end())
        found = temps.emplace(handle, make()).first;
    return static_cast<Object*>(found->second.get());
}

/// Returns the calling thread's state, making it on first use.
AFX_THREAD_STATE* AfxGetThreadState();
/// Returns the calling thread's state, or null when it has none.
AFX_THREAD_STATE* AfxPeekThreadState() noexcept;
