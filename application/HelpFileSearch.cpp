#include "application/HelpFileSearch.h"

#include "language/AsciiCase.h"

bool FindHelpFile(std::wstring& path, std::wstring_view directory, std::wstring_view winHelpBase,
                  std::wstring_view htmlHelpBase, const LanguageId& language, std::wstring_view plainName,
                  const HelpFileSystem& files)
{
    if (!directory.empty() && directory.back() == L'\\')
        directory.remove_suffix(1);
    const std::wstring folder = std::wstring(directory) + L'\\';
    const std::wstring htmlBase = folder + std::wstring(htmlHelpBase);
    const std::wstring winBase = folder + std::wstring(winHelpBase);
    const std::wstring code = WidenAscii(language.GetCode());
    const LanguageId fallback = language.GetFallback();

    const auto take = [&](std::wstring candidate, bool fileOnly) {
        if (!(fileOnly ? files.isFile(candidate) : files.exists(candidate)))
            return false;
        path = std::move(candidate);
        return true;
    };
    if (take(htmlBase + code + L".chm", false))
        return true;
    if (fallback.IsValid() && take(htmlBase + WidenAscii(fallback.GetCode()) + L".chm", false))
        return true;
    if (take(htmlBase + code + L".hlp", false) || take(winBase + code + L".hlp", false) ||
        take(folder + std::wstring(plainName), true) || take(htmlBase + L"eng.chm", false) ||
        take(winBase + L"eng.hlp", false))
        return true;
    for (const std::wstring& pattern : {htmlBase + L"*.chm", winBase + L"*.hlp"})
    {
        if (const std::optional<std::wstring> name = files.firstMatch(pattern))
        {
            path = folder + *name;
            return true;
        }
    }
    return false;
}
