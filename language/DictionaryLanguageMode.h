#pragma once

#include "language/LanguageMode.h"

/// The module's own resources, translated through the dictionary resource.
class CDictionaryLanguageMode final : public CLanguageMode {
public:
    /// Loads the dictionary the first time (again after a failed load) and selects the translation
    /// table of the language; FALSE when the dictionary cannot be loaded or lacks the language.
    BOOL SetLanguage(const LanguageId& language) override;
    /// Tells whether the process's dictionary has the language (ENG always).
    BOOL IsLanguageAvailable(const LanguageId& language) override;

private:
    BOOL m_dictionaryLoaded = FALSE;
};
