/*
 * Creates the language mode object that belongs to a mode type.
 */
#include "language/LanguageMode.h"

#include "language/BuiltInLanguageMode.h"
#include "language/DictionaryLanguageMode.h"
#include "language/NlsLanguageMode.h"

#include <new>

namespace {

template <class Mode>
std::unique_ptr<CLanguageMode> MakeMode() noexcept
{
    // The caller is noexcept, so an exception for lack of memory must end here; it becomes a null
    // mode.
    try {
        return std::make_unique<Mode>();
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

} // namespace

BOOL CreateLanguageMode(LanguageModeType type, std::unique_ptr<CLanguageMode>& mode) noexcept
{
    switch (type) {
    case LanguageModeType::BuiltIn:
        mode = MakeMode<CBuiltInLanguageMode>();
        return TRUE;
    case LanguageModeType::Satellite:
        mode = MakeMode<CNlsLanguageMode>();
        return TRUE;
    case LanguageModeType::Dictionary:
        mode = MakeMode<CDictionaryLanguageMode>();
        return TRUE;
    }
    // Reached only by a value outside the enumeration, for instance 3 cast to the type.
    mode = MakeMode<CBuiltInLanguageMode>();
    return FALSE;
}
