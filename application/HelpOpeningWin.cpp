#include "application/HelpOpeningWin.h"

#include "application/HelpOpening.h"
#include "application/OpenErrorText.h"
#include "application/TranslatedStringWin.h"
#include "framework/FirstUseLibraries.h"
#include "resources/resource.h"

#include <shellapi.h>

namespace {

HelpOpenerDialogs g_dialogs;

std::optional<std::wstring> ShellText(std::uint32_t code)
{
    const std::uint32_t id = LinkOpenErrorTextId(code);
    if (id == 0)
        return std::nullopt;
    return MakeTranslatedString(id).GetStdString();
}

std::wstring UnknownText(std::uint32_t code)
{
    return FormatUnknownLinkError(MakeTranslatedString(IDS_LINK_ERROR_UNKNOWN).GetStdString(), code);
}

std::optional<std::wstring> SystemText(std::uint32_t code)
{
    wchar_t buffer[256] = {};
    // The inserts of a message such as "%1 is not a valid application" are never read.
    const DWORD length = ::FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, code,
                                          MAKELANGID(LANG_NEUTRAL, SUBLANG_NEUTRAL), buffer, 255, nullptr);
    if (length == 0)
        return std::nullopt;
    return std::wstring(buffer, length);
}

} // namespace

void SetHelpOpenerDialogs(const HelpOpenerDialogs& dialogs) noexcept
{
    g_dialogs = dialogs;
}

const HelpOpenerDialogs& GetHelpOpenerDialogs() noexcept
{
    return g_dialogs;
}

CString MakeHelpOpenErrorText(UINT code)
{
    const OpenErrorTexts texts{ShellText, SystemText, UnknownText};
    CString message;
    FormatTranslatedString1(message, IDS_HELP_OPEN_FAILED, DescribeOpenError(code, texts).c_str());
    return message;
}

void OpenHelpFile(CWinApp* app, const CString& path, DWORD_PTR data, UINT command, const CString& code)
{
    const std::wstring& file = path.GetStdString();
    if (IsWinHelpPath(file))
    {
        if (app != nullptr && AfxGetMainWnd() != nullptr)
            app->WinHelpPath(file.c_str(), data, command);
        return;
    }
    if (file.empty())
    {
        // The shell would answer an empty path with "invalid program"; the truth is that there is no file.
        AfxMessageBox(MakeHelpOpenErrorText(SE_ERR_FNF), MB_OK, 0);
        return;
    }

    if (NeedsEnglishHelpNotice(file, code.GetStdString()) && g_dialogs.neverShowAgainBox != nullptr)
    {
        CString text;
        FormatTranslated(text, IDS_ENGLISH_HELP_NOTICE, kEnglishHelpNoticeTopic);
        g_dialogs.neverShowAgainBox(kEnglishHelpNoticeValue, HKEY_CURRENT_USER, kEnglishHelpNoticeKey, 3, text,
                                    MB_OK | MB_ICONINFORMATION, 0);
    }

    const auto result =
        reinterpret_cast<INT_PTR>(framework::ShellExecuteW(nullptr, nullptr, file.c_str(), nullptr, nullptr, SW_SHOW));
    if (result > 32)
        return;
    if (result == SE_ERR_NOASSOC && g_dialogs.noHelpViewer != nullptr)
    {
        g_dialogs.noHelpViewer();
        return;
    }
    AfxMessageBox(MakeHelpOpenErrorText(static_cast<UINT>(result)), MB_OK, 0);
}
