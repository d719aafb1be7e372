#include "framework/GdiObject.h"

#include "framework/DC.h"
#include "framework/ModuleState.h"
#include "framework/ThreadState.h"

#include <atomic>

IMPLEMENT_DYNAMIC(CGdiObject, CObject)
IMPLEMENT_DYNAMIC(CFont, CGdiObject)
IMPLEMENT_DYNAMIC(CBitmap, CGdiObject)
IMPLEMENT_DYNAMIC(CBrush, CGdiObject)
IMPLEMENT_DYNAMIC(CPen, CGdiObject)

namespace framework {

namespace {
std::atomic<long> g_held{0};
}

long GetHeldGdiObjectCount() noexcept
{
    return g_held.load();
}

void CountHeldGdiObject(long delta) noexcept
{
    g_held += delta;
}

} // namespace framework

CGdiObject::~CGdiObject()
{
    if (m_owns)
        DeleteObject();
}

BOOL CGdiObject::Attach(HGDIOBJ handle) noexcept
{
    if (handle == nullptr || m_hObject != nullptr)
        return FALSE;
    m_hObject = handle;
    if (m_owns)
        framework::CountHeldGdiObject(1);
    return TRUE;
}

HGDIOBJ CGdiObject::Detach() noexcept
{
    HGDIOBJ handle = m_hObject;
    m_hObject = nullptr;
    if (handle != nullptr && m_owns)
        framework::CountHeldGdiObject(-1);
    return handle;
}

BOOL CGdiObject::DeleteObject() noexcept
{
    if (m_hObject == nullptr || !m_owns)
        return FALSE;
    return ::DeleteObject(Detach());
}

int CGdiObject::GetObject(int size, void* buffer) const noexcept
{
    return m_hObject != nullptr ? ::GetObjectW(m_hObject, size, buffer) : 0;
}

template <class T>
T* CGdiObject::TempFromHandle(HGDIOBJ handle)
{
    if (handle == nullptr)
        return nullptr;
    return FindOrMakeTemp<T>(AfxGetThreadState()->tempGdiObjects, handle, [handle] {
        auto object = std::make_unique<T>();
        object->m_owns = false;
        object->m_hObject = handle;
        return object;
    });
}

BOOL CFont::CreateFontIndirect(const LOGFONTW* font) noexcept
{
    return font != nullptr && CreateOwned([font] { return ::CreateFontIndirectW(font); });
}

namespace {

// The vertical resolution of dc, or of the screen for a null dc.
int PixelsPerInchY(HDC dc) noexcept
{
    if (dc != nullptr)
        return ::GetDeviceCaps(dc, LOGPIXELSY);
    const CClientDC screen(nullptr);
    return screen.GetDeviceCaps(LOGPIXELSY);
}

} // namespace

BOOL CFont::CreatePointFont(int tenthsOfPoint, const wchar_t* face, HDC dc) noexcept
{
    LOGFONTW font = {};
    font.lfCharSet = DEFAULT_CHARSET;
    font.lfHeight = -::MulDiv(tenthsOfPoint, PixelsPerInchY(dc), 720);
    if (face != nullptr)
        lstrcpynW(font.lfFaceName, face, LF_FACESIZE);
    return CreateFontIndirect(&font);
}

BOOL CFont::GetLogFont(LOGFONTW* font) const noexcept
{
    return font != nullptr && GetObject(sizeof(*font), font) != 0;
}

BOOL CFont::CreateWeightedCopy(const CFont* source, LONG weight) noexcept
{
    LOGFONTW font = {};
    if (source == nullptr || !source->GetLogFont(&font))
        return FALSE;
    font.lfWeight = weight;
    return CreateFontIndirect(&font);
}

CFont* CFont::FromHandle(HFONT font)
{
    return TempFromHandle<CFont>(font);
}

BOOL CBitmap::LoadBitmap(UINT id) noexcept
{
    return CreateOwned([id] { return ::LoadBitmapW(framework::GetResourceModule(), MAKEINTRESOURCEW(id)); });
}

BOOL CBitmap::CreateCompatibleBitmap(HDC dc, int width, int height) noexcept
{
    return CreateOwned([=] { return ::CreateCompatibleBitmap(dc, width, height); });
}

BOOL CBitmap::GetBitmap(BITMAP* bitmap) const noexcept
{
    return bitmap != nullptr && GetObject(sizeof(*bitmap), bitmap) != 0;
}

CBitmap* CBitmap::FromHandle(HBITMAP bitmap)
{
    return TempFromHandle<CBitmap>(bitmap);
}

BOOL CBrush::CreateSolidBrush(COLORREF colour) noexcept
{
    return CreateOwned([colour] { return ::CreateSolidBrush(colour); });
}

BOOL CBrush::CreateSysColorBrush(int index) noexcept
{
    // System colour brushes belong to the system: held, but never deleted.
    if (m_hObject != nullptr)
        return FALSE;
    m_owns = false;
    m_hObject = ::GetSysColorBrush(index);
    return m_hObject != nullptr;
}

CBrush* CBrush::FromHandle(HBRUSH brush)
{
    return TempFromHandle<CBrush>(brush);
}

BOOL CPen::CreatePen(int style, int width, COLORREF colour) noexcept
{
    return CreateOwned([=] { return ::CreatePen(style, width, colour); });
}
