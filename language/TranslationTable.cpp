#include "language/TranslationTable.h"

#include <algorithm>
#include <climits>
#include <memory>
#include <utility>
#include <vector>

std::size_t WideTextHash::operator()(std::wstring_view text) const noexcept
{
    constexpr std::size_t kEnds = 8;
    // FNV-1a over the length, the first and the last characters.
    std::uint64_t hash = 14695981039346656037ull;
    const auto mix = [&hash](std::uint64_t value) {
        hash ^= value;
        hash *= 1099511628211ull;
    };
    mix(text.size());
    const std::size_t head = std::min(text.size(), kEnds);
    for (std::size_t i = 0; i < head; ++i)
        mix(static_cast<std::uint64_t>(text[i]));
    for (std::size_t i = std::max(head, text.size() - std::min(text.size(), kEnds)); i < text.size(); ++i)
        mix(static_cast<std::uint64_t>(text[i]));
    return static_cast<std::size_t>(hash ^ (hash >> 32));
}

bool TranslationTable::SetLanguage(const LanguageId& language, std::uint32_t codePage)
{
    if (!m_translations.empty())
        return false;
    m_language = language;
    m_languageCodePage = codePage;
    return true;
}

void TranslationTable::AddTranslation(const wchar_t* source, const wchar_t* translation)
{
    AddTranslation(std::wstring(source != nullptr ? source : L""),
                   std::wstring(translation != nullptr ? translation : L""));
}

void TranslationTable::AddTranslation(std::wstring source, std::wstring translation)
{
    // A text that a language keeps as it is needs no lookup hit: the caller keeps the English text.
    if (source == translation)
        return;
    m_translations.try_emplace(std::move(source), std::move(translation));
}

const std::wstring* TranslationTable::Find(std::wstring_view source) const
{
    const auto found = m_translations.find(source);
    return found != m_translations.end() ? &found->second : nullptr;
}

bool TranslateText(const TranslationTable& table, const wchar_t* source, std::wstring& out)
{
    if (source == nullptr)
        return false;
    const std::wstring_view text(source);
    const std::wstring* found = table.Find(text);
    if (found == nullptr && text.find(L'&') != std::wstring_view::npos)
    {
        // A text with access-key markers also finds the entry written without them.
        std::wstring bare(text);
        bare.erase(std::remove(bare.begin(), bare.end(), L'&'), bare.end());
        found = table.Find(bare);
    }
    if (found == nullptr)
        return false;
    out = *found;
    return true;
}

TranslationTableSlot::TranslationTableSlot(std::uint32_t systemCodePage)
    : m_table(std::make_shared<const TranslationTable>(systemCodePage))
{}

void TranslationTableSlot::Replace(std::shared_ptr<const TranslationTable> table)
{
    if (table != nullptr)
        m_table.store(std::move(table));
}

std::wstring ToWideString(CodePageText text, MultiByteToWideFunction convert)
{
    if (convert == nullptr || text.text.size() >= static_cast<std::size_t>(INT_MAX))
        return {};
    // The terminator goes along, so the count and the converted text include it.
    const int length = static_cast<int>(text.text.size()) + 1;
    const int wideLength = convert(text.codePage, text.text.c_str(), length, nullptr, 0);
    if (wideLength <= 0)
        return {};
    std::vector<wchar_t> wide(static_cast<std::size_t>(wideLength), L'\0');
    const int converted = convert(text.codePage, text.text.c_str(), length, wide.data(), wideLength);
    if (converted <= 0 || converted > wideLength)
        return {};
    std::wstring result(wide.data(), static_cast<std::size_t>(converted));
    result.resize(result.find(L'\0') != std::wstring::npos ? result.find(L'\0') : result.size());
    return result;
}

namespace {
constexpr std::uint32_t kSourceCodePage = 1252;
} // namespace

bool BuildTranslationTable(const MergedDictionary& dictionary, const LanguageId& language, TranslationTable& table,
                           const TextConversion& conversion)
{
    table.Clear();
    const std::uint32_t codePage = conversion.codePageOf != nullptr ? conversion.codePageOf(language) : 0;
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
        found = true;
        table.AddTranslation(ToWideString({source, kSourceCodePage}, conversion.convert),
                             ToWideString({*text, codePage}, conversion.convert));
    }
    return found;
}

namespace {
// Converts the text in one call: a byte of a Windows code page gives at most one UTF-16 unit, so a
// buffer of its length always holds it. A failed conversion gives the empty text.
std::wstring ToWideStringOnce(std::string_view text, std::uint32_t codePage, MultiByteToWideFunction convert)
{
    if (text.empty() || convert == nullptr || text.size() >= static_cast<std::size_t>(INT_MAX))
        return {};
    std::wstring wide(text.size(), L'\0');
    const int converted =
        convert(codePage, text.data(), static_cast<int>(text.size()), wide.data(), static_cast<int>(wide.size()));
    if (converted <= 0 || static_cast<std::size_t>(converted) > wide.size())
        return {};
    wide.resize(static_cast<std::size_t>(converted));
    return wide;
}

template <class Dictionary>
int SelectFrom(TranslationTableSlot& slot, const Dictionary& dictionary, LanguageId language,
               const TextConversion& conversion)
{
    const std::shared_ptr<const TranslationTable> current = slot.Get();
    if (language.IsEnglish())
    {
        // English needs no translations; the recorded language stays that of the last build.
        auto english = std::make_shared<TranslationTable>(current->GetSystemCodePage());
        LanguageId recorded;
        current->GetLanguage(recorded);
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
} // namespace

int SelectTranslationLanguage(TranslationTableSlot& slot, const MergedDictionary& dictionary, LanguageId language,
                              const TextConversion& conversion)
{
    return SelectFrom(slot, dictionary, language, conversion);
}

bool BuildTranslationTable(const DictionaryBlock& block, const LanguageId& language, TranslationTable& table,
                           const TextConversion& conversion)
{
    table.Clear();
    const std::uint32_t codePage = conversion.codePageOf != nullptr ? conversion.codePageOf(language) : 0;
    table.SetLanguage(language, codePage);
    const std::vector<DictionaryBlock::Text> texts = block.TextsOf(language);
    table.Reserve(texts.size());
    for (const auto& [source, text] : texts)
        table.AddTranslation(ToWideStringOnce(source, kSourceCodePage, conversion.convert),
                             ToWideStringOnce(text, codePage, conversion.convert));
    return !texts.empty();
}

int SelectTranslationLanguage(TranslationTableSlot& slot, const DictionaryBlock& block, LanguageId language,
                              const TextConversion& conversion)
{
    return SelectFrom(slot, block, language, conversion);
}
