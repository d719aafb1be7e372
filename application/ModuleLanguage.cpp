#include "application/ModuleLanguage.h"

#include "application/QuorlWinApp.h"
#include "language/AsciiCase.h"
#include "language/LanguageIdWin.h"
#include "module/InitOrder.h"

namespace {

CLockedValue<std::uint32_t> g_moduleLanguageLock BRENTHAX_INIT_ORDER(kInitModuleLanguageLock){0};

} // namespace

CLockedValue<std::uint32_t>& GetModuleLanguageLock() noexcept
{
    return g_moduleLanguageLock;
}

BOOL SetModuleLanguage(const LanguageId& language)
{
    if (!language.IsValid())
        return FALSE;
    CQuorlWinApp* app = GetQuorlWinApp();
    if (app == nullptr)
        return FALSE;

    // Set-up, attempt and environment variable form one step: two threads never choose at once.
    CLockedValueGuard guard(&g_moduleLanguageLock);
    if (g_moduleLanguageLock.Get() == 0)
    {
        const BOOL setUp = app->InitLanguage(LanguageModeType::Dictionary, kModuleDictionaryResourceId);
        g_moduleLanguageLock.Set(setUp ? 1 : 0);
    }
    const BOOL result = app->TrySetLanguage(language);
    ::SetEnvironmentVariableW(kLanguageCodeVariable, WidenAscii(language.GetCode()).c_str());
    return result;
}

const char* GetModuleLanguageCode() noexcept
{
    const CQuorlWinApp* app = GetQuorlWinApp();
    const LanguageId language = app != nullptr ? app->GetCurrentLanguage() : LanguageId();
    return language.IsValid() ? language.GetCode() : DefaultLanguage.GetCode();
}

LanguageId LanguageFromWideCode(const wchar_t* code)
{
    const std::optional<std::string> narrow = WideToCodePage(CP_ACP, code != nullptr ? code : L"");
    return narrow ? LanguageFromCode(narrow->c_str()) : LanguageId();
}
