#include "language/WishedLanguagesWin.h"

#include "framework/RegKey.h"
#include "language/LanguageIdWin.h"

#include <windows.h>

#include <vector>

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
    framework::CRegKey key;
    if (::RegOpenKeyExW(HKEY_CURRENT_USER, keyPath.c_str(), 0, KEY_READ, key.put()) != ERROR_SUCCESS)
        return;
    DWORD type = 0;
    DWORD size = 0;
    if (::RegQueryValueExW(key.get(), L"Language", nullptr, &type, nullptr, &size) != ERROR_SUCCESS ||
        type != REG_SZ)
        return;
    // The size comes from the registry: bound it before a buffer is made for it.
    if (size > kMaxLanguageValueLength * sizeof(wchar_t))
        return;
    // Room for the reported bytes (an odd count too) and a terminator.
    std::vector<wchar_t> text((size + 1) / sizeof(wchar_t) + 1, L'\0');
    DWORD read = size;
    // A value that changed type or grew since the first query is not read.
    if (::RegQueryValueExW(key.get(), L"Language", nullptr, &type, reinterpret_cast<BYTE*>(text.data()), &read) !=
            ERROR_SUCCESS ||
        type != REG_SZ)
        return;
    std::wstring_view value(text.data(), read / sizeof(wchar_t));
    value = value.substr(0, value.find(L'\0'));

    for (const std::wstring_view piece : SplitLanguageValue(value)) {
        const std::wstring code(piece);
        const std::optional<std::string> narrow = WideToOem(code.c_str());
        AddWishedLanguage(list, narrow ? LanguageFromCode(narrow->c_str()) : LanguageId());
    }
}
