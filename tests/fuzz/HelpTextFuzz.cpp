// The help texts of context-help notes: a help-text table image never gives more entries than it
// has room for, a note's heading split and trimming keep to the note, and a definitions line
// matches only with a symbol taken from the line.

#include "FuzzInput.h"

#include "ui/HelpText.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    CHelpTextTable table;
    table.Load(data, size);
    // Each entry takes an id and an offset of four bytes each, after the header.
    FUZZ_CHECK(table.GetCount() <= size / 8);

    std::uint32_t helpId = 0;
    for (std::size_t i = 0; i < 4 && i < size; ++i)
        helpId |= static_cast<std::uint32_t>(data[i]) << (8 * i);
    const auto [first, second] = SplitAtZero(data, size);

    std::wstring note = first;
    const std::wstring heading = SplitHelpHeading(note);
    if (heading.empty())
    {
        FUZZ_CHECK(note == first);
    }
    else
    {
        FUZZ_CHECK(heading.size() < 60 && heading.find(L"\n\n") == std::wstring::npos);
        FUZZ_CHECK(note.compare(0, 2, L"\n\n") == 0);
        FUZZ_CHECK(first.size() >= heading.size() + note.size());
        FUZZ_CHECK(first.compare(first.size() - note.size(), note.size(), note) == 0);
    }
    std::wstring trimmed = second;
    TrimHelpTextEnd(trimmed);
    FUZZ_CHECK(second.compare(0, trimmed.size(), trimmed) == 0);
    FUZZ_CHECK(trimmed.empty() || std::wstring_view(L" \t\r\n").find(trimmed.back()) == std::wstring_view::npos);

    const std::string line(reinterpret_cast<const char*>(data), size);
    std::string symbol = "untouched";
    if (MatchHelpSymbolLine(line, helpId, symbol))
        FUZZ_CHECK(symbol.empty() || line.find(symbol) != std::string::npos);
    else
        FUZZ_CHECK(symbol == "untouched");

    for (const std::wstring& path : HelpSymbolFallbackPaths(second, first))
    {
        const std::size_t slash = second.find_last_of(L'\\');
        const std::wstring last = slash == std::wstring::npos ? second : second.substr(slash + 1);
        FUZZ_CHECK(path.size() >= last.size() && path.compare(path.size() - last.size(), last.size(), last) == 0);
    }
    return 0;
}
