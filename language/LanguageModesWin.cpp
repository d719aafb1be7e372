/*
 * Carries out the three ways of showing texts in a UI language and the factory that chooses
 * between them. The built-in mode only checks the language, the dictionary mode loads its
 * dictionary on first use and then selects a table, and the satellite mode loads a library and
 * makes it the framework's resource module. Both loading modes reach the application through
 * GetLanguageModeHost and refuse when it gives null. The resource handle is shared state: the
 * satellite mode sets it, and the dictionary mode loads from whatever it currently names.
 */
#include "language/LanguageModesWin.h"

#include "framework/ComBoundary.h"
#include "framework/ModuleFileName.h"
#include "framework/ModuleState.h"
#include "language/AsciiCase.h"
#include "language/DictionaryArchive.h"
#include "language/LanguageModes.h"
#include "language/ModuleVersionWin.h"
#include "language/TranslationTableWin.h"

#include <vector>

namespace {

template <class Mode>
std::unique_ptr<CLanguageMode> MakeMode() noexcept
{
    return NoThrow(nullptr, [&] { return std::make_unique<Mode>(); });
}

} // namespace

const CLanguageModeHost* GetLanguageModeHost() noexcept
{
    // The cast goes from the application class across to the host interface, so it gives null both
    // when there is no current application and when its class does not carry the interface.
    return dynamic_cast<const CLanguageModeHost*>(AfxGetApp());
}

BOOL CreateLanguageMode(LanguageModeType type, std::unique_ptr<CLanguageMode>& mode) noexcept
{
    switch (type)
    {
    case LanguageModeType::BuiltIn:
        mode = MakeMode<CBuiltInLanguageMode>();
        return TRUE;
    case LanguageModeType::Satellite:
        mode = MakeMode<CNlsLanguageMode>();
        return TRUE;
    case LanguageModeType::Dictionary:
        mode = MakeMode<CDictionaryLanguageMode>();
        return TRUE;
    }
    mode = MakeMode<CBuiltInLanguageMode>();
    return FALSE;
}

BOOL CBuiltInLanguageMode::SetLanguage(const LanguageId& language)
{
    return language.IsEnglish();
}

BOOL CBuiltInLanguageMode::IsLanguageAvailable(const LanguageId& language)
{
    return language.IsEnglish();
}

BOOL CDictionaryLanguageMode::SetLanguage(const LanguageId& language)
{
    if (!m_dictionaryLoaded)
    {
        const CLanguageModeHost* host = GetLanguageModeHost();
        if (host == nullptr || LoadDictionary(AfxGetResourceHandle(), host->GetDictionaryResourceId()) == 0)
            return FALSE;
        m_dictionaryLoaded = TRUE;
    }
    return SelectTranslationLanguage(language) != 0;
}

BOOL CDictionaryLanguageMode::IsLanguageAvailable(const LanguageId& language)
{
    return IsLanguageInDictionary(language) != 0;
}

namespace {

// The long form of the host executable's path, or "" when it cannot be had.
std::wstring HostExeLongPath()
{
    const std::wstring path = ReadModuleFileName(nullptr, MAX_PATH);
    if (path.empty())
        return path;
    std::vector<wchar_t> buffer(MAX_PATH);
    // On success the call returns the length without the terminating null, but for a short buffer
    // the size needed including it. A 300-character path returns 301 against 260 slots; after the
    // resize the second call returns 300, which passes the check below.
    DWORD length = ::GetLongPathNameW(path.c_str(), buffer.data(), static_cast<DWORD>(buffer.size()));
    if (length >= buffer.size())
    {
        buffer.resize(length);
        length = ::GetLongPathNameW(path.c_str(), buffer.data(), static_cast<DWORD>(buffer.size()));
    }
    if (length == 0 || length >= buffer.size())
        return {};
    return std::wstring(buffer.data(), length);
}

} // namespace

CNlsLanguageMode::~CNlsLanguageMode()
{
    // Texts of the module still load from it after the mode has gone.
    if (m_loadedLibrary && m_loadedLibrary.get() == AfxGetResourceHandle())
        static_cast<void>(m_loadedLibrary.release());
}

BOOL CNlsLanguageMode::SetLanguage(const LanguageId& language)
{
    const CLanguageModeHost* host = GetLanguageModeHost();
    const CWinApp* app = host != nullptr ? &host->GetHostApp() : nullptr;
    // The test is by code, so ENU does not match here and goes on to look for a library of its
    // own.
    if (AsciiCompareNoCase(language.GetCode(), "ENG") == 0)
    {
        if (app == nullptr)
            return FALSE;
        AfxSetResourceHandle(app->m_hInstance);
        return TRUE;
    }
    UniqueLibrary library = LoadNlsModule(language);
    if (!library)
        return FALSE;
    // The new library is current before the old one goes.
    AfxSetResourceHandle(library.get());
    m_loadedLibrary = std::move(library);
    return TRUE;
}

BOOL CNlsLanguageMode::IsLanguageAvailable(const LanguageId& language)
{
    if (language == DefaultLanguage)
        return TRUE;
    // The library loaded for this test is freed at the end of the statement, so the resource
    // handle and m_loadedLibrary stay as they were.
    return LoadNlsModule(language) ? TRUE : FALSE;
}

UniqueLibrary CNlsLanguageMode::LoadNlsModule(const LanguageId& language) const
{
    const CLanguageModeHost* host = GetLanguageModeHost();
    const CWinApp* app = host != nullptr ? &host->GetHostApp() : nullptr;
    if (app == nullptr || !language.IsValid())
        return nullptr;
    const std::wstring exeName = app->m_pszExeName != nullptr ? app->m_pszExeName : L"";
    const std::wstring fileName =
        NlsModuleFileName(HostExeLongPath(), exeName, GetFileNamePrefix(), language.GetCode());

    std::wstring path = ReadModuleFileName(app->m_hInstance, 1040);
    const std::size_t separator = path.rfind(L'\\');
    // The folder comes from the module and the name from the host executable: module
    // C:\App\Text.dll in host Viewer.exe gives C:\App\Viewer-DEU.NLS for DEU with an empty prefix.
    path = separator == std::wstring::npos ? fileName : path.substr(0, separator + 1) + fileName;

    // The same version serves as lower and upper bound, which leaves exactly one acceptable
    // version.
    const ModuleVersion version = GetModuleVersion(app->m_hInstance);
    return LoadLibraryIfVersionInRange(path.c_str(), &version, &version, nullptr, LOAD_LIBRARY_AS_DATAFILE);
}
