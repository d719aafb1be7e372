#include "ui/UxThemeApi.h"

#include "ui/ClassicThemeDrawer.h"
#include "ui/ThemeClassTable.h"
#include "ui/ThemingVersion.h"
#include "ui/UxThemeDrawer.h"

#include <memory>
#include <new>
#include <type_traits>

namespace {

// Closes a theme handle opened for a drawer that could not be made.
struct ThemeCloser
{
    decltype(&::CloseThemeData) close;
    void operator()(HTHEME theme) const noexcept
    {
        if (close != nullptr)
            close(theme);
    }
};
using UniqueTheme = std::unique_ptr<std::remove_pointer_t<HTHEME>, ThemeCloser>;

template <class Function>
void LookUp(HMODULE module, const char* name, Function& entry) noexcept
{
    entry = reinterpret_cast<Function>(reinterpret_cast<void*>(::GetProcAddress(module, name)));
}

bool IsVisualStylesWindows() noexcept
{
    OSVERSIONINFOW version{};
    version.dwOSVersionInfoSize = sizeof version;
    if (!::GetVersionExW(&version))
        return false;
    return IsVisualStylesVersion(version.dwMajorVersion, version.dwMinorVersion);
}

}  // namespace

UxThemeEntries LookUpUxThemeEntries(HMODULE module) noexcept
{
    UxThemeEntries entries;
    if (module == nullptr)
        return entries;
    LookUp(module, "DrawThemeParentBackground", entries.drawThemeParentBackground);
    LookUp(module, "OpenThemeData", entries.openThemeData);
    LookUp(module, "EnableTheming", entries.enableTheming);
    LookUp(module, "GetWindowTheme", entries.getWindowTheme);
    LookUp(module, "DrawThemeBackground", entries.drawThemeBackground);
    LookUp(module, "DrawThemeText", entries.drawThemeText);
    LookUp(module, "DrawThemeIcon", entries.drawThemeIcon);
    LookUp(module, "DrawThemeEdge", entries.drawThemeEdge);
    LookUp(module, "IsAppThemed", entries.isAppThemed);
    LookUp(module, "IsThemeActive", entries.isThemeActive);
    LookUp(module, "CloseThemeData", entries.closeThemeData);
    return entries;
}

// EnableTheming is looked up but never called: it switches visual styles for the user's whole
// session, which is not a control's business.
CUxThemeApi::CUxThemeApi(HMODULE module) noexcept : CUxThemeApi(module, LookUpUxThemeEntries(module)) {}

CUxThemeApi::CUxThemeApi(HMODULE module, const UxThemeEntries& entries) noexcept
    : m_module(module), m_entries(entries)
{
}

CUxThemeApi::~CUxThemeApi() = default;

BOOL CUxThemeApi::IsThemingActive() const noexcept
{
    if (!IsVisualStylesWindows())
        return FALSE;
    if (m_entries.isAppThemed == nullptr || m_entries.isThemeActive == nullptr)
        return FALSE;
    return m_entries.isAppThemed() && m_entries.isThemeActive();
}

std::unique_ptr<CThemeDrawer> CUxThemeApi::CreateDrawer(HWND window, int classId)
{
    try {
        const wchar_t* classList = FindThemeClassList(classId);
        HTHEME theme = nullptr;
        bool opened = false;
        if (window != nullptr && m_entries.getWindowTheme != nullptr) {
            if (!IsThemingActive())
                return std::make_unique<CClassicThemeDrawer>(classId);
            theme = m_entries.getWindowTheme(window);
        } else if (classList == nullptr) {
            return std::make_unique<CClassicThemeDrawer>(classId);
        }
        // Opened without the window: a handle opened for the window would stay attached to it after
        // the drawer closes it.
        if (theme == nullptr && classList != nullptr && m_entries.openThemeData != nullptr) {
            theme = m_entries.openThemeData(nullptr, classList);
            opened = theme != nullptr;
        }
        if (theme == nullptr)
            return std::make_unique<CClassicThemeDrawer>(classId);
        UniqueTheme pending(opened ? theme : nullptr, ThemeCloser{m_entries.closeThemeData});
        auto drawer = std::make_unique<CUxThemeDrawer>(theme, opened, this, ThemePartIdForClass(classId));
        pending.release();
        return drawer;
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}
