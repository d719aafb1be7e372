#include "language/DictionaryArchive.h"

#include "language/DictionaryBlock.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <stdexcept>
#include <string>
#include <utility>

namespace {
// A length from the data is not trusted: the text grows only as its bytes are really read, so a
// false length costs at most one chunk before the read past the end stops it.
constexpr std::uint32_t kReadChunk = 4096;
} // namespace

void WriteArchiveUInt32(IArchive& archive, std::uint32_t value)
{
    const unsigned char bytes[4] = {
        static_cast<unsigned char>(value),
        static_cast<unsigned char>(value >> 8),
        static_cast<unsigned char>(value >> 16),
        static_cast<unsigned char>(value >> 24),
    };
    archive.Write(bytes, sizeof bytes);
}

std::uint32_t ReadArchiveUInt32(IArchive& archive)
{
    unsigned char bytes[4] = {};
    ReadArchiveBytes(archive, bytes, sizeof bytes);
    return static_cast<std::uint32_t>(bytes[0]) | static_cast<std::uint32_t>(bytes[1]) << 8 |
           static_cast<std::uint32_t>(bytes[2]) << 16 | static_cast<std::uint32_t>(bytes[3]) << 24;
}

void WriteArchiveString(IArchive& archive, const char* text)
{
    const std::size_t length = text != nullptr ? std::strlen(text) : 0;
    if (length > UINT32_MAX)
        throw std::length_error("text too long for an archive");
    WriteArchiveUInt32(archive, static_cast<std::uint32_t>(length));
    archive.Write(text, static_cast<std::uint32_t>(length));
}

void ReadArchiveString(IArchive& archive, std::string& text)
{
    std::uint32_t left = ReadArchiveUInt32(archive);
    std::string buffer;
    try
    {
        while (left > 0)
        {
            const std::uint32_t chunk = std::min(left, kReadChunk);
            const std::size_t filled = buffer.size();
            buffer.resize(filled + chunk);
            ReadArchiveBytes(archive, buffer.data() + filled, chunk);
            left -= chunk;
        }
    }
    catch (const std::bad_alloc&)
    {
        throw IArchive::NoMemory;
    }
    catch (const std::length_error&)
    {
        throw IArchive::NoMemory;
    }
    buffer.resize(std::strlen(buffer.c_str()));
    text = std::move(buffer);
}

MemoryArchive::MemoryArchive(const void* data, std::uint32_t size)
    : m_readPos(static_cast<const unsigned char*>(data)), m_remaining(data != nullptr ? size : 0)
{}

void MemoryArchive::Write(const void*, std::uint32_t) {}

std::uint32_t MemoryArchive::Read(void* data, std::uint32_t size)
{
    if (size > m_remaining)
        throw IArchive::EndOfData;
    if (size != 0)
        std::memcpy(data, m_readPos, size);
    m_readPos += size;
    m_remaining -= size;
    return size;
}

namespace {
constexpr std::size_t kCodeLength = 3;
}

void WriteLanguage(IArchive& archive, LanguageId language)
{
    char bytes[kCodeLength] = {};
    std::memcpy(bytes, language.GetCode(), std::strlen(language.GetCode()));
    archive.Write(bytes, kCodeLength);
}

void ReadLanguage(IArchive& archive, LanguageId& language)
{
    char bytes[kCodeLength + 1] = {};
    ReadArchiveBytes(archive, bytes, kCodeLength);
    language = LanguageFromCode(bytes);
}

void LanguageTextMap::Serialize(IArchive& archive)
{
    if (archive.IsStoring())
    {
        WriteArchiveUInt32(archive, static_cast<std::uint32_t>(m_texts.size()));
        for (const auto& [language, text] : m_texts)
        {
            WriteLanguage(archive, language);
            WriteArchiveString(archive, text.c_str());
        }
        return;
    }
    // Each pair takes at least seven bytes, so a false count runs into the end of the data.
    for (std::uint32_t count = ReadArchiveUInt32(archive); count > 0; --count)
    {
        LanguageId language;
        ReadLanguage(archive, language);
        std::string text;
        ReadArchiveString(archive, text);
        Add(language, std::move(text));
    }
}

bool LanguageTextMap::Add(LanguageId language, std::string text)
{
    return m_texts.try_emplace(language, std::move(text)).second;
}

const std::string* LanguageTextMap::Find(const LanguageId& language) const
{
    const auto found = m_texts.find(language);
    return found != m_texts.end() ? &found->second : nullptr;
}

void DictionaryEntryTable::Serialize(IArchive& archive)
{
    if (archive.IsStoring())
    {
        WriteArchiveUInt32(archive, static_cast<std::uint32_t>(m_entries.size()));
        for (auto& [source, texts] : m_entries)
        {
            WriteArchiveString(archive, source.c_str());
            texts.Serialize(archive);
        }
        return;
    }
    // An entry is added only once it has been read whole; a failure drops the one being read.
    for (std::uint32_t count = ReadArchiveUInt32(archive); count > 0; --count)
    {
        std::string source;
        ReadArchiveString(archive, source);
        LanguageTextMap texts;
        texts.Serialize(archive);
        Add(std::move(source), std::move(texts));
    }
}

bool DictionaryEntryTable::Add(std::string source, LanguageTextMap texts)
{
    return m_entries.try_emplace(std::move(source), std::move(texts)).second;
}

const LanguageTextMap* DictionaryEntryTable::Find(const std::string& source) const
{
    const auto found = m_entries.find(source);
    return found != m_entries.end() ? &found->second : nullptr;
}

void MergedDictionary::Serialize(IArchive& archive)
{
    if (archive.IsStoring())
    {
        WriteArchiveString(archive, std::string(kSignature).c_str());
        WriteArchiveUInt32(archive, kVersion);
        m_entries.Serialize(archive);
        return;
    }
    std::string signature;
    ReadArchiveString(archive, signature);
    ReadArchiveUInt32(archive); // the version is not examined
    if (signature != kSignature)
        throw IArchive::BadSignature;
    m_entries.Serialize(archive);
}

bool MergedDictionary::HasLanguage(const LanguageId& language) const
{
    if (language == DefaultLanguage)
        return true;
    // Texts under an unknown code are filed under none; they make no language.
    if (!language.IsValid())
        return false;
    for (const auto& entry : m_entries.GetEntries())
    {
        if (entry.second.Find(language) != nullptr)
            return true;
    }
    return false;
}

int LoadDictionary(MergedDictionary& dictionary, const void* data, std::uint32_t size)
{
    MemoryArchive archive(data, size);
    try
    {
        dictionary.Serialize(archive);
    }
    catch (IArchive::EXCEPTION)
    {
        return 0;
    }
    return 1;
}

MergedDictionary& GetMergedDictionary()
{
    return GetProcessDictionary().GetMerged();
}

int IsLanguageInDictionary(LanguageId language)
{
    return GetProcessDictionary().HasLanguage(language) ? 1 : 0;
}
