#include "application/HelpFileSearchWin.h"

#include "application/HelpFileSearch.h"
#include "framework/Handles.h"

namespace {

bool PathExists(const std::wstring& path)
{
    return ::GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

bool IsFile(const std::wstring& path)
{
    const DWORD attributes = ::GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

std::optional<std::wstring> FirstMatch(const std::wstring& pattern)
{
    WIN32_FIND_DATAW data{};
    const HANDLE first = ::FindFirstFileW(pattern.c_str(), &data);
    if (first == INVALID_HANDLE_VALUE)
        return std::nullopt;
    const UniqueFind find(first);
    do
    {
        // A directory named like a help file is none.
        if ((data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0)
            return std::wstring(data.cFileName);
    } while (::FindNextFileW(find.get(), &data));
    return std::nullopt;
}

bool MayHaveNamesStartingWith(const std::wstring& prefix)
{
    // A listing of prefix* also matches short names, so a candidate that a short name would find is
    // never missed; only a prefix that matches nothing at all is a certain no.
    WIN32_FIND_DATAW data{};
    const HANDLE first = ::FindFirstFileW((prefix + L'*').c_str(), &data);
    if (first == INVALID_HANDLE_VALUE)
    {
        const DWORD error = ::GetLastError();
        return error != ERROR_FILE_NOT_FOUND && error != ERROR_PATH_NOT_FOUND;
    }
    const UniqueFind find(first);
    return true;
}

} // namespace

BOOL FindHelpFile(std::wstring& path, const std::wstring& directory, const std::wstring& winHelpBase,
                  const std::wstring& htmlHelpBase, const LanguageId& language, const std::wstring& plainName)
{
    const HelpFileSystem files{PathExists, IsFile, FirstMatch, MayHaveNamesStartingWith};
    return FindHelpFile(path, directory, winHelpBase, htmlHelpBase, language, plainName, files) ? TRUE : FALSE;
}
