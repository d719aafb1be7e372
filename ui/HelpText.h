#pragma once

// The help texts of the context-help note: the help-text table read from a BINHELP resource, the split of a note's
// heading from its body, and the matcher for lines of a help-id definitions file.

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

/// Help id to single-byte text, filled from a BINHELP resource image.
class CHelpTextTable {
public:
    /// Rebuilds the table from a resource image: "HELP", "1000", a count and (id, offset) entries. TRUE when all
    /// counted entries were read. No data keeps the table; a bad header empties it; an entry whose text lies outside
    /// the image or has no end inside it stops the load (FALSE), with the entries read before kept. Nothing is
    /// allocated by the count.
    bool Load(const void* data, std::size_t size);

    /// Returns the text of the id, or null.
    const std::string* Find(std::uint32_t helpId) const;
    std::size_t GetCount() const noexcept { return m_texts.size(); }

private:
    std::map<std::uint32_t, std::string> m_texts;
};

/// Cuts the heading off a note: the text before a first blank line ("\n\n") that starts at position 1 to 59, without
/// leading line breaks. The text then starts with the blank line. Otherwise the heading is empty and the text stays.
std::wstring SplitHelpHeading(std::wstring& text);

/// Removes blanks, tabs and line breaks at the end of the text.
void TrimHelpTextEnd(std::wstring& text);

/// Looks for the id among the numbers of one definitions line ("IDH_SAVE 0x10005", "#define IDC_NAME 1001"); when
/// found, the symbol becomes the token before it (empty when the number comes first). A "0x" token is read as
/// hexadecimal only; a number beyond 32 bits matches nothing.
bool MatchHelpSymbolLine(std::string_view line, std::uint32_t helpId, std::string& symbol);

/// The further places of a definitions file not found as named, given the program's full path: the program's folder
/// with the name, then the folder with the name's last component. None when the name holds no backslash or the
/// program path no folder.
std::vector<std::wstring> HelpSymbolFallbackPaths(const std::wstring& fileName, const std::wstring& programPath);
