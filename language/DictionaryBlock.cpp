#include "language/DictionaryBlock.h"

#include "language/AsciiCase.h"

#include <algorithm>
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

std::uint32_t PackCode(const unsigned char* code)
{
    return static_cast<std::uint32_t>(code[0]) | static_cast<std::uint32_t>(code[1]) << 8 |
           static_cast<std::uint32_t>(code[2]) << 16;
}

// The least that an entry with this many texts takes: source length, count, then code and length each.
constexpr std::uint64_t kEntryBytes = 8;
constexpr std::uint64_t kTextBytes = kCodeLength + 4;

// Asks for the bytes a walk reads next before it gets there. Each read of the walk waits for the
// length before it, and the processor's own prefetching stops at the end of every page, so on its
// own the walk would wait for memory at each new page.
class ReadAhead {
public:
    ReadAhead(const unsigned char* bytes, std::uint32_t size) : m_bytes(bytes), m_size(size) {}

    void From(const unsigned char* at)
    {
        constexpr std::uint64_t kAhead = 4096;
        constexpr std::uint64_t kLine = 64;
        const auto offset = static_cast<std::uint64_t>(at - m_bytes);
        const std::uint64_t until = std::min<std::uint64_t>(m_size, offset + 2 * kAhead);
        for (m_next = std::max(m_next, offset + kAhead); m_next < until; m_next += kLine)
            __builtin_prefetch(m_bytes + m_next);
    }

private:
    const unsigned char* m_bytes;
    std::uint64_t m_size;
    std::uint64_t m_next = 0;
};
} // namespace

int DictionaryBlock::Scan(const void* data, std::uint32_t size)
{
    return Read(data, size, true);
}

int DictionaryBlock::Check(const void* data, std::uint32_t size)
{
    DictionaryBlock block;
    return block.Read(data, size, false);
}

int DictionaryBlock::Read(const void* data, std::uint32_t size, bool index)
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
    m_indexed = index;
    std::string_view previous;
    ReadAhead ahead(m_entries, m_size);
    for (; m_entryCount < count; ++m_entryCount)
    {
        ahead.From(cursor.at);
        const auto entryAt = static_cast<std::uint32_t>(cursor.at - m_entries);
        std::string_view source;
        std::uint32_t pairs = 0;
        if (!cursor.Text(source) || !cursor.UInt32(pairs) || pairs > cursor.left / kTextBytes)
            return Fail();
        std::uint32_t* row = nullptr;
        if (m_indexed && m_entryCount == 0)
        {
            // Every entry like the first: room for them all, as many as the bytes can hold.
            const std::uint64_t rows = std::min<std::uint64_t>(count, m_size / (kEntryBytes + kTextBytes * pairs));
            m_offsets.resize(static_cast<std::size_t>(rows * (pairs + 1)));
            m_codes.resize(pairs);
            m_bytes.assign(pairs + 1, 0);
        }
        // An entry that would not fit in that room could not be whole either.
        if (m_indexed && (pairs != m_codes.size() || (m_entryCount + std::size_t{1}) * (pairs + 1) > m_offsets.size()))
            DropIndex();
        if (m_indexed)
        {
            row = m_offsets.data() + std::size_t{m_entryCount} * (pairs + 1);
            row[0] = entryAt;
            m_bytes[0] += source.size();
        }
        for (std::uint32_t pair = 0; pair < pairs; ++pair)
        {
            const unsigned char* code = nullptr;
            std::uint32_t length = 0;
            const auto textAt = static_cast<std::uint32_t>(cursor.at + kCodeLength - m_entries);
            if (!cursor.Code(code) || !cursor.UInt32(length) || length > cursor.left)
                return Fail();
            cursor.at += length;
            cursor.left -= length;
            if (!m_indexed)
                continue;
            if (m_entryCount == 0)
                m_codes[pair] = PackCode(code);
            else if (m_codes[pair] != PackCode(code))
            {
                DropIndex();
                continue;
            }
            row[pair + 1] = textAt;
            m_bytes[pair + 1] += length;
        }
        if (m_entryCount > 0 && !(previous < source))
            m_ordered = false;
        previous = source;
    }
    return 1;
}

int DictionaryBlock::Fail()
{
    // Only the entries read whole count, in the index too.
    if (m_indexed)
        m_offsets.resize(std::min<std::size_t>(m_offsets.size(), std::size_t{m_entryCount} * (m_codes.size() + 1)));
    return 0;
}

void DictionaryBlock::DropIndex()
{
    m_indexed = false;
    m_codes = std::vector<std::uint32_t>();
    m_offsets = std::vector<std::uint32_t>();
    m_bytes = std::vector<std::uint64_t>();
}

bool DictionaryBlock::FindColumn(const char* code, std::uint32_t& column) const
{
    for (column = 0; column < m_codes.size(); ++column)
    {
        const std::uint32_t packed = m_codes[column];
        const unsigned char stored[kCodeLength] = {static_cast<unsigned char>(packed),
                                                   static_cast<unsigned char>(packed >> 8),
                                                   static_cast<unsigned char>(packed >> 16)};
        if (IsCode(stored, code))
            return true;
    }
    return false;
}

std::string_view DictionaryBlock::TextAt(std::uint32_t offset) const
{
    // Scan has read this text whole, so the read cannot fail.
    Cursor cursor{m_entries + offset, m_size - offset};
    std::string_view text;
    cursor.Text(text);
    return text;
}

bool DictionaryBlock::Texts::Next(std::string_view& source, std::string_view& text)
{
    if (m_code == nullptr)
        return false;
    const DictionaryBlock& block = *m_block;
    if (block.m_indexed)
    {
        if (m_entry >= block.m_entryCount)
            return false;
        const std::uint32_t* row = block.m_offsets.data() + std::size_t{m_entry} * (block.m_codes.size() + 1);
        source = block.TextAt(row[0]);
        text = block.TextAt(row[m_column + 1]);
        ++m_entry;
        return true;
    }
    // Scan has read these entries whole, so no read below can fail.
    Cursor cursor{m_at, m_left};
    for (; m_entry < block.m_entryCount; ++m_entry)
    {
        std::uint32_t pairs = 0;
        cursor.Text(source);
        cursor.UInt32(pairs);
        bool matched = false;
        for (; pairs > 0; --pairs)
        {
            const unsigned char* stored = nullptr;
            cursor.Code(stored);
            if (matched || !IsCode(stored, m_code))
            {
                std::uint32_t length = 0;
                cursor.UInt32(length);
                cursor.at += length;
                cursor.left -= length;
                continue;
            }
            cursor.Text(text);
            matched = true;
        }
        if (matched)
        {
            ++m_entry;
            m_at = cursor.at;
            m_left = cursor.left;
            return true;
        }
    }
    return false;
}

DictionaryBlock::Texts DictionaryBlock::TextsOf(const LanguageId& language) const
{
    Texts texts;
    texts.m_block = this;
    texts.m_at = m_entries;
    texts.m_left = m_size;
    // Texts filed under no language belong to none that could be selected.
    if (!language.IsValid() || m_entryCount == 0)
        return texts;
    if (!m_indexed || FindColumn(language.GetCode(), texts.m_column))
        texts.m_code = language.GetCode();
    return texts;
}

DictionaryBlock::Size DictionaryBlock::SizeOf(const LanguageId& language) const
{
    Size size;
    std::uint32_t column = 0;
    if (!language.IsValid() || m_entryCount == 0)
        return size;
    if (m_indexed)
    {
        if (FindColumn(language.GetCode(), column))
            size = {m_entryCount, static_cast<std::size_t>(m_bytes[0] + m_bytes[column + 1])};
        return size;
    }
    std::string_view source;
    std::string_view text;
    for (Texts texts = TextsOf(language); texts.Next(source, text); ++size.entries)
        size.bytes += source.size() + text.size();
    return size;
}

bool DictionaryBlock::HasLanguage(const LanguageId& language) const
{
    if (language == DefaultLanguage)
        return true;
    std::string_view source;
    std::string_view text;
    return TextsOf(language).Next(source, text);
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
    // A malformed resource still gives the model the entries before its fault.
    m_pending.push_back({data, size});
    // Only a single resource is read in place, so only the first needs its texts noted.
    return m_loads++ == 0 ? m_first.Scan(data, size) : DictionaryBlock::Check(data, size);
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
