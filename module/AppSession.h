#pragma once

// CAppSession: the per-process state of the module's UI language, owned by the application object.

#include "language/LanguageId.h"
#include "language/LanguageModeType.h"

#include <windows.h>

#include <cstdint>

class CLanguageMode;
class CQuorlWinApp;

class CAppSession {
public:
    /// Starts a session of app in the given mode type, with no language and no mode object yet.
    CAppSession(CQuorlWinApp* app, LanguageModeType modeType) noexcept;
    /// Ends COM if this session started it on this thread.
    ~CAppSession();
    CAppSession(const CAppSession&) = delete;
    CAppSession& operator=(const CAppSession&) = delete;

    /// Initialises COM (single-threaded apartment) on the calling thread unless this session already
    /// did; answers whether it is initialised (S_FALSE counts as success).
    BOOL InitializeCom() noexcept;

    /// Returns the current UI language, none until one is set.
    LanguageId GetCurrentLanguage() const noexcept { return m_currentLanguage; }
    /// Makes language the current UI language.
    void SetCurrentLanguage(LanguageId language) noexcept { m_currentLanguage = language; }

    /// Returns the application that owns the session.
    CQuorlWinApp* GetApp() const noexcept { return m_app; }

    /// Returns the resource id of the translation dictionary, 0 until it is set.
    std::uint32_t GetDictionaryResourceId() const noexcept { return m_dictionaryResourceId; }
    /// Sets the resource id of the translation dictionary.
    void SetDictionaryResourceId(std::uint32_t id) noexcept { m_dictionaryResourceId = id; }

    /// Returns the current language mode object, or null.
    CLanguageMode* GetLanguageMode() const noexcept { return m_languageMode; }
    /// Returns the type of the current language mode.
    LanguageModeType GetLanguageModeType() const noexcept { return m_languageModeType; }

private:
    LanguageId m_currentLanguage;
    CQuorlWinApp* m_app;
    std::uint32_t m_dictionaryResourceId = 0;
    // The mode object and whether the session deletes it; none exists before modes are installed.
    CLanguageMode* m_languageMode = nullptr;
    BOOL m_ownsLanguageMode = FALSE;
    LanguageModeType m_languageModeType;
    BOOL m_comInitialized = FALSE;
    // COM can only be uninitialised on the thread that initialised it.
    DWORD m_comThreadId = 0;
};
