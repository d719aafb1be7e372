#include "framework/WndClass.h"

#include "framework/ModuleState.h"

#include <cwchar>
#include <list>
#include <mutex>
#include <string>

namespace {

std::mutex g_classesLock;
// A list keeps each name's storage in place while more are added.
std::list<std::wstring> g_classes;

} // namespace

const wchar_t* AfxRegisterWndClass(UINT classStyle, HCURSOR cursor, HBRUSH background, HICON icon)
{
    wchar_t name[96] = {};
    std::swprintf(name, std::size(name), L"FrameworkWnd:%x:%p:%p:%p", classStyle, static_cast<void*>(cursor),
                  static_cast<void*>(background), static_cast<void*>(icon));
    const std::lock_guard<std::mutex> lock(g_classesLock);
    for (const std::wstring& known : g_classes)
    {
        if (known == name)
            return known.c_str();
    }
    // Recorded first, so that a registered class is always unregistered at the unload.
    const std::wstring& recorded = g_classes.emplace_back(name);
    WNDCLASSEXW wc = {};
    wc.cbSize = sizeof(wc);
    wc.style = classStyle;
    // The creation hook subclasses every window of the class before its first message.
    wc.lpfnWndProc = ::DefWindowProcW;
    wc.hInstance = framework::GetCodeModule();
    wc.hCursor = cursor;
    wc.hbrBackground = background;
    wc.hIcon = icon;
    wc.lpszClassName = recorded.c_str();
    if (::RegisterClassExW(&wc) == 0)
    {
        g_classes.pop_back();
        throw CResourceException();
    }
    return recorded.c_str();
}

void framework::UnregisterWndClasses() noexcept
{
    const std::lock_guard<std::mutex> lock(g_classesLock);
    for (const std::wstring& name : g_classes)
        ::UnregisterClassW(name.c_str(), framework::GetCodeModule());
    g_classes.clear();
}
