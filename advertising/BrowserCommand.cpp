#include "advertising/BrowserCommand.h"

#include "advertising/LinkText.h"

std::wstring_view BrowserCommandProgramPart(std::wstring_view openCommand)
{
    const std::size_t quoted = openCommand.find(L"\"%1\"");
    if (quoted != std::wstring_view::npos)
        return openCommand.substr(0, quoted);
    const std::size_t bare = openCommand.find(L"%1");
    if (bare != std::wstring_view::npos)
        return openCommand.substr(0, bare);
    return openCommand;
}

std::wstring BuildBrowserCommandLine(std::wstring_view openCommand, std::wstring_view url)
{
    std::wstring line(BrowserCommandProgramPart(openCommand));
    line += L" \"";
    line += CommandLineSafeUri(url);
    line += L'"';
    return line;
}
