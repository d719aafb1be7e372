#pragma once

// CAutoMenu: a menu object that loads a menu resource already translated. The menu goes with the
// object.

#include "framework/Menu.h"

class CAutoMenu : public CMenu {
public:
    /// Loads menu id from the framework's resource module and translates it; FALSE when it is missing.
    BOOL LoadTranslatedMenu(UINT id);
};
