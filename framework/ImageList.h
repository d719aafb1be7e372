#pragma once

// Owners of an image list and of an icon: each destroys what it holds. Both count towards the GDI
// wrappers' held-object count, for leak checks.

#include "framework/FirstUseLibraries.h"
#include "framework/NullSafe.h"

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
    int GetImageCount() const noexcept { return m_hImageList != nullptr ? framework::controls::ImageList_GetImageCount(m_hImageList) : 0; }
    BOOL GetImageInfo(int index, IMAGEINFO* info) const noexcept
    {
        return m_hImageList != nullptr && framework::controls::ImageList_GetImageInfo(m_hImageList, index, info);
    }
    COLORREF SetBkColor(COLORREF colour) noexcept { return framework::controls::ImageList_SetBkColor(m_hImageList, colour); }
};

/// Owns one icon made by CreateIcon*, LoadImage or ImageList_GetIcon.
class CIconHandle {
public:
    CIconHandle() noexcept = default;
    explicit CIconHandle(HICON icon) noexcept;
    ~CIconHandle() { reset(); }
    CIconHandle(CIconHandle&& other) noexcept : m_icon(std::exchange(other.m_icon, nullptr)) {}
    CIconHandle& operator=(CIconHandle&& other) noexcept
    {
        if (this != &other) {
            reset();
            m_icon = std::exchange(other.m_icon, nullptr);
        }
        return *this;
    }
    CIconHandle(const CIconHandle&) = delete;
    CIconHandle& operator=(const CIconHandle&) = delete;

    HICON get() const noexcept { return m_icon; }
    explicit operator bool() const noexcept { return m_icon != nullptr; }
    /// Destroys the held icon and takes another (or none).
    void reset(HICON icon = nullptr) noexcept;

private:
    HICON m_icon = nullptr;
};
