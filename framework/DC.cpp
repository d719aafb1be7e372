#include "framework/DC.h"

#include "framework/ThreadState.h"
#include "framework/Wnd.h"

IMPLEMENT_DYNAMIC(CDC, CObject)

CDC::~CDC()
{
    DeleteDC();
}

BOOL CDC::CreateCompatibleDC(CDC* dc) noexcept
{
    if (m_hDC != nullptr)
        return FALSE;
    m_hDC = ::CreateCompatibleDC(dc->GetSafeHdc());
    if (m_hDC == nullptr)
        return FALSE;
    m_owns = true;
    framework::CountHeldGdiObject(1);
    return TRUE;
}

BOOL CDC::DeleteDC() noexcept
{
    if (!m_owns || m_hDC == nullptr)
        return FALSE;
    m_owns = false;
    framework::CountHeldGdiObject(-1);
    HDC dc = m_hDC;
    m_hDC = nullptr;
    return ::DeleteDC(dc);
}

void CDC::FillSolidRect(const RECT* rect, COLORREF colour) noexcept
{
    const COLORREF previous = ::SetBkColor(m_hDC, colour);
    ::ExtTextOutW(m_hDC, 0, 0, ETO_OPAQUE, rect, nullptr, 0, nullptr);
    ::SetBkColor(m_hDC, previous);
}

CSize CDC::GetTextExtent(const wchar_t* text, int count) const noexcept
{
    SIZE size = {};
    if (text != nullptr && count > 0)
        ::GetTextExtentPoint32W(m_hDC, text, count, &size);
    return CSize(size);
}

CDC* CDC::FromHandle(HDC dc)
{
    if (dc == nullptr)
        return nullptr;
    return FindOrMakeTemp<CDC>(AfxGetThreadState()->tempDCs, dc, [dc] { return std::make_unique<CDC>(dc); });
}

namespace {

/// A display DC the wrappers below got; each counts as held until EndHeldDC.
HDC HeldDC(HDC dc) noexcept
{
    if (dc != nullptr)
        framework::CountHeldGdiObject(1);
    return dc;
}

template <class Release>
void EndHeldDC(HDC& dc, Release release) noexcept
{
    if (dc == nullptr)
        return;
    release();
    framework::CountHeldGdiObject(-1);
    dc = nullptr;
}

} // namespace

CPaintDC::CPaintDC(CWnd* window) noexcept : m_hWnd(window->GetSafeHwnd())
{
    m_hDC = HeldDC(::BeginPaint(m_hWnd, &m_ps));
}

CPaintDC::~CPaintDC()
{
    EndHeldDC(m_hDC, [this] { ::EndPaint(m_hWnd, &m_ps); });
}

CClientDC::CClientDC(CWnd* window) noexcept : m_hWnd(window->GetSafeHwnd())
{
    m_hDC = HeldDC(::GetDC(m_hWnd));
}

CClientDC::~CClientDC()
{
    EndHeldDC(m_hDC, [this] { ::ReleaseDC(m_hWnd, m_hDC); });
}

CWindowDC::CWindowDC(CWnd* window) noexcept : m_hWnd(window->GetSafeHwnd())
{
    m_hDC = HeldDC(::GetWindowDC(m_hWnd));
}

CWindowDC::~CWindowDC()
{
    EndHeldDC(m_hDC, [this] { ::ReleaseDC(m_hWnd, m_hDC); });
}
