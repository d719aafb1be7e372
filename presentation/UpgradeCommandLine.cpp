#include "presentation/UpgradeCommandLine.h"

std::wstring UpgradeProgramPath(const std::wstring& modulePath)
{
    const std::size_t slash = modulePath.find_last_of(L"\\/");
    const std::wstring directory = slash == std::wstring::npos ? std::wstring() : modulePath.substr(0, slash + 1);
    return directory + kUpgradeProgramName;
}

std::wstring UpgradeCommandLine(const std::wstring& programPath, const std::wstring& offerCode)
{
    return L"\"" + programPath + L"\" SendData " + offerCode;
}
