#pragma once

#include "language/LanguageMode.h"
#include "language/LanguageWin.h"

/// A resource library per language beside the module, named after the host executable, which
/// becomes the framework's resource module. Libraries are mapped as data only, never run.
class CNlsLanguageMode final : public CLanguageMode {
public:
    CNlsLanguageMode() = default;
    /// Keeps the last library loaded while it is the framework's resource module; frees it otherwise.
    ~CNlsLanguageMode() override;

    /// ENG makes the module's own resources current; another language loads its library, makes it
    /// current and frees the one loaded before. FALSE, changing nothing, when the library does not load.
    BOOL SetLanguage(const LanguageId& language) override;
    /// TRUE for the default language (row 0 only) or when the language's library loads.
    BOOL IsLanguageAvailable(const LanguageId& language) override;

    /// Loads the satellite library of the language when its product version equals the module's.
    UniqueLibrary LoadNlsModule(const LanguageId& language) const;

private:
    // The satellite library loaded last; it stays loaded while it may be the resource module.
    UniqueLibrary m_loadedLibrary;
};
