#include "language/WishedLanguagesWin.h"

#include "framework/RegistryValue.h"
#include "language/LanguageIdWin.h"

#include <windows.h>

#include <optional>

void GetWishedLanguages(const wchar_t* applicationRegistryName, WishedLanguageList& list)
{
    list.clear();
    if (applicationRegistryName != nullptr && *applicationRegistryName != L'\0')
        ReadLanguageValue(list, std::wstring(L"SOFTWARE\\Quorl\\") + applicationRegistryName + L"\\General");
    ReadLanguageValue(list, L"Software\\Quorl\\Shared");
    AddWishedLanguage(list, GetSystemDefaultLanguage());
    AddWishedLanguage(list, DefaultLanguage);
}

void ReadLanguageValue(WishedLanguageList& list, const std::wstring& keyPath)
{
    const std::optional<std::wstring> value =
        framework::ReadSzValue(HKEY_CURRENT_USER, keyPath.c_str(), L"Language", kMaxLanguageValueLength);
    if (!value)
        return;

    for (const std::wstring_view piece : SplitLanguageValue(*value))
    {
        const std::wstring code(piece);
        const std::optional<std::string> narrow = WideToOem(code.c_str());
        AddWishedLanguage(list, narrow ? LanguageFromCode(narrow->c_str()) : LanguageId());
    }
}
