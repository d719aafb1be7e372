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

CPaintDC::CPaintDC(CWnd* window) noexcept : m_hWnd(window->GetSafeHwnd())
{
    m_hDC = ::BeginPaint(m_hWnd, &m_ps);
    if (m_hDC != nullptr)
        framework::CountHeldGdiObject(1);
}

CPaintDC::~CPaintDC()
{
    if (m_hDC != nullptr) {
        ::EndPaint(m_hWnd, &m_ps);
        framework::CountHeldGdiObject(-1);
        m_hDC = nullptr;
    }
}

CClientDC::CClientDC(CWnd* window) noexcept : m_hWnd(window->GetSafeHwnd())
{
    m_hDC = ::GetDC(m_hWnd);
    if (m_hDC != nullptr)
        framework::CountHeldGdiObject(1);
}

CClientDC::~CClientDC()
{
    if (m_hDC != nullptr) {
        ::ReleaseDC(m_hWnd, m_hDC);
        framework::CountHeldGdiObject(-1);
        m_hDC = nullptr;
    }
}

CWindowDC::CWindowDC(CWnd* window) noexcept : m_hWnd(window->GetSafeHwnd())
{
    m_hDC = ::GetWindowDC(m_hWnd);
    if (m_hDC != nullptr)
        framework::CountHeldGdiObject(1);
}

CWindowDC::~CWindowDC()
{
    if (m_hDC != nullptr) {
        ::ReleaseDC(m_hWnd, m_hDC);
        framework::CountHeldGdiObject(-1);
        m_hDC = nullptr;
    }
}
