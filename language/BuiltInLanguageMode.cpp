#include "language/BuiltInLanguageMode.h"

BOOL CBuiltInLanguageMode::SetLanguage(const LanguageId& language)
{
    return language.IsEnglish();
}

BOOL CBuiltInLanguageMode::IsLanguageAvailable(const LanguageId& language)
{
    return language.IsEnglish();
}
