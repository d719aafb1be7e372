#include "ui/UxThemeDrawer.h"

#include "ui/ThemeStateMap.h"
#include "ui/UxThemeApi.h"
#include "ui/WideStringBuffer.h"

#include <new>

CUxThemeDrawer::CUxThemeDrawer(HTHEME theme, bool owned, const CUxThemeApi* api, int partId) noexcept
    : m_theme(theme), m_owned(owned), m_api(api), m_partId(partId)
{
}

CUxThemeDrawer::~CUxThemeDrawer()
{
    if (m_owned && m_theme != nullptr && m_api != nullptr && m_api->Entries().closeThemeData != nullptr)
        m_api->Entries().closeThemeData(m_theme);
}

int CUxThemeDrawer::PaintBackground(HDC dc, int drawState, const RECT* rect, const RECT* clip)
{
    if (m_api == nullptr || m_theme == nullptr || m_api->Entries().drawThemeBackground == nullptr)
        return 0;
    return m_api->Entries().drawThemeBackground(m_theme, dc, m_partId, ThemeStateForDrawState(drawState), rect,
                                                clip);
}

int CUxThemeDrawer::PaintParentBackground(HWND window, HDC dc, const RECT* rect)
{
    if (m_api == nullptr || m_theme == nullptr || m_api->Entries().drawThemeParentBackground == nullptr)
        return 0;
    // The library reads the rectangle only.
    return m_api->Entries().drawThemeParentBackground(window, dc, const_cast<RECT*>(rect));
}

int CUxThemeDrawer::PaintText(HDC dc, int drawState, const wchar_t* text, int count, DWORD format,
                              DWORD format2, const RECT* rect)
{
    if (m_api == nullptr || m_theme == nullptr || m_api->Entries().drawThemeText == nullptr || text == nullptr)
        return 0;
    try {
        const CWideStringBuffer copy = ToWideStringBuffer(0, text);
        // A count beyond the copy would make the library read past it.
        const int length = static_cast<int>(copy.GetLength());
        const int units = count < 0 || count > length ? length : count;
        return m_api->Entries().drawThemeText(m_theme, dc, m_partId, ThemeStateForDrawState(drawState),
                                              copy.GetText(), units, format, format2, rect);
    } catch (const std::bad_alloc&) {
        return E_OUTOFMEMORY;
    }
}

int CUxThemeDrawer::PaintEdge(HDC dc, int drawState, const RECT* rect, UINT edge, UINT flags, RECT* content)
{
    if (m_api == nullptr || m_theme == nullptr || m_api->Entries().drawThemeEdge == nullptr)
        return 0;
    return m_api->Entries().drawThemeEdge(m_theme, dc, m_partId, ThemeStateForDrawState(drawState), rect, edge,
                                          flags, content);
}

BOOL CUxThemeDrawer::IsThemed(HWND /*window*/)
{
    return m_theme != nullptr;
}
