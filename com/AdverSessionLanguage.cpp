#include "com/AdverSessionLanguage.h"

#include "application/ModuleLanguage.h"
#include "framework/ComBoundary.h"
#include "language/AsciiCase.h"

HRESULT SetAdverSessionLanguage(BSTR code, bool ignoreFailure) noexcept
{
    return ComBoundary([&]() -> HRESULT {
        const BOOL set = SetModuleLanguage(LanguageFromWideCode(code));
        return (set || ignoreFailure) ? S_OK : E_FAIL;
    });
}

HRESULT GetAdverSessionLanguage(BSTR* code) noexcept
{
    const HRESULT hr = ClearOut(code);
    if (FAILED(hr))
        return hr;
    return ComBoundary([&]() -> HRESULT {
        *code = ::SysAllocString(WidenAscii(GetModuleLanguageCode()).c_str());
        return *code != nullptr ? S_OK : E_OUTOFMEMORY;
    });
}
