#include "presentation/UpgradeCommandLine.h"

std::wstring UpgradeProgramPath(const std::wstring& modulePath)
{
    // Without a directory the program would be looked for in the current one: none at all then.
    const std::size_t slash = modulePath.find_last_of(L"\\/");
    if (slash == std::wstring::npos)
        return {};
    return modulePath.substr(0, slash + 1) + kUpgradeProgramName;
}

std::wstring UpgradeCommandLine(const std::wstring& programPath, const std::wstring& offerCode)
{
    return L"\"" + programPath + L"\" SendData " + offerCode;
}
