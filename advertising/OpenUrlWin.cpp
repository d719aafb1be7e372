#include "advertising/OpenUrlWin.h"

#include "advertising/OpenUrl.h"
#include "advertising/RegistryValues.h"
#include "advertising/WebLinkUrlWin.h"
#include "framework/ComBoundary.h"
#include "framework/FirstUseLibraries.h"
#include "framework/StartProcess.h"

#include <shellapi.h>

#include <string>
#include <string_view>
#include <utility>

namespace {
UINT ShellResult(HINSTANCE result) noexcept
{
    return static_cast<UINT>(reinterpret_cast<UINT_PTR>(result));
}

// Hands a URL to the shell's verb; one longer than a command line can carry starts nothing.
UINT ShellOpen(HWND window, const wchar_t* verb, const std::wstring& uri, const wchar_t* directory, int showCommand)
{
    if (!FitsCommandLine(uri.size()))
    {
        ::SetLastError(ERROR_FILENAME_EXCED_RANGE);
        return 0;
    }
    return ShellResult(framework::ShellExecuteW(window, verb, uri.c_str(), nullptr, directory, showCommand));
}

// Starts a command line with the show command, in the manner of WinExec: above 31 on success,
// else the error when it is a small one, or 0. The wide start keeps a program path that the
// ANSI code page could not write.
UINT StartCommandLine(std::wstring line, int showCommand) noexcept
{
    STARTUPINFOW startup = {};
    startup.dwFlags = STARTF_USESHOWWINDOW;
    startup.wShowWindow = static_cast<WORD>(showCommand);
    if (!StartDetachedProcess(nullptr, std::move(line), startup))
    {
        const DWORD error = ::GetLastError();
        return error != 0 && error <= 31 ? static_cast<UINT>(error) : 0;
    }
    return 33;
}

UINT OpenInBrowser(const wchar_t* url, int showCommand)
{
    wchar_t command[kBrowserCommandCapacity] = {};
    if (ReadRegistryDefaultValue(HKEY_CLASSES_ROOT, L".htm", command, kBrowserCommandCapacity) != ERROR_SUCCESS ||
        command[0] == L'\0')
    {
        return ShellOpen(nullptr, L"explore", CommandLineSafeUri(url), nullptr, showCommand);
    }
    const std::wstring commandKey = std::wstring(command) + L"\\shell\\open\\command";
    if (ReadRegistryDefaultValue(HKEY_CLASSES_ROOT, commandKey.c_str(), command, kBrowserCommandCapacity) !=
        ERROR_SUCCESS)
        return 0;
    // A command that is only its placeholder names no program: the URL would be run as one.
    if (BrowserCommandProgramPart(command).find_first_not_of(L" \t") == std::wstring_view::npos)
        return 0;
    return StartCommandLine(BuildBrowserCommandLine(command, url), showCommand);
}
} // namespace

UINT OpenURL(const wchar_t* url, int showCommand, BOOL mail) noexcept
{
    if (url == nullptr || url[0] == L'\0')
        return 0;
    if (mail)
        return OpenMailTo(url);
    if (!IsWebUrl(url))
        return 0;
    return NoThrow(0, [&] { return OpenInBrowser(url, showCommand); });
}

UINT OpenMailTo(const wchar_t* address) noexcept
{
    if (address == nullptr)
        return 0;
    return NoThrow(0, [&]() -> UINT {
        const auto uri = MailtoUri(address);
        if (!uri)
            return 0;
        // The shell puts the address into the mail program's command: nothing in it may end an argument.
        return ShellOpen(::GetDesktopWindow(), L"open", CommandLineSafeUri(*uri), L"", SW_SHOW);
    });
}

BOOL OpenWebLink(long topicId, const wchar_t* language) noexcept
{
    return NoThrow(FALSE, [&] {
        const CString url = GetWebLinkURLForTopic(topicId, language);
        return OpenURL(url, SW_SHOW, FALSE) > 32;
    });
}
