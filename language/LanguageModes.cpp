/*
 * Builds the file name of a satellite library from a prefix or the program's name, followed by the
 * language code.
 */
#include "language/LanguageModes.h"

#include "language/AsciiCase.h"

std::wstring NlsModuleFileName(std::wstring_view exePath, std::wstring_view exeName, std::wstring_view prefix,
                               std::string_view code)
{
    std::wstring name;
    if (!prefix.empty())
    {
        name.assign(prefix);
    }
    else
    {
        std::wstring_view base = exeName;
        if (!exePath.empty())
        {
            const std::size_t separator = exePath.rfind(L'\\');
            base = separator == std::wstring_view::npos ? exePath : exePath.substr(separator + 1);
            // The first dot ends the base name: C:\Apps\Tool.exe with DEU gives Tool-DEU.NLS, and
            // My.App.exe gives My-DEU.NLS.
            const std::size_t dot = base.find(L'.');
            base = dot == std::wstring_view::npos ? std::wstring_view() : base.substr(0, dot);
        }
        name.assign(base);
        name += L'-';
    }
    name += WidenAscii(code);
    name += L".NLS";
    return name;
}
