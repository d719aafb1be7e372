#pragma once

// Device contexts. CDC either borrows a DC (constructed from a handle: a handler's DC, which the
// caller owns) or owns one it made (CreateCompatibleDC, deleted with the object). CPaintDC,
// CClientDC and CWindowDC get and give back a window's DC by scope. CSelectObject undoes a
// SelectObject by scope.

#include "framework/GdiObject.h"
#include "framework/NullSafe.h"
#include "framework/String.h"
#include "framework/Types.h"

#include <windows.h>

class CWnd;

class CDC : public CObject {
    DECLARE_DYNAMIC(CDC)

public:
    CDC() = default;
    /// Borrows a DC; it is never released by this object.
    explicit CDC(HDC dc) noexcept : m_hDC(dc) {}
    /// Deletes a DC made by CreateCompatibleDC.
    ~CDC() override;

    HDC m_hDC = nullptr;

    HDC GetSafeHdc() const noexcept { return framework::Opaque(this) != nullptr ? m_hDC : nullptr; }
    operator HDC() const noexcept { return GetSafeHdc(); }
    /// Makes and owns a memory DC compatible with dc (null: the screen).
    BOOL CreateCompatibleDC(CDC* dc) noexcept;
    /// Deletes an owned DC; FALSE when none is owned.
    BOOL DeleteDC() noexcept;

    HGDIOBJ SelectObject(HGDIOBJ object) noexcept { return ::SelectObject(m_hDC, object); }
    HGDIOBJ SelectObject(CGdiObject* object) noexcept { return ::SelectObject(m_hDC, object->GetSafeHandle()); }
    HGDIOBJ SelectStockObject(int index) noexcept { return ::SelectObject(m_hDC, ::GetStockObject(index)); }

    int SetBkMode(int mode) noexcept { return ::SetBkMode(m_hDC, mode); }
    COLORREF SetBkColor(COLORREF colour) noexcept { return ::SetBkColor(m_hDC, colour); }
    COLORREF SetTextColor(COLORREF colour) noexcept { return ::SetTextColor(m_hDC, colour); }
    int SetStretchBltMode(int mode) noexcept { return ::SetStretchBltMode(m_hDC, mode); }
    int GetDeviceCaps(int index) const noexcept { return ::GetDeviceCaps(m_hDC, index); }

    BOOL BitBlt(int x, int y, int width, int height, CDC* source, int sx, int sy, DWORD rop) noexcept
    {
        return ::BitBlt(m_hDC, x, y, width, height, source->GetSafeHdc(), sx, sy, rop);
    }
    BOOL StretchBlt(int x, int y, int width, int height, CDC* source, int sx, int sy, int sw, int sh,
                    DWORD rop) noexcept
    {
        return ::StretchBlt(m_hDC, x, y, width, height, source->GetSafeHdc(), sx, sy, sw, sh, rop);
    }
    void FillSolidRect(const RECT* rect, COLORREF colour) noexcept;
    void FillRect(const RECT* rect, HBRUSH brush) noexcept { ::FillRect(m_hDC, rect, brush); }
    void FrameRect(const RECT* rect, HBRUSH brush) noexcept { ::FrameRect(m_hDC, rect, brush); }
    void DrawFocusRect(const RECT* rect) noexcept { ::DrawFocusRect(m_hDC, rect); }
    BOOL DrawFrameControl(RECT* rect, UINT type, UINT state) noexcept
    {
        return ::DrawFrameControl(m_hDC, rect, type, state);
    }
    int DrawText(const wchar_t* text, int count, RECT* rect, UINT format) noexcept
    {
        return ::DrawTextW(m_hDC, text, count, rect, format);
    }
    int DrawText(const CString& text, RECT* rect, UINT format) noexcept
    {
        return ::DrawTextW(m_hDC, text.GetString(), text.GetLength(), rect, format);
    }
    /// The size of the text in the DC's current font.
    BOOL TextOut(int x, int y, const wchar_t* text, int count) noexcept { return ::TextOutW(m_hDC, x, y, text, count); }
    BOOL TextOut(int x, int y, const CString& text) noexcept
    {
        return TextOut(x, y, text.GetString(), text.GetLength());
    }
    int SetTextJustification(int breakExtra, int breakCount) noexcept
    {
        return ::SetTextJustification(m_hDC, breakExtra, breakCount);
    }
    CSize GetTextExtent(const wchar_t* text, int count) const noexcept;
    CSize GetTextExtent(const CString& text) const noexcept { return GetTextExtent(text, text.GetLength()); }

    /// A temporary, borrowing object for the DC; null for null.
    static CDC* FromHandle(HDC dc);

private:
    bool m_owns = false;
};

/// BeginPaint and EndPaint by scope.
class CPaintDC : public CDC {
public:
    explicit CPaintDC(CWnd* window) noexcept;
    ~CPaintDC() override;

    PAINTSTRUCT m_ps{};

private:
    HWND m_hWnd;
};

/// GetDC and ReleaseDC of a window's client area by scope.
class CClientDC : public CDC {
public:
    explicit CClientDC(CWnd* window) noexcept;
    ~CClientDC() override;

private:
    HWND m_hWnd;
};

/// GetWindowDC and ReleaseDC by scope.
class CWindowDC : public CDC {
public:
    explicit CWindowDC(CWnd* window) noexcept;
    ~CWindowDC() override;

private:
    HWND m_hWnd;
};

/// Selects an object into a DC and selects the previous one back by scope.
class CSelectObject {
public:
    CSelectObject(HDC dc, HGDIOBJ object) noexcept
        : m_dc(dc), m_previous(object != nullptr ? ::SelectObject(dc, object) : nullptr)
    {}
    ~CSelectObject()
    {
        if (m_previous != nullptr && m_previous != HGDI_ERROR)
            ::SelectObject(m_dc, m_previous);
    }
    CSelectObject(const CSelectObject&) = delete;
    CSelectObject& operator=(const CSelectObject&) = delete;

private:
    HDC m_dc;
    HGDIOBJ m_previous;
};
