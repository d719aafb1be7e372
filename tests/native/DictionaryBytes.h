#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>

// Dictionary bytes written by hand, field by field, so that a fault can be put anywhere.
class Bytes {
public:
    Bytes& U32(std::uint32_t value)
    {
        for (int shift = 0; shift < 32; shift += 8)
            m_bytes.push_back(static_cast<char>(value >> shift));
        return *this;
    }
    Bytes& Raw(const std::string& bytes)
    {
        m_bytes += bytes;
        return *this;
    }
    Bytes& Str(const std::string& text) { return U32(static_cast<std::uint32_t>(text.size())).Raw(text); }
    Bytes& Header(std::uint32_t entries, std::uint32_t version = 0x01000000)
    {
        return Str("Polyverbalist merged dictionary file").U32(version).U32(entries);
    }
    Bytes& Entry(const std::string& source, std::initializer_list<std::pair<std::string, std::string>> texts)
    {
        Str(source).U32(static_cast<std::uint32_t>(texts.size()));
        for (const auto& [code, text] : texts)
            Raw(code).Str(text);
        return *this;
    }
    const std::string& Get() const { return m_bytes; }

private:
    std::string m_bytes;
};
