/*
 * Switches the framework's resource handle between the application's own module and a library per
 * language. Setting a language and testing for one both go through LoadNlsModule, which names the
 * file after the host executable, looks beside the module and demands an equal product version.
 * m_loadedLibrary owns the library last made current, so the resource handle has to move on before
 * that member is replaced.
 */
#include "language/NlsLanguageMode.h"

#include "framework/ModuleFileName.h"
#include "framework/ModuleState.h"
#include "language/AsciiCase.h"
#include "language/NlsModuleName.h"
#include "module/QuorlWinApp.h"

#include <vector>

namespace {

// The long form of the host executable's path, or "" when it cannot be had.
std::wstring HostExeLongPath()
{
    const std::wstring path = ReadModuleFileName(nullptr, MAX_PATH);
    if (path.empty())
        return path;
    std::vector<wchar_t> buffer(MAX_PATH);
    DWORD length = ::GetLongPathNameW(path.c_str(), buffer.data(), static_cast<DWORD>(buffer.size()));
    // A buffer that is too small makes the call return the needed size with the terminator, while
    // success returns the length without it; so a length at or above the size means one more try.
    if (length >= buffer.size()) {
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
    const CQuorlWinApp* app = GetQuorlWinApp();
    // This branch leaves m_loadedLibrary alone: a library loaded earlier stays held until another
    // one replaces it or the object goes.
    if (AsciiCompareNoCase(language.GetCode(), "ENG") == 0) {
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
    // The library is loaded just for the test and freed with the temporary; the current resource
    // module does not change.
    return LoadNlsModule(language) ? TRUE : FALSE;
}

UniqueLibrary CNlsLanguageMode::LoadNlsModule(const LanguageId& language) const
{
    const CQuorlWinApp* app = GetQuorlWinApp();
    if (app == nullptr || !language.IsValid())
        return nullptr;
    const std::wstring exeName = app->m_pszExeName != nullptr ? app->m_pszExeName : L"";
    const std::wstring fileName = NlsModuleFileName(HostExeLongPath(), exeName, GetFileNamePrefix(), language.GetCode());

    std::wstring path = ReadModuleFileName(app->m_hInstance, 1040);
    const std::size_t separator = path.rfind(L'\\');
    path = separator == std::wstring::npos ? fileName : path.substr(0, separator + 1) + fileName;

    const ModuleVersion version = GetModuleVersion(app->m_hInstance);
    return LoadLibraryIfVersionInRange(path.c_str(), &version, &version, nullptr, LOAD_LIBRARY_AS_DATAFILE);
}
