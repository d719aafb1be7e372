#include "presentation/GenericAdverMessageTable.h"

#include "resources/resource.h"
#include "ui/DlgButtonTable.h"

const GenericAdverMessageInfo GenericAdverMessageTable[kGenericAdverMessageCount] = {
    {-1, 0, 0, 0, 0, IDB_BANNER_DEFAULT, nullptr, 0},
    {2, DlgButtonInstall | DlgButtonCancel, IDS_MOBILE_APP_CAPTION, IDS_MOBILE_APP_NAME, IDS_MOBILE_APP_TEXT,
     IDB_BANNER_MOBILE_APP, L"AdverDlg2", 0},
};

const GenericAdverMessageInfo& GetGenericAdverMessageInfo(std::int32_t id) noexcept
{
    for (const GenericAdverMessageInfo& row : GenericAdverMessageTable)
    {
        if (row.id == id)
            return row;
    }
    return GenericAdverMessageTable[0];
}
