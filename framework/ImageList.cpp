#include "framework/ImageList.h"

#include "framework/GdiObject.h"

BOOL CImageList::Create(int width, int height, UINT flags, int initial, int grow) noexcept
{
    if (m_hImageList != nullptr)
        return FALSE;
    m_hImageList = ImageList_Create(width, height, flags, initial, grow);
    if (m_hImageList == nullptr)
        return FALSE;
    framework::CountHeldGdiObject(+1);
    return TRUE;
}

BOOL CImageList::DeleteImageList() noexcept
{
    if (m_hImageList == nullptr)
        return FALSE;
    ImageList_Destroy(std::exchange(m_hImageList, nullptr));
    framework::CountHeldGdiObject(-1);
    return TRUE;
}

int CImageList::Add(HBITMAP bitmap, COLORREF mask) noexcept
{
    if (m_hImageList == nullptr || bitmap == nullptr)
        return -1;
    return ImageList_AddMasked(m_hImageList, bitmap, mask);
}

int CImageList::Add(HICON icon) noexcept
{
    if (m_hImageList == nullptr || icon == nullptr)
        return -1;
    return ImageList_AddIcon(m_hImageList, icon);
}

void framework::IconTraits::Count(int delta) noexcept
{
    CountHeldGdiObject(delta);
}
