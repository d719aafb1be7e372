#include "language/AutoMenu.h"

#include "language/WindowTranslation.h"

BOOL CAutoMenu::LoadTranslatedMenu(UINT id)
{
    if (!LoadMenu(id))
        return FALSE;
    TranslateMenu(this);
    return TRUE;
}
