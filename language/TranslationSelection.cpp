/*
 * Turns a merged dictionary into a lookup table for one language and publishes it through a slot.
 * BuildTranslationTable fills a table its caller owns; SelectTranslationLanguage runs it on a
 * fresh table and hands that over only when a text was found. English skips the dictionary.
 */
#include "language/TranslationSelection.h"

#include <memory>
#include <utility>

namespace
{
constexpr std::uint32_t kSourceCodePage = 1252;
} // namespace

bool BuildTranslationTable(const MergedDictionary& dictionary, const LanguageId& language, TranslationTable& table,
                           const TextConversion& conversion)
{
    table.Clear();
    const std::uint32_t codePage = conversion.codePageOf != nullptr ? conversion.codePageOf(language) : 0;
    // SetLanguage refuses a table that holds entries, so Clear has to come first.
    table.SetLanguage(language, codePage);
    // Texts filed under no language belong to none that could be selected.
    if (!language.IsValid())
        return false;
    bool found = false;
    for (const auto& [source, texts] : dictionary.GetEntries().GetEntries())
    {
        const std::string* text = texts.Find(language);
        if (text == nullptr)
            continue;
        // Set before AddTranslation, which drops a text equal to its source: such a text still
        // proves that the dictionary has the language.
        found = true;
        table.AddTranslation(ToWideString({source, kSourceCodePage}, conversion.convert),
                             ToWideString({*text, codePage}, conversion.convert));
    }
    return found;
}

int SelectTranslationLanguage(TranslationTableSlot& slot, const MergedDictionary& dictionary, LanguageId language,
                              const TextConversion& conversion)
{
    const std::shared_ptr<const TranslationTable> current = slot.Get();
    if (language.IsEnglish())
    {
        // English needs no translations; the recorded language stays that of the last build.
        auto english = std::make_shared<TranslationTable>(current->GetSystemCodePage());
        LanguageId recorded;
        current->GetLanguage(recorded);
        // After a German build, choosing English gives an empty table that still reports German
        // and its code page.
        english->SetLanguage(recorded, current->GetLanguageCodePage());
        slot.Replace(std::move(english));
        return 1;
    }
    auto built = std::make_shared<TranslationTable>(current->GetSystemCodePage());
    if (!BuildTranslationTable(dictionary, language, *built, conversion))
        return 0;
    slot.Replace(std::move(built));
    return 1;
}
