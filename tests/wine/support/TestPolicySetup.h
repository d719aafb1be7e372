#pragma once

// Set-up of the test policy provider for a test: its class registration, the module's setting that
// names it, and the answers it gives.

#include "policy_provider/TestPolicyProvider.h"
#include "support/LaunchRecords.h"
#include "support/TestRegistry.h"

#include <gtest/gtest.h>

#include <string>

namespace testpolicy {
/// Where the module looks for the name of the host's provider class (HKEY_LOCAL_MACHINE).
inline constexpr const wchar_t* kProviderSettingKeyPath = L"SOFTWARE\\Quorl\\Shared";
inline constexpr const wchar_t* kProviderSettingValueName = L"AdvertisingPolicy";

inline std::wstring ClassKey(const wchar_t* classIdText)
{
    return std::wstring(L"CLSID\\") + classIdText;
}

// Wine's COM reads classes from the machine's part of HKEY_CLASSES_ROOT only, not the user's.
inline void RegisterClass(const wchar_t* classIdText, const std::wstring& dllPath)
{
    const std::wstring server = ClassKey(classIdText) + L"\\InprocServer32";
    ASSERT_TRUE(testreg::SetString(HKEY_CLASSES_ROOT, server.c_str(), nullptr, dllPath));
    ASSERT_TRUE(testreg::SetString(HKEY_CLASSES_ROOT, server.c_str(), L"ThreadingModel", L"Both"));
}

inline void RegisterTestProvider()
{
    RegisterClass(kTestPolicyClassIdText, launch::BesideTests(kTestPolicyFileName));
}

/// Stores text as the module's provider setting.
inline void NameProvider(const std::wstring& text, DWORD type = REG_SZ)
{
    ASSERT_TRUE(testreg::SetString(HKEY_LOCAL_MACHINE, kProviderSettingKeyPath, kProviderSettingValueName, text, type));
}

/// Registers the test provider and names it as the host's provider.
inline void UseTestProvider()
{
    RegisterTestProvider();
    NameProvider(kTestPolicyClassIdText);
}

inline void Answer(const std::wstring& name, DWORD value)
{
    ASSERT_TRUE(testreg::SetDword(HKEY_CURRENT_USER, kTestPolicyKeyPath, name.c_str(), value));
}

inline void Answer(const std::wstring& name, const std::wstring& text)
{
    ASSERT_TRUE(testreg::SetString(HKEY_CURRENT_USER, kTestPolicyKeyPath, name.c_str(), text));
}

/// Removes the provider setting, the provider's class and its answers.
inline void RemoveTestProvider()
{
    testreg::DeleteValue(HKEY_LOCAL_MACHINE, kProviderSettingKeyPath, kProviderSettingValueName);
    testreg::DeleteTree(HKEY_CLASSES_ROOT, ClassKey(kTestPolicyClassIdText).c_str());
    testreg::DeleteTree(HKEY_CURRENT_USER, kTestPolicyKeyPath);
}
} // namespace testpolicy
