#pragma once

// The back-end when the visual-styles library cannot be loaded: every drawer is classic.

#include "ui/ThemeApi.h"

class CClassicThemeApi final : public CThemeApi {
public:
    std::unique_ptr<CThemeDrawer> CreateDrawer(HWND window, int classId) override;
};
