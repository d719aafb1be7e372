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

    // Most folders hold no help file of the application: one look at each base spares asking for
    // every candidate of it.
    const auto mayHave = [&](const std::wstring& base) {
        return files.mayHaveNamesStartingWith == nullptr || files.mayHaveNamesStartingWith(base);
    };
    const bool htmlNames = mayHave(htmlBase);
    const bool winNames = winBase == htmlBase ? htmlNames : mayHave(winBase);

    const auto take = [&](std::wstring candidate, bool fileOnly) {
        if (!(fileOnly ? files.isFile(candidate) : files.exists(candidate)))
            return false;
        path = std::move(candidate);
        return true;
    };
    const auto takeHtml = [&](std::wstring candidate) { return htmlNames && take(std::move(candidate), false); };
    const auto takeWin = [&](std::wstring candidate) { return winNames && take(std::move(candidate), false); };
    if (takeHtml(htmlBase + code + L".chm"))
        return true;
    if (fallback.IsValid() && takeHtml(htmlBase + WidenAscii(fallback.GetCode()) + L".chm"))
        return true;
    if (takeHtml(htmlBase + code + L".hlp") || takeWin(winBase + code + L".hlp") ||
        take(folder + std::wstring(plainName), true) || takeHtml(htmlBase + L"eng.chm") ||
        takeWin(winBase + L"eng.hlp"))
        return true;
    const struct {
        bool mayHave;
        std::wstring pattern;
    } lastResorts[] = {{htmlNames, htmlBase + L"*.chm"}, {winNames, winBase + L"*.hlp"}};
    for (const auto& resort : lastResorts)
    {
        if (!resort.mayHave)
            continue;
        if (const std::optional<std::wstring> name = files.firstMatch(resort.pattern))
        {
            path = folder + *name;
            return true;
        }
    }
    return false;
}
