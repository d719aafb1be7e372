#pragma once

#include "language/LanguageMode.h"

/// The module's own resources, which are English: only ENG and ENU can be set.
class CBuiltInLanguageMode final : public CLanguageMode {
public:
    /// TRUE for ENG and ENU; nothing else happens.
    BOOL SetLanguage(const LanguageId& language) override;
    /// TRUE for ENG and ENU.
    BOOL IsLanguageAvailable(const LanguageId& language) override;
};
