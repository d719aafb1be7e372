/*
 * Parses the data behind the help notes without touching windows or files. CHelpTextTable turns a
 * binary block into a map from help id to text, SplitHelpHeading and TrimHelpTextEnd prepare such
 * a text for display, and MatchHelpSymbolLine and HelpSymbolFallbackPaths serve the search for an
 * id's symbol in a definitions file.
 */
#include "ui/HelpText.h"

#include <algorithm>
#include <cstring>
#include <optional>

namespace {

constexpr std::size_t kHeaderSize = 12;
constexpr std::size_t kEntrySize = 8;
// The first blank line must start before this position to end a heading.
constexpr std::size_t kHeadingLimit = 60;

// Assembles the value byte by byte, lowest first, so neither alignment nor the machine's byte
// order matters.
std::uint32_t ReadU32(const unsigned char* p)
{
    return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
           static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}

// Reads the leading digits of the token in the base; none, or a value beyond 32 bits, is no number.
std::optional<std::uint32_t> ReadNumber(std::string_view digits, unsigned base)
{
    std::uint64_t value = 0;
    std::size_t used = 0;
    for (const char c : digits)
    {
        unsigned digit = 0;
        if (c >= '0' && c <= '9')
            digit = static_cast<unsigned>(c - '0');
        else if (base == 16 && c >= 'a' && c <= 'f')
            digit = static_cast<unsigned>(c - 'a' + 10);
        else if (base == 16 && c >= 'A' && c <= 'F')
            digit = static_cast<unsigned>(c - 'A' + 10);
        else
            break;
        value = value * base + digit;
        // Checked after each digit: value is then at most 32 bits wide before the next
        // multiplication, so the 64-bit sum cannot overflow however long the token is. 4294967296
        // is refused.
        if (value > 0xFFFFFFFFu)
            return std::nullopt;
        ++used;
    }
    if (used == 0)
        return std::nullopt;
    return static_cast<std::uint32_t>(value);
}

std::optional<std::uint32_t> TokenNumber(std::string_view token)
{
    // Any "0x" token is hexadecimal only: its decimal reading, 0, would match id 0.
    if (token.substr(0, 2) == "0x")
        return ReadNumber(token.substr(2), 16);
    if (!token.empty() && token[0] >= '0' && token[0] <= '9')
        return ReadNumber(token, 10);
    return std::nullopt;
}

} // namespace

bool CHelpTextTable::Load(const void* data, std::size_t size)
{
    if (data == nullptr || size < 1)
        return false;
    // Null or empty data leaves the earlier texts alone; from here on they are gone. A failure
    // further down keeps the entries read so far.
    m_texts.clear();
    if (size < kHeaderSize)
        return false;
    const auto* bytes = static_cast<const unsigned char*>(data);
    if (std::memcmp(bytes, "HELP", 4) != 0 || std::memcmp(bytes + 4, "1000", 4) != 0)
        return false;

    const std::uint64_t count = ReadU32(bytes + 8);
    std::uint64_t read = 0;
    // Stops at the last entry that fits. Two entries need 12 + 16 = 28 bytes; with 27, one is read
    // and the final comparison returns false. The 64-bit arithmetic keeps a huge count from
    // wrapping.
    for (; read < count && kHeaderSize + (read + 1) * kEntrySize <= size; ++read)
    {
        const unsigned char* entry = bytes + kHeaderSize + read * kEntrySize;
        const auto offset = static_cast<std::int32_t>(ReadU32(entry + 4));
        // Offsets count from the start of the block, header included.
        if (offset < 0 || static_cast<std::uint64_t>(offset) >= size)
            return false;
        const auto* text = reinterpret_cast<const char*>(bytes + offset);
        const std::size_t room = size - static_cast<std::size_t>(offset);
        // The search ends with the block, so a text without a terminating null fails instead of
        // being read past the end. For a repeated id the later text wins.
        const void* end = std::memchr(text, '\0', room);
        if (end == nullptr)
            return false;
        m_texts.insert_or_assign(ReadU32(entry), std::string(text, static_cast<const char*>(end)));
    }
    return read == count;
}

const std::string* CHelpTextTable::Find(std::uint32_t helpId) const
{
    const auto found = m_texts.find(helpId);
    return found != m_texts.end() ? &found->second : nullptr;
}

std::wstring SplitHelpHeading(std::wstring& text)
{
    const std::size_t blank = text.find(L"\n\n");
    if (blank == std::wstring::npos || blank == 0 || blank >= kHeadingLimit)
        return {};
    // A text that begins with line breaks keeps them out of its heading; when nothing but line
    // breaks comes before the blank line, there is no heading.
    const std::size_t start = text.find_first_not_of(L"\r\n");
    if (start >= blank)
        return {};
    // "Open\n\nOpens a file." gives the heading "Open" and leaves "\n\nOpens a file.", whose blank
    // line keeps the heading's space free in the note.
    std::wstring heading = text.substr(start, blank - start);
    text.erase(0, blank);
    return heading;
}

void TrimHelpTextEnd(std::wstring& text)
{
    const std::size_t last = text.find_last_not_of(L" \t\r\n");
    // A text of nothing but white space has no last character to keep and becomes empty.
    text.erase(last == std::wstring::npos ? 0 : last + 1);
}

bool MatchHelpSymbolLine(std::string_view line, std::uint32_t helpId, std::string& symbol)
{
    constexpr std::string_view separators = " \t\r\n=;,:";
    std::string_view previous;
    std::size_t pos = 0;
    while ((pos = line.find_first_not_of(separators, pos)) != std::string_view::npos)
    {
        const std::size_t end = std::min(line.find_first_of(separators, pos), line.size());
        const std::string_view token = line.substr(pos, end - pos);
        // The symbol is the token before the number: in "#define IDH_OPEN 5", id 5 gives
        // "IDH_OPEN". A hexadecimal 0x10 matches id 16. The first match on the line wins, and
        // without one symbol is left unchanged.
        if (const auto value = TokenNumber(token); value && *value == helpId)
        {
            symbol.assign(previous);
            return true;
        }
        previous = token;
        pos = end;
    }
    return false;
}

std::vector<std::wstring> HelpSymbolFallbackPaths(const std::wstring& fileName, const std::wstring& programPath)
{
    const std::size_t nameSlash = fileName.rfind(L'\\');
    const std::size_t programSlash = programPath.rfind(L'\\');
    // A bare file name without a backslash gets no fallback.
    if (nameSlash == std::wstring::npos || programSlash == std::wstring::npos)
        return {};
    const std::wstring folder = programPath.substr(0, programSlash);
    // For "..\hlp\a.hm" and "C:\App\x.exe" the candidates are "C:\App\..\hlp\a.hm" and
    // "C:\App\a.hm", in that order; the second substring brings its own backslash.
    return {folder + L'\\' + fileName, folder + fileName.substr(nameSlash)};
}
