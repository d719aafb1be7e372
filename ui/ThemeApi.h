#pragma once

// The drawing back-end of the kit's owner-drawn controls: hands out one drawer per paint.

#include "ui/ThemeDrawer.h"

#include <windows.h>

#include <memory>

class CThemeApi {
public:
    CThemeApi() = default;
    CThemeApi(const CThemeApi&) = delete;
    CThemeApi& operator=(const CThemeApi&) = delete;
    virtual ~CThemeApi() = default;

    /// Returns a drawer for one paint of the window with the theme class (ThemeClassId); null only
    /// when memory runs out.
    virtual std::unique_ptr<CThemeDrawer> CreateDrawer(HWND window, int classId) = 0;
};

/// Returns the visual-styles back-end when the library loads, else the classic one; null only when
/// memory runs out.
std::unique_ptr<CThemeApi> CreateThemeApi() noexcept;
