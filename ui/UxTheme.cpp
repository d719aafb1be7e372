/*
 * Reaches the visual-styles library through function pointers fetched at run time.
 * LookUpUxThemeEntries fills the table, CreateDrawer uses it to choose between a themed and a
 * classic drawer, and the themed drawer paints through the same table. That drawer keeps a plain
 * pointer to its CUxThemeApi and uses it even in its destructor, so the api object must outlive
 * the drawers it makes. A theme handle is either opened here and closed with the drawer, or
 * borrowed from the window and left open.
 */
#include "ui/UxTheme.h"

#include "framework/ComBoundary.h"
#include "ui/ClassicTheme.h"
#include "ui/ThemeTables.h"
#include "ui/WideString.h"

#include <memory>
#include <type_traits>

namespace {

// Closes a theme handle opened for a drawer that could not be made.
struct ThemeCloser {
    decltype(&::CloseThemeData) close;
    void operator()(HTHEME theme) const noexcept
    {
        // The entry is null when the library does not export CloseThemeData.
        if (close != nullptr)
            close(theme);
    }
};
using UniqueTheme = std::unique_ptr<std::remove_pointer_t<HTHEME>, ThemeCloser>;

template <class Function>
void LookUp(HMODULE module, const char* name, Function& entry) noexcept
{
    // GetProcAddress gives null for a name the module lacks, so each entry has to be tested before
    // it is called.
    entry = reinterpret_cast<Function>(reinterpret_cast<void*>(::GetProcAddress(module, name)));
}

bool IsVisualStylesWindows() noexcept
{
    OSVERSIONINFOW version{};
    // GetVersionEx fails unless the size is set first.
    version.dwOSVersionInfoSize = sizeof version;
    if (!::GetVersionExW(&version))
        return false;
    return IsVisualStylesVersion(version.dwMajorVersion, version.dwMinorVersion);
}

} // namespace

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

CUxThemeApi::CUxThemeApi(HMODULE module, const UxThemeEntries& entries) noexcept : m_module(module), m_entries(entries)
{}

CUxThemeApi::~CUxThemeApi() = default;

BOOL CUxThemeApi::IsThemingActive() const noexcept
{
    if (!IsVisualStylesWindows())
        return FALSE;
    if (m_entries.isAppThemed == nullptr || m_entries.isThemeActive == nullptr)
        return FALSE;
    // Asked afresh on each call, so a theme switched on or off by the user shows in the next
    // drawer created.
    return m_entries.isAppThemed() && m_entries.isThemeActive();
}

std::unique_ptr<CThemeDrawer> CUxThemeApi::CreateDrawer(HWND window, int classId)
{
    return NoThrow(nullptr, [&]() -> std::unique_ptr<CThemeDrawer> {
        const wchar_t* classList = FindThemeClassList(classId);
        HTHEME theme = nullptr;
        bool opened = false;
        // With a window, theming must be active and the window's own handle is preferred. Without
        // one, or without GetWindowTheme, the class list alone decides, and an id that has none
        // gets the classic drawer.
        if (window != nullptr && m_entries.getWindowTheme != nullptr)
        {
            if (!IsThemingActive())
                return std::make_unique<CClassicThemeDrawer>(classId);
            theme = m_entries.getWindowTheme(window);
        }
        else if (classList == nullptr)
        {
            return std::make_unique<CClassicThemeDrawer>(classId);
        }
        // Opened without the window: a handle opened for the window would stay attached to it after
        // the drawer closes it.
        if (theme == nullptr && classList != nullptr && m_entries.openThemeData != nullptr)
        {
            theme = m_entries.openThemeData(nullptr, classList);
            // Only a handle opened here is marked as owned; one from GetWindowTheme belongs to the
            // window, and closing it would take it from under the control.
            opened = theme != nullptr;
        }
        if (theme == nullptr)
            return std::make_unique<CClassicThemeDrawer>(classId);
        // Guards the opened handle while make_unique may still throw. For a borrowed handle the
        // guard holds null and closes nothing.
        UniqueTheme pending(opened ? theme : nullptr, ThemeCloser{m_entries.closeThemeData});
        auto drawer = std::make_unique<CUxThemeDrawer>(theme, opened, this, ThemePartIdForClass(classId));
        // The drawer's destructor closes the handle from here on; without the release it would be
        // closed twice.
        pending.release();
        return drawer;
    });
}

CUxThemeDrawer::CUxThemeDrawer(HTHEME theme, bool owned, const CUxThemeApi* api, int partId) noexcept
    : m_theme(theme), m_owned(owned), m_api(api), m_partId(partId)
{}

CUxThemeDrawer::~CUxThemeDrawer()
{
    if (m_owned && m_theme != nullptr && m_api != nullptr && m_api->Entries().closeThemeData != nullptr)
        m_api->Entries().closeThemeData(m_theme);
}

int CUxThemeDrawer::PaintBackground(HDC dc, int drawState, const RECT* rect, const RECT* clip)
{
    if (m_api == nullptr || m_theme == nullptr || m_api->Entries().drawThemeBackground == nullptr)
        return 0;
    return m_api->Entries().drawThemeBackground(m_theme, dc, m_partId, ThemeStateForDrawState(drawState), rect, clip);
}

int CUxThemeDrawer::PaintParentBackground(HWND window, HDC dc, const RECT* rect)
{
    // The call takes no theme handle; m_theme is tested all the same, so that a drawer without a
    // theme draws nothing.
    if (m_api == nullptr || m_theme == nullptr || m_api->Entries().drawThemeParentBackground == nullptr)
        return 0;
    // The library reads the rectangle only.
    return m_api->Entries().drawThemeParentBackground(window, dc, const_cast<RECT*>(rect));
}

int CUxThemeDrawer::PaintText(HDC dc, int drawState, const wchar_t* text, int count, DWORD format, DWORD format2,
                              const RECT* rect)
{
    if (m_api == nullptr || m_theme == nullptr || m_api->Entries().drawThemeText == nullptr || text == nullptr)
        return 0;
    return NoThrow(E_OUTOFMEMORY, [&] {
        const CWideStringBuffer copy = ToWideStringBuffer(0, text);
        // A count beyond the copy would make the library read past it.
        const int length = static_cast<int>(copy.GetLength());
        // For a text of 4 units, counts of -1 and 10 both become 4, while 2 stays 2.
        const int units = count < 0 || count > length ? length : count;
        return m_api->Entries().drawThemeText(m_theme, dc, m_partId, ThemeStateForDrawState(drawState), copy.GetText(),
                                              units, format, format2, rect);
    });
}

int CUxThemeDrawer::PaintEdge(HDC dc, int drawState, const RECT* rect, UINT edge, UINT flags, RECT* content)
{
    if (m_api == nullptr || m_theme == nullptr || m_api->Entries().drawThemeEdge == nullptr)
        return 0;
    return m_api->Entries().drawThemeEdge(m_theme, dc, m_partId, ThemeStateForDrawState(drawState), rect, edge, flags,
                                          content);
}

BOOL CUxThemeDrawer::IsThemed(HWND /*window*/)
{
    // Answers from the handle fixed at construction, so the window is not consulted and a later
    // theme change does not alter the result.
    return m_theme != nullptr;
}
