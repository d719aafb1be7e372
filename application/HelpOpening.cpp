#include "application/HelpOpening.h"

namespace {

wchar_t FoldAscii(wchar_t c) noexcept
{
    return (c >= L'A' && c <= L'Z') ? static_cast<wchar_t>(c - L'A' + L'a') : c;
}

bool EqualsNoCase(std::wstring_view a, std::wstring_view b) noexcept
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (FoldAscii(a[i]) != FoldAscii(b[i]))
            return false;
    return true;
}

} // namespace

bool IsWinHelpPath(std::wstring_view path) noexcept
{
    return path.size() >= 4 && EqualsNoCase(path.substr(path.size() - 4), L".hlp");
}

bool NeedsEnglishHelpNotice(std::wstring_view path, std::wstring_view code) noexcept
{
    if (path.size() < 7)
        return false;
    // The language part of a name such as ..._ENG.chm.
    const std::wstring_view language = path.substr(path.size() - 7, 3);
    return EqualsNoCase(language, L"eng") && !EqualsNoCase(language, code);
}
