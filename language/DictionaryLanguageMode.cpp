/*
 * Loads the dictionary resource on the first selection of a language and hands the choice on to
 * the translation table.
 */
#include "language/DictionaryLanguageMode.h"

#include "framework/ModuleState.h"
#include "language/DictionaryWin.h"
#include "language/MergedDictionary.h"
#include "language/TranslationWin.h"
#include "module/QuorlWinApp.h"

BOOL CDictionaryLanguageMode::SetLanguage(const LanguageId& language)
{
    // The flag belongs to this object and is set only after a successful load, so later selections
    // skip the load.
    if (!m_dictionaryLoaded) {
        const CQuorlWinApp* app = GetQuorlWinApp();
        if (app == nullptr || LoadDictionary(AfxGetResourceHandle(), app->GetDictionaryResourceId()) == 0)
            return FALSE;
        m_dictionaryLoaded = TRUE;
    }
    return SelectTranslationLanguage(language) != 0;
}

BOOL CDictionaryLanguageMode::IsLanguageAvailable(const LanguageId& language)
{
    return IsLanguageInDictionary(language) != 0;
}
