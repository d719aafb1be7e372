#pragma once

// The language modes: how the module shows its texts in a UI language (built-in, satellite library,
// dictionary), and what they ask of the application they serve.

#include "framework/Handles.h"
#include "framework/WinApp.h"
#include "language/LanguageId.h"
#include "language/LanguageModes.h"

#include <windows.h>
#include <cstdint>
#include <memory>
#include <string>

/// What the language modes ask of the application they serve. The module's application class
/// carries it; the modes find it as the framework's current application.
class CLanguageModeHost {
public:
    /// Returns the resource id of the translation dictionary.
    virtual std::uint32_t GetDictionaryResourceId() const noexcept = 0;
    /// Returns the application object that is this host.
    virtual const CWinApp& GetHostApp() const noexcept = 0;

protected:
    ~CLanguageModeHost() = default;
};

/// Returns the framework's current application when it is a language-mode host, else null.
const CLanguageModeHost* GetLanguageModeHost() noexcept;

// CLanguageMode: the strategy by which the module shows its texts in a UI language.

class CLanguageMode {
public:
    CLanguageMode() = default;
    virtual ~CLanguageMode() = default;
    CLanguageMode(const CLanguageMode&) = delete;
    CLanguageMode& operator=(const CLanguageMode&) = delete;

    /// Makes the language the one in which texts are shown; FALSE, changing nothing visible, when it cannot.
    virtual BOOL SetLanguage(const LanguageId& language) = 0;
    /// Tells whether the language could be set.
    virtual BOOL IsLanguageAvailable(const LanguageId& language) = 0;

    /// Returns the file-name prefix of satellite libraries; empty for the default prefix.
    const std::wstring& GetFileNamePrefix() const noexcept { return m_fileNamePrefix; }

private:
    std::wstring m_fileNamePrefix;
};

/// Makes a new mode object of the type into mode (null when memory runs out); TRUE for the three known
/// types, FALSE with a built-in mode for any other.
BOOL CreateLanguageMode(LanguageModeType type, std::unique_ptr<CLanguageMode>& mode) noexcept;

/// The module's own resources, which are English: only ENG and ENU can be set.
class CBuiltInLanguageMode final : public CLanguageMode {
public:
    /// TRUE for ENG and ENU; nothing else happens.
    BOOL SetLanguage(const LanguageId& language) override;
    /// TRUE for ENG and ENU.
    BOOL IsLanguageAvailable(const LanguageId& language) override;
};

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
