#pragma once

// What the tests and the test policy provider agree on.
//
// The provider answers from values under HKEY_CURRENT_USER kTestPolicyKeyPath, read at each call:
//   "Identifier<n>"  REG_SZ: that identifier; REG_DWORD: S_OK with a null string; missing: S_FALSE.
//   "ProductName"    REG_SZ: that name; REG_DWORD: S_OK with a null string; missing: E_FAIL.
//   "ExitOfferAllowed", "PartnerId", "ProductFamily", "PrefersTrayOffer", "OffersAllowed"
//                    REG_DWORD: that answer; missing: E_FAIL.
//   "Value<id>"      REG_DWORD: the value for id; missing: the caller's default.
// "PartnerIdReserved" and "LastValueDefault" record what the last calls were given.

#include <windows.h>

inline constexpr const wchar_t* kTestPolicyKeyPath = L"Software\\BrenthaxTests\\Policy";
inline constexpr const wchar_t* kTestPolicyClassIdText = L"{D04FDFAE-3712-4D65-A607-64F60C9F900C}";
inline constexpr CLSID kTestPolicyClassId = {
    0xd04fdfae, 0x3712, 0x4d65, {0xa6, 0x07, 0x64, 0xf6, 0x0c, 0x9f, 0x90, 0x0c}};
inline constexpr const wchar_t* kTestPolicyFileName = L"TestPolicyProvider.dll";

/// Exports of the test provider that let a test see its objects come and go.
using TestPolicyCountFunction = LONG(WINAPI*)();
inline constexpr const char* kTestPolicyLiveObjectsExport = "TestPolicyLiveObjects";
inline constexpr const char* kTestPolicyCreatedObjectsExport = "TestPolicyCreatedObjects";
