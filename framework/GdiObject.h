#pragma once

// Owners of GDI objects: CGdiObject deletes the object it holds; CFont, CBitmap and CBrush add
// their kinds' creation. FromHandle gives a temporary object that does not own the handle.
// GetHeldGdiObjectCount tells how many objects and device contexts the wrappers hold now, for
// leak checks (the system's own GDI counters answer 0 under some platforms).

#include "framework/Object.h"
#include "framework/NullSafe.h"

#include <windows.h>

namespace framework {
/// Returns how many GDI objects and device contexts the framework's wrappers own now.
long GetHeldGdiObjectCount() noexcept;
/// Counts one more (+1) or one fewer (-1) owned GDI object or device context.
void CountHeldGdiObject(long delta) noexcept;
} // namespace framework

class CGdiObject : public CObject {
    DECLARE_DYNAMIC(CGdiObject)

public:
    CGdiObject() = default;
    /// Deletes the held object.
    ~CGdiObject() override;

    HGDIOBJ m_hObject = nullptr;

    HGDIOBJ GetSafeHandle() const noexcept { return framework::Opaque(this) != nullptr ? m_hObject : nullptr; }
    /// Takes ownership of an object; FALSE (nothing taken) when one is held or handle is null.
    BOOL Attach(HGDIOBJ handle) noexcept;
    /// Gives up ownership and returns the handle.
    HGDIOBJ Detach() noexcept;
    /// Deletes the held object; FALSE when none was held.
    BOOL DeleteObject() noexcept;
    /// Reads the object's description (GetObject).
    int GetObject(int size, void* buffer) const noexcept;

protected:
    // False for temporary objects, which never delete their handle.
    bool m_owns = true;

    /// Makes an object with make and takes it; FALSE without making one when an object is held, so
    /// that nothing is made only to be left behind.
    template <class Make>
    BOOL CreateOwned(Make make) noexcept
    {
        if (m_hObject != nullptr)
            return FALSE;
        return Attach(make());
    }

    template <class T>
    static T* TempFromHandle(HGDIOBJ handle);
};

class CFont : public CGdiObject {
    DECLARE_DYNAMIC(CFont)

public:
    BOOL CreateFontIndirect(const LOGFONTW* font) noexcept;
    BOOL CreatePointFont(int tenthsOfPoint, const wchar_t* face, HDC dc = nullptr) noexcept;
    BOOL GetLogFont(LOGFONTW* font) const noexcept;
    /// Makes a copy of source's font with another weight; FALSE for null or an unreadable source.
    BOOL CreateWeightedCopy(const CFont* source, LONG weight) noexcept;
    operator HFONT() const noexcept { return static_cast<HFONT>(GetSafeHandle()); }
    /// A temporary, non-owning object for the font; null for null.
    static CFont* FromHandle(HFONT font);
};

class CBitmap : public CGdiObject {
    DECLARE_DYNAMIC(CBitmap)

public:
    /// Loads a bitmap resource from the framework's resource module.
    BOOL LoadBitmap(UINT id) noexcept;
    BOOL CreateCompatibleBitmap(HDC dc, int width, int height) noexcept;
    BOOL GetBitmap(BITMAP* bitmap) const noexcept;
    operator HBITMAP() const noexcept { return static_cast<HBITMAP>(GetSafeHandle()); }
    static CBitmap* FromHandle(HBITMAP bitmap);
};

class CBrush : public CGdiObject {
    DECLARE_DYNAMIC(CBrush)

public:
    CBrush() = default;
    explicit CBrush(COLORREF colour) noexcept { CreateSolidBrush(colour); }
    BOOL CreateSolidBrush(COLORREF colour) noexcept;
    BOOL CreateSysColorBrush(int index) noexcept;
    operator HBRUSH() const noexcept { return static_cast<HBRUSH>(GetSafeHandle()); }
    static CBrush* FromHandle(HBRUSH brush);
};

class CPen : public CGdiObject {
    DECLARE_DYNAMIC(CPen)

public:
    BOOL CreatePen(int style, int width, COLORREF colour) noexcept;
    operator HPEN() const noexcept { return static_cast<HPEN>(GetSafeHandle()); }
};
