#include "ui/DlgButtonTable.h"

#include "resources/resource.h"

namespace {

constexpr DlgButtonInfo kDlgButtonTable[kDlgButtonCount] = {
    {DlgButtonNext, IDC_BUTTON_NEXT, IDB_GLYPH_NEXT, IDB_GLYPH_NEXT_DISABLED},
    {DlgButtonBack, IDC_BUTTON_BACK, IDB_GLYPH_BACK, IDB_GLYPH_BACK_DISABLED},
    {DlgButtonCancel, IDC_BUTTON_CANCEL, IDB_GLYPH_CANCEL, IDB_GLYPH_CANCEL_DISABLED},
    {DlgButtonBuyNow, IDC_BUTTON_BUY_NOW, IDB_GLYPH_BUY, 0},
    {DlgButtonDownload, IDC_BUTTON_DOWNLOAD, IDB_GLYPH_DOWNLOAD, 0},
    {DlgButtonUpgrade, IDC_BUTTON_UPGRADE, IDB_GLYPH_UPGRADE, 0},
    {DlgButtonInstall, IDC_BUTTON_INSTALL, IDB_GLYPH_INSTALL, 0},
    {DlgButtonOK, IDC_BUTTON_OK, IDB_GLYPH_OK, IDB_GLYPH_OK_DISABLED},
    // Close shares Cancel's glyphs.
    {DlgButtonClose, IDC_BUTTON_CLOSE, IDB_GLYPH_CANCEL, IDB_GLYPH_CANCEL_DISABLED},
};

} // namespace

void GetDlgButtonTable(const DlgButtonInfo** table, int* count) noexcept
{
    if (table != nullptr)
        *table = kDlgButtonTable;
    if (count != nullptr)
        *count = kDlgButtonCount;
}

const DlgButtonInfo& FindDlgButtonRow(std::uint32_t flag) noexcept
{
    for (const DlgButtonInfo& row : kDlgButtonTable)
    {
        if (row.flag == flag)
            return row;
    }
    return kDlgButtonTable[0];
}
