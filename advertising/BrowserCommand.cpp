#include "advertising/BrowserCommand.h"

#include "advertising/LinkText.h"

#include <algorithm>

namespace
{
std::wstring_view CutAtPlaceholder(std::wstring_view openCommand)
{
    const std::size_t quoted = openCommand.find(L"\"%1\"");
    if (quoted != std::wstring_view::npos)
        return openCommand.substr(0, quoted);
    const std::size_t bare = openCommand.find(L"%1");
    if (bare != std::wstring_view::npos)
        return openCommand.substr(0, bare);
    return openCommand;
}
} // namespace

std::wstring_view BrowserCommandProgramPart(std::wstring_view openCommand)
{
    std::wstring_view kept = CutAtPlaceholder(openCommand);
    // A placeholder inside a longer quoted text ("-url=%1") would leave that quote open, and the
    // URL would run on inside it: drop the unfinished quoted text as well.
    if (std::count(kept.begin(), kept.end(), L'"') % 2 != 0)
        kept = kept.substr(0, kept.rfind(L'"'));
    return kept;
}

std::wstring BuildBrowserCommandLine(std::wstring_view openCommand, std::wstring_view url)
{
    std::wstring line(BrowserCommandProgramPart(openCommand));
    line += L" \"";
    line += CommandLineSafeUri(url);
    line += L'"';
    return line;
}
