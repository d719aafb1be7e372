// Demo host: creates the advertising center through COM after regsvr32 and shows what the
// module makes of the system's language.

#include "language/LanguageWin.h"

#include "brenthax.h"

#include <windows.h>
#include <objbase.h>

#include <cstdio>

int main()
{
    if (FAILED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)))
        return 1;
    IBrenthax* center = nullptr;
    const HRESULT hr = CoCreateInstance(CLSID_Brenthax, nullptr, CLSCTX_INPROC_SERVER, IID_IBrenthax,
                                        reinterpret_cast<void**>(&center));
    std::printf("Advertising center created through COM: 0x%08lX\n", static_cast<unsigned long>(hr));
    if (center != nullptr)
        center->Release();

    struct Row {
        const char* label;
        LanguageId language;
    };
    const Row rows[] = {{"system default", GetSystemDefaultLanguage()}, {"user default", GetUserDefaultLanguage()}};
    for (const Row& row : rows) {
        const LanguageId& language = row.language;
        std::printf("%-15s LANGID 0x%04X  code %-3s  name %-24s  web zone %d  fallback %s  ANSI code page %u\n",
                    row.label, language.GetLangId(), language.GetCode(),
                    language.GetEnglishName() != nullptr ? language.GetEnglishName() : "-", language.GetWebZone(),
                    language.GetFallback().GetCode(), GetAnsiCodePage(language));
    }
    CoUninitialize();
    return SUCCEEDED(hr) ? 0 : 2;
}
