#include "language/TranslationTable.h"

#include <algorithm>
#include <climits>
#include <cwchar>
#include <memory>
#include <new>
#include <utility>
#include <vector>

namespace {
// A place of its own for each pair at most half the table's places taken, so a probe ends soon.
constexpr std::size_t kFirstPlaces = 16;

// UI texts run to paragraphs and tell themselves apart by their length and ends, so only those are
// hashed: FNV-1a over the length, the first and the last characters. Never 0, which marks a free place.
std::uint32_t HashOf(std::wstring_view text)
{
    constexpr std::size_t kEnds = 8;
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
    const auto folded = static_cast<std::uint32_t>(hash ^ (hash >> 32));
    return folded != 0 ? folded : 1;
}

bool SameText(const wchar_t* a, const wchar_t* b, std::size_t length)
{
    return length == 0 || std::wmemcmp(a, b, length) == 0;
}

std::uint32_t Narrow(std::size_t value)
{
    // Offsets and lengths are kept in 32 bits; more texts than that could never be held anyway.
    if (value > UINT32_MAX)
        throw std::bad_alloc();
    return static_cast<std::uint32_t>(value);
}
} // namespace

bool TranslationTable::SetLanguage(const LanguageId& language, std::uint32_t codePage)
{
    if (m_count != 0)
        return false;
    m_language = language;
    m_languageCodePage = codePage;
    return true;
}

void TranslationTable::AddTranslation(const wchar_t* source, const wchar_t* translation)
{
    AddTranslation(std::wstring_view(source != nullptr ? source : L""),
                   std::wstring_view(translation != nullptr ? translation : L""));
}

void TranslationTable::AddTranslation(std::wstring_view source, std::wstring_view translation)
{
    // A text that a language keeps as it is needs no lookup hit: the caller keeps the English text.
    if (source == translation)
        return;
    const std::uint32_t hash = HashOf(source);
    if (Locate(source, hash) != nullptr)
        return;
    const std::size_t offset = m_texts.size();
    m_texts.resize(offset + source.size() + translation.size());
    std::copy(translation.begin(), translation.end(),
              std::copy(source.begin(), source.end(), m_texts.begin() + static_cast<std::ptrdiff_t>(offset)));
    Keep(offset, source.size(), hash);
}

void TranslationTable::AddTranslation(std::string_view source, std::uint32_t sourceCodePage,
                                      std::string_view translation, std::uint32_t translationCodePage,
                                      MultiByteToWideFunction convert)
{
    // The same bytes in the same code page come out the same: nothing to convert or keep.
    if (sourceCodePage == translationCodePage && source == translation)
        return;
    const std::size_t offset = m_texts.size();
    const std::size_t sourceLength = AppendConverted(source, sourceCodePage, convert);
    AppendConverted(translation, translationCodePage, convert);
    const std::wstring_view wide(m_texts.data() + offset, sourceLength);
    const std::uint32_t hash = HashOf(wide);
    if (wide == std::wstring_view(m_texts.data() + offset + sourceLength, m_texts.size() - offset - sourceLength) ||
        Locate(wide, hash) != nullptr)
    {
        m_texts.resize(offset);
        return;
    }
    Keep(offset, sourceLength, hash);
}

std::size_t TranslationTable::AppendConverted(std::string_view text, std::uint32_t codePage,
                                              MultiByteToWideFunction convert)
{
    if (text.empty() || convert == nullptr || text.size() >= static_cast<std::size_t>(INT_MAX))
        return 0;
    // A byte of a Windows code page gives at most one UTF-16 unit, so room for the bytes holds the
    // text; a text that still does not fit is counted and converted again.
    const std::size_t at = m_texts.size();
    const int length = static_cast<int>(text.size());
    m_texts.resize(at + text.size());
    int converted = convert(codePage, text.data(), length, m_texts.data() + at, length);
    if (converted <= 0)
    {
        const int needed = convert(codePage, text.data(), length, nullptr, 0);
        if (needed > length)
        {
            m_texts.resize(at + static_cast<std::size_t>(needed));
            converted = convert(codePage, text.data(), length, m_texts.data() + at, needed);
        }
    }
    const std::size_t kept = converted > 0 && static_cast<std::size_t>(converted) <= m_texts.size() - at
                                 ? static_cast<std::size_t>(converted)
                                 : 0;
    m_texts.resize(at + kept);
    return kept;
}

void TranslationTable::Keep(std::size_t offset, std::size_t sourceLength, std::uint32_t hash)
{
    const Place place{hash, Narrow(offset), Narrow(sourceLength), Narrow(m_texts.size() - offset - sourceLength)};
    if ((m_count + 1) * 2 > m_places.size())
        Rehash(std::max(kFirstPlaces, m_places.size() * 2));
    PlaceAt(place);
    ++m_count;
}

void TranslationTable::Reserve(std::size_t count, std::size_t characters)
{
    m_texts.reserve(m_texts.size() + characters);
    std::size_t places = kFirstPlaces;
    while (places < (m_count + count) * 2)
        places *= 2;
    if (places > m_places.size())
        Rehash(places);
}

void TranslationTable::Rehash(std::size_t places)
{
    std::vector<Place> old(places, Place{});
    old.swap(m_places);
    for (const Place& place : old)
    {
        if (place.hash != 0)
            PlaceAt(place);
    }
}

void TranslationTable::PlaceAt(const Place& place)
{
    // The first free place from the hash on; the table always keeps some free.
    const std::size_t mask = m_places.size() - 1;
    std::size_t at = place.hash & mask;
    while (m_places[at].hash != 0)
        at = (at + 1) & mask;
    m_places[at] = place;
}

void TranslationTable::Clear()
{
    m_texts.clear();
    m_places.clear();
    m_count = 0;
}

const TranslationTable::Place* TranslationTable::Locate(std::wstring_view source, std::uint32_t hash) const
{
    if (m_count == 0)
        return nullptr;
    const std::size_t mask = m_places.size() - 1;
    for (std::size_t at = hash & mask;; at = (at + 1) & mask)
    {
        const Place& place = m_places[at];
        if (place.hash == 0)
            return nullptr;
        if (place.hash == hash && place.sourceLength == source.size() &&
            SameText(m_texts.data() + place.offset, source.data(), source.size()))
            return &place;
    }
}

std::optional<std::wstring_view> TranslationTable::Find(std::wstring_view source) const
{
    const Place* place = Locate(source, HashOf(source));
    if (place == nullptr)
        return std::nullopt;
    return std::wstring_view(m_texts.data() + place->offset + place->sourceLength, place->translationLength);
}

bool TranslateText(const TranslationTable& table, const wchar_t* source, std::wstring& out)
{
    if (source == nullptr)
        return false;
    const std::wstring_view text(source);
    std::optional<std::wstring_view> found = table.Find(text);
    if (!found && text.find(L'&') != std::wstring_view::npos)
    {
        // A text with access-key markers also finds the entry written without them.
        std::wstring bare(text);
        bare.erase(std::remove(bare.begin(), bare.end(), L'&'), bare.end());
        found = table.Find(bare);
    }
    if (!found)
        return false;
    out.assign(*found);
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
    // Room for every text at once: their bytes bound their wide length.
    const DictionaryBlock::Size size = block.SizeOf(language);
    table.Reserve(size.entries, size.bytes);
    bool found = false;
    std::string_view source;
    std::string_view text;
    for (DictionaryBlock::Texts texts = block.TextsOf(language); texts.Next(source, text); found = true)
        table.AddTranslation(source, kSourceCodePage, text, codePage, conversion.convert);
    return found;
}

int SelectTranslationLanguage(TranslationTableSlot& slot, const DictionaryBlock& block, LanguageId language,
                              const TextConversion& conversion)
{
    return SelectFrom(slot, block, language, conversion);
}
