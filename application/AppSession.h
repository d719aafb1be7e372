#pragma once

#include "framework/ComPtr.h"
#include "framework/String.h"
#include "language/LanguageId.h"
#include "language/LanguageModes.h"
#include "language/LanguageModesWin.h"
#include "language/WishedLanguages.h"

#include <windows.h>

#include "brenthax.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <string_view>

// CAppSession: the per-process state of the module's UI language, owned by the application object.

class CQuorlWinApp;

class CAppSession {
public:
    /// Starts a session of app with a mode object of the given type and no language.
    CAppSession(CQuorlWinApp* app, LanguageModeType modeType) noexcept;
    /// Deletes the mode object, gives back the product-information component, then ends COM if
    /// this session started it on this thread. At process exit the component is left alone.
    ~CAppSession();
    CAppSession(const CAppSession&) = delete;
    CAppSession& operator=(const CAppSession&) = delete;

    /// Initialises COM (single-threaded apartment) on the calling thread unless this session already
    /// did; answers whether it is initialised (S_FALSE counts as success).
    BOOL InitializeCom() noexcept;

    /// Connects to the outside product-information component once: its main interface, its item
    /// object and its second object's interface. TRUE when connected; a failed step keeps nothing.
    BOOL ConnectProductInfo() noexcept;
    /// Gives back the product-information component's three interfaces; the connection then ends.
    void ReleaseProductInfo() noexcept;
    /// Tells whether the connection to the product-information component stands.
    BOOL IsProductInfoConnected() const noexcept { return m_connected; }

    /// Whether the product texts were loaded, and the texts themselves.
    BOOL AreProductTextsLoaded() const noexcept { return m_productTextsLoaded; }
    const CString& GetProductName() const noexcept { return m_productName; }
    const CString& GetProductInfo() const noexcept { return m_productInfo; }

    /// Returns the current UI language, none until one is set; any thread may read it.
    LanguageId GetCurrentLanguage() const noexcept { return m_currentLanguage.load(); }
    /// Makes language the current UI language (under the module language lock).
    void SetCurrentLanguage(LanguageId language) noexcept { m_currentLanguage.store(language); }

    /// Returns the application that owns the session.
    CQuorlWinApp* GetApp() const noexcept { return m_app; }

    /// Returns the resource id of the translation dictionary, 0 until it is set.
    std::uint32_t GetDictionaryResourceId() const noexcept { return m_dictionaryResourceId; }
    /// Sets the resource id of the translation dictionary.
    void SetDictionaryResourceId(std::uint32_t id) noexcept { m_dictionaryResourceId = id; }

    /// Returns the current language mode object, null only when it could not be allocated.
    CLanguageMode* GetLanguageMode() const noexcept { return m_languageMode.get(); }
    /// Returns the type of the current language mode.
    LanguageModeType GetLanguageModeType() const noexcept { return m_languageModeType; }

    /// Replaces the mode object with a new one of the type; the type is kept only when the factory
    /// knows it.
    void SetLanguageMode(LanguageModeType type) noexcept;

    /// Stores the dictionary id, then tries the list's languages in order until one can be set.
    BOOL TryLanguages(const WishedLanguageList& list, std::uint32_t dictionaryResourceId);

private:
    // One row index: written under the module language lock, read by any thread without it.
    std::atomic<LanguageId> m_currentLanguage{LanguageId()};
    CQuorlWinApp* m_app;
    std::uint32_t m_dictionaryResourceId = 0;
    // Every mode object the session holds is its own.
    std::unique_ptr<CLanguageMode> m_languageMode;
    BOOL m_productTextsLoaded = FALSE;
    CString m_productName;
    CString m_productInfo;
    BOOL m_connected = FALSE;
    CComPtr<IProductInformation> m_component;
    CComPtr<IProductInformationItem> m_componentItem;
    CComPtr<IProductInformationExtra> m_componentExtra;
    LanguageModeType m_languageModeType;
    BOOL m_comInitialized = FALSE;
    // COM can only be uninitialised on the thread that initialised it.
    DWORD m_comThreadId = 0;
};

/// The trace file of the UI-language choice.
inline constexpr const wchar_t* kDebugLogPath = L"c:\\temp\\debug.txt";

/// Appends the line and a line end to the trace file when its folder exists; never creates the folder,
/// and a failure to write is silent.
void DebugLog(std::string_view line) noexcept;
