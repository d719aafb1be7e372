#include "language/DictionaryBlock.h"

#include "language/AsciiCase.h"

#include <cstring>
#include <new>

namespace {
constexpr std::uint32_t kCodeLength = 3;

// A bounded reader of the dictionary's fields; every read checks what is left first.
struct Cursor {
    const unsigned char* at;
    std::uint32_t left;

    bool UInt32(std::uint32_t& value)
    {
        if (left < 4)
            return false;
        value = static_cast<std::uint32_t>(at[0]) | static_cast<std::uint32_t>(at[1]) << 8 |
                static_cast<std::uint32_t>(at[2]) << 16 | static_cast<std::uint32_t>(at[3]) << 24;
        at += 4;
        left -= 4;
        return true;
    }

    // A text as the archive reads it: its length, its bytes, cut at a zero byte among them.
    bool Text(std::string_view& text)
    {
        std::uint32_t length = 0;
        if (!UInt32(length) || length > left)
            return false;
        const char* bytes = reinterpret_cast<const char*>(at);
        text = std::string_view(bytes, ::strnlen(bytes, length));
        at += length;
        left -= length;
        return true;
    }

    bool Code(const unsigned char*& code)
    {
        if (left < kCodeLength)
            return false;
        code = at;
        at += kCodeLength;
        left -= kCodeLength;
        return true;
    }
};

// Tells whether three stored bytes name the language's code, in any ASCII case.
bool IsCode(const unsigned char* stored, const char* code)
{
    for (std::uint32_t i = 0; i < kCodeLength; ++i)
    {
        if (AsciiToUpper(static_cast<char>(stored[i])) != code[i])
            return false;
    }
    return true;
}
} // namespace

int DictionaryBlock::Scan(const void* data, std::uint32_t size)
{
    *this = DictionaryBlock();
    Cursor cursor{static_cast<const unsigned char*>(data), data != nullptr ? size : 0};
    std::string_view signature;
    std::uint32_t version = 0;
    std::uint32_t count = 0;
    if (!cursor.Text(signature) || !cursor.UInt32(version) || signature != MergedDictionary::kSignature ||
        !cursor.UInt32(count))
        return 0;
    m_entries = cursor.at;
    m_size = cursor.left;
    std::string_view previous;
    for (; m_entryCount < count; ++m_entryCount)
    {
        std::string_view source;
        std::uint32_t pairs = 0;
        if (!cursor.Text(source) || !cursor.UInt32(pairs))
            return 0;
        for (; pairs > 0; --pairs)
        {
            const unsigned char* code = nullptr;
            std::string_view text;
            if (!cursor.Code(code) || !cursor.Text(text))
                return 0;
        }
        if (m_entryCount > 0 && !(previous < source))
            m_ordered = false;
        previous = source;
    }
    return 1;
}

template <class Found>
void DictionaryBlock::VisitTexts(const LanguageId& language, Found found) const
{
    if (!language.IsValid())
        return;
    const char* code = language.GetCode();
    // Scan has read these entries whole, so no read below can fail.
    Cursor cursor{m_entries, m_size};
    for (std::uint32_t entry = 0; entry < m_entryCount; ++entry)
    {
        std::string_view source;
        std::uint32_t pairs = 0;
        cursor.Text(source);
        cursor.UInt32(pairs);
        bool matched = false;
        for (; pairs > 0; --pairs)
        {
            const unsigned char* stored = nullptr;
            cursor.Code(stored);
            if (matched || !IsCode(stored, code))
            {
                std::uint32_t length = 0;
                cursor.UInt32(length);
                cursor.at += length;
                cursor.left -= length;
                continue;
            }
            std::string_view text;
            cursor.Text(text);
            matched = true;
            if (!found(source, text))
                return;
        }
    }
}

bool DictionaryBlock::HasLanguage(const LanguageId& language) const
{
    if (language == DefaultLanguage)
        return true;
    bool has = false;
    VisitTexts(language, [&has](std::string_view, std::string_view) {
        has = true;
        return false;
    });
    return has;
}

std::vector<DictionaryBlock::Text> DictionaryBlock::TextsOf(const LanguageId& language) const
{
    std::vector<Text> texts;
    texts.reserve(m_entryCount);
    VisitTexts(language, [&texts](std::string_view source, std::string_view text) {
        texts.emplace_back(source, text);
        return true;
    });
    return texts;
}

int ProcessDictionary::Load(const void* data, std::uint32_t size, bool borrowed)
{
    if (m_mergedInUse)
        return LoadDictionary(m_merged, data, size);
    if (!borrowed && data != nullptr && size > 0)
    {
        try
        {
            auto copy = std::make_unique_for_overwrite<unsigned char[]>(size);
            std::memcpy(copy.get(), data, size);
            data = copy.get();
            m_copies.push_back(std::move(copy));
        }
        catch (const std::bad_alloc&)
        {
            return 0;
        }
    }
    DictionaryBlock block;
    const int whole = block.Scan(data, size);
    // A malformed resource still gives the model the entries before its fault.
    m_pending.push_back({data, size});
    if (m_loads++ == 0)
        m_first = block;
    return whole;
}

const DictionaryBlock* ProcessDictionary::GetSingleBlock() const
{
    return !m_mergedInUse && m_loads == 1 && m_first.IsOrdered() ? &m_first : nullptr;
}

MergedDictionary& ProcessDictionary::GetMerged()
{
    m_mergedInUse = true;
    for (const Pending& pending : m_pending)
        LoadDictionary(m_merged, pending.data, pending.size);
    m_pending.clear();
    m_copies.clear();
    return m_merged;
}

bool ProcessDictionary::HasLanguage(const LanguageId& language)
{
    if (const DictionaryBlock* block = GetSingleBlock())
        return block->HasLanguage(language);
    return GetMerged().HasLanguage(language);
}

ProcessDictionary& GetProcessDictionary()
{
    static ProcessDictionary dictionary;
    return dictionary;
}
