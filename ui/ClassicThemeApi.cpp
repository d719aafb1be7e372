#include "ui/ClassicThemeApi.h"

#include "ui/ClassicThemeDrawer.h"

#include <new>

std::unique_ptr<CThemeDrawer> CClassicThemeApi::CreateDrawer(HWND /*window*/, int classId)
{
    try {
        return std::make_unique<CClassicThemeDrawer>(classId);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}
