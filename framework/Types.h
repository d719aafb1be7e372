#pragma once

// CPoint, CSize and CRect: the plain Win32 geometry structures with the few helpers that handlers use.

#include <windows.h>

class CPoint : public POINT {
public:
    CPoint() noexcept : POINT{0, 0} {}
    CPoint(int px, int py) noexcept : POINT{px, py} {}
    CPoint(POINT p) noexcept : POINT(p) {}
    /// Splits a packed message coordinate (signed low and high words).
    explicit CPoint(LPARAM packed) noexcept
        : POINT{static_cast<short>(LOWORD(packed)), static_cast<short>(HIWORD(packed))}
    {}

    friend bool operator==(const CPoint& a, const CPoint& b) noexcept { return a.x == b.x && a.y == b.y; }
};

class CSize : public SIZE {
public:
    CSize() noexcept : SIZE{0, 0} {}
    CSize(int width, int height) noexcept : SIZE{width, height} {}
    CSize(SIZE s) noexcept : SIZE(s) {}

    friend bool operator==(const CSize& a, const CSize& b) noexcept { return a.cx == b.cx && a.cy == b.cy; }
};

class CRect : public RECT {
public:
    CRect() noexcept : RECT{0, 0, 0, 0} {}
    CRect(int l, int t, int r, int b) noexcept : RECT{l, t, r, b} {}
    CRect(const RECT& r) noexcept : RECT(r) {}

    int Width() const noexcept { return right - left; }
    int Height() const noexcept { return bottom - top; }
    CSize Size() const noexcept { return CSize(Width(), Height()); }
    CPoint TopLeft() const noexcept { return CPoint(left, top); }
    CPoint BottomRight() const noexcept { return CPoint(right, bottom); }
    BOOL IsRectEmpty() const noexcept { return ::IsRectEmpty(this); }
    BOOL PtInRect(POINT p) const noexcept { return ::PtInRect(this, p); }
    void SetRect(int l, int t, int r, int b) noexcept { ::SetRect(this, l, t, r, b); }
    void SetRectEmpty() noexcept { ::SetRectEmpty(this); }
    void OffsetRect(int dx, int dy) noexcept { ::OffsetRect(this, dx, dy); }
    void InflateRect(int dx, int dy) noexcept { ::InflateRect(this, dx, dy); }
    void DeflateRect(int dx, int dy) noexcept { ::InflateRect(this, -dx, -dy); }
    /// Swaps left/right and top/bottom where they are the wrong way round.
    void NormalizeRect() noexcept
    {
        if (left > right)
        {
            const LONG t = left;
            left = right;
            right = t;
        }
        if (top > bottom)
        {
            const LONG t = top;
            top = bottom;
            bottom = t;
        }
    }
    operator LPRECT() noexcept { return this; }
    operator LPCRECT() const noexcept { return this; }

    friend bool operator==(const CRect& a, const CRect& b) noexcept { return ::EqualRect(&a, &b) != FALSE; }
};
