#pragma once

// What the tests and the test product-information component agree on.
//
// The component serves the module's fixed product-information class. The DWORD "FailAt" under
// HKEY_CURRENT_USER kTestProductInfoKeyPath, read at each call, names the step that fails:
//   1 creating the main object, 2 GetItem, 3 GetExtraObject, 4 the extra object's interface.

#include <windows.h>

inline constexpr const wchar_t* kTestProductInfoKeyPath = L"Software\\BrenthaxTests\\ProductInfo";
inline constexpr const wchar_t* kTestProductInfoFailValue = L"FailAt";
inline constexpr const wchar_t* kTestProductInfoFileName = L"TestProductInfo.dll";

enum TestProductInfoStep : DWORD {
    kProductInfoNoFailure = 0,
    kProductInfoFailCreate = 1,
    kProductInfoFailItem = 2,
    kProductInfoFailExtraObject = 3,
    kProductInfoFailExtraInterface = 4,
};

/// Exports that let a test see what the component handed out.
using TestProductInfoCountFunction = LONG(WINAPI*)();
/// References held on the component's objects now, over all of them.
inline constexpr const char* kTestProductInfoReferencesExport = "TestProductInfoReferences";
/// Main objects created since the component was loaded.
inline constexpr const char* kTestProductInfoCreatedExport = "TestProductInfoCreated";
