/*
 * Writes the registry entries through which COM finds the policy DLL and the module finds its
 * provider, and deletes them when the registration object goes. The constructor writes the class
 * and the answers first and the machine-wide value that names the class last. The destructor works
 * in the opposite direction, so the setting is withdrawn before what it refers to.
 */
#include "DemoPolicySetup.h"

#include "DemoPolicy.h"
#include "framework/Handles.h"

#include <objbase.h>

#include <iterator>

namespace {

constexpr const wchar_t* kPolicyKey = L"SOFTWARE\\Quorl\\Shared";
constexpr const wchar_t* kPolicyValue = L"AdvertisingPolicy";

// A null name sets the key's default value. The byte count includes the terminating null, as
// REG_SZ data should: "Both" is stored as (4 + 1) * 2 = 10 bytes.
bool SetText(HKEY root, const std::wstring& path, const wchar_t* name, const std::wstring& text)
{
    framework::CRegKey key;
    return ::RegCreateKeyExW(root, path.c_str(), 0, nullptr, 0, KEY_SET_VALUE, nullptr, key.put(), nullptr) ==
               ERROR_SUCCESS &&
           ::RegSetValueExW(key.get(), name, 0, REG_SZ, reinterpret_cast<const BYTE*>(text.c_str()),
                            static_cast<DWORD>((text.size() + 1) * sizeof(wchar_t))) == ERROR_SUCCESS;
}

bool SetNumber(HKEY root, const std::wstring& path, const wchar_t* name, DWORD value)
{
    framework::CRegKey key;
    return ::RegCreateKeyExW(root, path.c_str(), 0, nullptr, 0, KEY_SET_VALUE, nullptr, key.put(), nullptr) ==
               ERROR_SUCCESS &&
           ::RegSetValueExW(key.get(), name, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value), sizeof(value)) ==
               ERROR_SUCCESS;
}

std::wstring ClassIdText()
{
    wchar_t text[64] = {};
    ::StringFromGUID2(kDemoPolicyClassId, text, static_cast<int>(std::size(text)));
    return text;
}

std::wstring BesideDemo(const wchar_t* fileName)
{
    wchar_t path[MAX_PATH * 2] = {};
    const DWORD length = ::GetModuleFileNameW(nullptr, path, static_cast<DWORD>(std::size(path)));
    const std::wstring self(path, length);
    // For C:\demo\demo_host.exe the last backslash is at 7, so the first 8 characters, C:\demo\,
    // are kept. Without a backslash, npos + 1 wraps to 0 and the bare file name remains.
    return self.substr(0, self.find_last_of(L'\\') + 1) + fileName;
}

} // namespace

DemoPolicyRegistration::DemoPolicyRegistration(const DemoPolicyAnswers& answers)
{
    // The module asks the provider from its own threads too: a registered DLL, not a class object
    // of the host's apartment, which only the registering thread would find.
    const std::wstring server = L"CLSID\\" + ClassIdText() + L"\\InprocServer32";
    m_registered = SetText(HKEY_CLASSES_ROOT, server, nullptr, BesideDemo(kDemoPolicyFileName)) &&
                   SetText(HKEY_CLASSES_ROOT, server, L"ThreadingModel", L"Both") &&
                   SetText(HKEY_CURRENT_USER, kDemoPolicyAnswersKey, L"ProductName", answers.productName);
    // SetNumber stands before the && so that each number is written even after an earlier failure.
    for (const auto& [name, value] : answers.numbers)
        m_registered = SetNumber(HKEY_CURRENT_USER, kDemoPolicyAnswersKey, name.c_str(), value) && m_registered;
    // Written only if all the rest succeeded, so the module is never pointed at a half-registered
    // provider.
    m_registered = m_registered && SetText(HKEY_LOCAL_MACHINE, kPolicyKey, kPolicyValue, ClassIdText());
}

DemoPolicyRegistration::~DemoPolicyRegistration()
{
    // Only the one value is deleted, because the key also belongs to other settings. This runs
    // whatever m_registered says, so a partial set-up is cleared too.
    framework::CRegKey key;
    if (::RegOpenKeyExW(HKEY_LOCAL_MACHINE, kPolicyKey, 0, KEY_SET_VALUE, key.put()) == ERROR_SUCCESS)
        ::RegDeleteValueW(key.get(), kPolicyValue);
    ::RegDeleteTreeW(HKEY_CLASSES_ROOT, (L"CLSID\\" + ClassIdText()).c_str());
    ::RegDeleteKeyW(HKEY_CLASSES_ROOT, (L"CLSID\\" + ClassIdText()).c_str());
    ::RegDeleteTreeW(HKEY_CURRENT_USER, kDemoPolicyAnswersKey);
}
