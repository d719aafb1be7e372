#pragma once

// Owners of an image list and of an icon: each destroys what it holds. Both count towards the GDI
// wrappers' held-object count, for leak checks.

#include "framework/FirstUseLibraries.h"
#include "framework/NullSafe.h"
#include "framework/UniqueAny.h"

#include <windows.h>
#include <commctrl.h>

#include <utility>

class CImageList {
public:
    CImageList() = default;
    ~CImageList() { DeleteImageList(); }
    CImageList(const CImageList&) = delete;
    CImageList& operator=(const CImageList&) = delete;

    HIMAGELIST m_hImageList = nullptr;

    HIMAGELIST GetSafeHandle() const noexcept { return framework::Opaque(this) != nullptr ? m_hImageList : nullptr; }
    operator HIMAGELIST() const noexcept { return m_hImageList; }

    /// Makes a list of images of width x height; FALSE when one is held already or creation fails.
    BOOL Create(int width, int height, UINT flags, int initial, int grow) noexcept;
    /// Destroys the held list; FALSE when none was held.
    BOOL DeleteImageList() noexcept;
    /// Adds a bitmap's images with pixels of mask colour transparent; the index, or -1.
    int Add(HBITMAP bitmap, COLORREF mask) noexcept;
    /// Adds a copy of an icon; the index, or -1.
    int Add(HICON icon) noexcept;
    int GetImageCount() const noexcept
    {
        return m_hImageList != nullptr ? framework::controls::ImageList_GetImageCount(m_hImageList) : 0;
    }
    BOOL GetImageInfo(int index, IMAGEINFO* info) const noexcept
    {
        return m_hImageList != nullptr && framework::controls::ImageList_GetImageInfo(m_hImageList, index, info);
    }
    COLORREF SetBkColor(COLORREF colour) noexcept
    {
        return framework::controls::ImageList_SetBkColor(m_hImageList, colour);
    }
};

namespace framework {
/// An icon counts as a held GDI object while it is owned.
struct IconTraits {
    using type = HICON;
    static type Invalid() noexcept { return nullptr; }
    static void Close(type icon) noexcept { ::DestroyIcon(icon); }
    static void Count(int delta) noexcept;
};
} // namespace framework

/// Owns one icon made by CreateIcon*, LoadImage or ImageList_GetIcon.
using CIconHandle = framework::UniqueAny<framework::IconTraits>;
