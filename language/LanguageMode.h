#pragma once

// CLanguageMode: the strategy by which the module shows its texts in a UI language.

#include "language/LanguageId.h"
#include "language/LanguageModeType.h"

#include <windows.h>

#include <memory>
#include <string>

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
    /// Replaces the file-name prefix of satellite libraries.
    void SetFileNamePrefix(std::wstring prefix) noexcept { m_fileNamePrefix = std::move(prefix); }

private:
    std::wstring m_fileNamePrefix;
};

/// Makes a new mode object of the type into mode (null when memory runs out); TRUE for the three known
/// types, FALSE with a built-in mode for any other.
BOOL CreateLanguageMode(LanguageModeType type, std::unique_ptr<CLanguageMode>& mode) noexcept;
