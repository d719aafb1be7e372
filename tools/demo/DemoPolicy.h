#pragma once

// The demo's advertising policy provider: a DLL (DemoPolicy.dll beside the demo host) registered
// as an in-process class, as a product would ship it. It answers from values the demo host writes
// under HKEY_CURRENT_USER kDemoPolicyAnswersKey before it starts the module, read at each call.

#include <windows.h>

// {6A0E3C51-2B7D-4E1A-9C55-3F7B1D0A8E42}
inline constexpr CLSID kDemoPolicyClassId = {
    0x6a0e3c51, 0x2b7d, 0x4e1a, {0x9c, 0x55, 0x3f, 0x7b, 0x1d, 0x0a, 0x8e, 0x42}};
inline constexpr const wchar_t* kDemoPolicyAnswersKey = L"Software\\BrenthaxDemo\\Policy";
inline constexpr const wchar_t* kDemoPolicyFileName = L"DemoPolicy.dll";
