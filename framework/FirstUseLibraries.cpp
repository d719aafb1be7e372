#include "framework/FirstUseLibraries.h"

#include "framework/ActivationContext.h"
#include "framework/SystemLibrary.h"

#include <shellapi.h>

#include <mutex>

namespace framework {

HMODULE LoadCommonControls() noexcept
{
    static std::once_flag once;
    static HMODULE library = nullptr;
    std::call_once(once, [] {
        HANDLE context = GetModuleActivationContext();
        ULONG_PTR cookie = 0;
        const bool active = context != INVALID_HANDLE_VALUE && ::ActivateActCtx(context, &cookie) != FALSE;
        // By name inside the context, which redirects it to version 6; without a context from the
        // system directory only. Never freed: the functions found in it are kept.
        library = active ? ::LoadLibraryW(L"comctl32.dll") : LoadSystemLibrary(L"comctl32.dll").release();
        if (active)
            ::DeactivateActCtx(0, cookie);
    });
    return library;
}

namespace {

HMODULE LoadShell() noexcept
{
    static std::once_flag once;
    static HMODULE library = nullptr;
    std::call_once(once, [] { library = LoadSystemLibrary(L"shell32.dll").release(); });
    return library;
}

// The function of that name and type in the library, or null.
template <class Function>
Function* Find(HMODULE library, const char* name) noexcept
{
    return library != nullptr ? reinterpret_cast<Function*>(reinterpret_cast<void*>(::GetProcAddress(library, name)))
                              : nullptr;
}

template <class Function>
Function* FindControl(const char* name) noexcept
{
    return Find<Function>(LoadCommonControls(), name);
}

} // namespace

namespace controls {

void InitCommonControls() noexcept
{
    static auto* const function = FindControl<decltype(::InitCommonControls)>("InitCommonControls");
    if (function != nullptr)
        function();
}

HIMAGELIST ImageList_Create(int width, int height, UINT flags, int initial, int grow) noexcept
{
    static auto* const function = FindControl<decltype(::ImageList_Create)>("ImageList_Create");
    return function != nullptr ? function(width, height, flags, initial, grow) : nullptr;
}

BOOL ImageList_Destroy(HIMAGELIST images) noexcept
{
    static auto* const function = FindControl<decltype(::ImageList_Destroy)>("ImageList_Destroy");
    return function != nullptr && function(images);
}

int ImageList_AddMasked(HIMAGELIST images, HBITMAP bitmap, COLORREF mask) noexcept
{
    static auto* const function = FindControl<decltype(::ImageList_AddMasked)>("ImageList_AddMasked");
    return function != nullptr ? function(images, bitmap, mask) : -1;
}

int ImageList_ReplaceIcon(HIMAGELIST images, int index, HICON icon) noexcept
{
    static auto* const function = FindControl<decltype(::ImageList_ReplaceIcon)>("ImageList_ReplaceIcon");
    return function != nullptr ? function(images, index, icon) : -1;
}

int ImageList_GetImageCount(HIMAGELIST images) noexcept
{
    static auto* const function = FindControl<decltype(::ImageList_GetImageCount)>("ImageList_GetImageCount");
    return function != nullptr ? function(images) : 0;
}

BOOL ImageList_GetImageInfo(HIMAGELIST images, int index, IMAGEINFO* info) noexcept
{
    static auto* const function = FindControl<decltype(::ImageList_GetImageInfo)>("ImageList_GetImageInfo");
    return function != nullptr && function(images, index, info);
}

COLORREF ImageList_SetBkColor(HIMAGELIST images, COLORREF colour) noexcept
{
    static auto* const function = FindControl<decltype(::ImageList_SetBkColor)>("ImageList_SetBkColor");
    return function != nullptr ? function(images, colour) : CLR_NONE;
}

HICON ImageList_GetIcon(HIMAGELIST images, int index, UINT flags) noexcept
{
    static auto* const function = FindControl<decltype(::ImageList_GetIcon)>("ImageList_GetIcon");
    return function != nullptr ? function(images, index, flags) : nullptr;
}

HPROPSHEETPAGE CreatePropertySheetPageW(LPCPROPSHEETPAGEW page) noexcept
{
    static auto* const function = FindControl<decltype(::CreatePropertySheetPageW)>("CreatePropertySheetPageW");
    return function != nullptr ? function(page) : nullptr;
}

INT_PTR PropertySheetW(LPCPROPSHEETHEADERW header) noexcept
{
    static auto* const function = FindControl<decltype(::PropertySheetW)>("PropertySheetW");
    return function != nullptr ? function(header) : -1;
}

} // namespace controls

HINSTANCE ShellExecuteW(HWND window, const wchar_t* verb, const wchar_t* file, const wchar_t* parameters,
                        const wchar_t* directory, int show) noexcept
{
    static auto* const function = Find<decltype(::ShellExecuteW)>(LoadShell(), "ShellExecuteW");
    return function != nullptr ? function(window, verb, file, parameters, directory, show) : nullptr;
}

BOOL WINAPI Shell_NotifyIconW(DWORD message, PNOTIFYICONDATAW data) noexcept
{
    static auto* const function = Find<decltype(::Shell_NotifyIconW)>(LoadShell(), "Shell_NotifyIconW");
    return function != nullptr ? function(message, data) : FALSE;
}

UINT_PTR SHAppBarMessage(DWORD message, PAPPBARDATA data) noexcept
{
    static auto* const function = Find<decltype(::SHAppBarMessage)>(LoadShell(), "SHAppBarMessage");
    return function != nullptr ? function(message, data) : 0;
}

} // namespace framework
