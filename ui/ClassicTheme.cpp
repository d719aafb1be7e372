#include "ui/ClassicTheme.h"

#include "framework/ComBoundary.h"
#include "ui/ThemeTables.h"

namespace {

// Puts the DC's text colour and background mode back when a paint ends.
class TextLookRestorer {
public:
    explicit TextLookRestorer(HDC dc) noexcept : m_dc(dc), m_colour(::GetTextColor(dc)), m_mode(::GetBkMode(dc)) {}
    ~TextLookRestorer()
    {
        ::SetTextColor(m_dc, m_colour);
        ::SetBkMode(m_dc, m_mode);
    }
    TextLookRestorer(const TextLookRestorer&) = delete;
    TextLookRestorer& operator=(const TextLookRestorer&) = delete;

private:
    HDC m_dc;
    COLORREF m_colour;
    int m_mode;
};

void PaintPushFrame(HDC dc, RECT& rect, bool pushed)
{
    ::DrawFrameControl(dc, &rect, DFC_BUTTON, DFCS_BUTTONPUSH | (pushed ? DFCS_PUSHED : 0));
}

} // namespace

int CClassicThemeDrawer::PaintBackground(HDC dc, int drawState, const RECT* rect, const RECT* /*clip*/)
{
    if (dc == nullptr || rect == nullptr)
        return 1;
    RECT area = *rect;
    switch (m_classId)
    {
    case kThemeClassPushButton:
    case kThemeClassToolbarButton:
        if (drawState == kDrawStateDefault)
        {
            // The default button's black outline, then the frame inside it.
            ::FrameRect(dc, &area, static_cast<HBRUSH>(::GetStockObject(BLACK_BRUSH)));
            ::InflateRect(&area, -1, -1);
        }
        // 6 is the pressed state of the second group of draw states.
        PaintPushFrame(dc, area, drawState == kDrawStatePressed || drawState == 6);
        break;
    case kThemeClassCaptionClose:
        ::DrawFrameControl(dc, &area, DFC_CAPTION, DFCS_CAPTIONCLOSE | (drawState == 10 ? DFCS_PUSHED : 0));
        break;
    default:
        PaintPushFrame(dc, area, drawState == kDrawStatePressed);
        break;
    }
    return 0;
}

int CClassicThemeDrawer::PaintParentBackground(HWND /*window*/, HDC /*dc*/, const RECT* /*rect*/)
{
    return 0;
}

int CClassicThemeDrawer::PaintText(HDC dc, int drawState, const wchar_t* text, int count, DWORD format,
                                   DWORD /*format2*/, const RECT* rect)
{
    if (dc == nullptr || rect == nullptr || text == nullptr)
        return 1;
    RECT area = *rect;
    const TextLookRestorer restorer(dc);
    if (drawState == kDrawStateDisabled)
        ::SetTextColor(dc, ::GetSysColor(COLOR_GRAYTEXT));
    ::SetBkMode(dc, TRANSPARENT);
    ::DrawTextW(dc, text, count, &area, format);
    return 0;
}

int CClassicThemeDrawer::PaintEdge(HDC /*dc*/, int /*drawState*/, const RECT* /*rect*/, UINT /*edge*/, UINT /*flags*/,
                                   RECT* /*content*/)
{
    return 0;
}

BOOL CClassicThemeDrawer::IsThemed(HWND /*window*/)
{
    return FALSE;
}

std::unique_ptr<CThemeDrawer> CClassicThemeApi::CreateDrawer(HWND /*window*/, int classId)
{
    return NoThrow(nullptr, [&] { return std::make_unique<CClassicThemeDrawer>(classId); });
}
