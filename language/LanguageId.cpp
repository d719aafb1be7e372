/*
 * Answers questions about a language from its row of LanguageTable and finds rows by code, LANGID
 * or name. A LanguageId holds only a row number; its getters reach the record through GetInfo and
 * turn a missing one into null, 0 or an empty text. The row searches give -1 when nothing matches,
 * which FromIndex turns into none. Code lookups share a sorted index built on first use, while the
 * others scan the table in order, so that the first matching row wins. The narrowing functions at
 * the end keep the low byte of each wide character.
 */
#include "language/LanguageId.h"

#include "language/AsciiCase.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <cwchar>

namespace {
const LanguageInfo* RowOf(int row)
{
    return row >= 0 && row < kLanguageCount ? &LanguageTable[row] : nullptr;
}

// The first row of each code, sorted by code: a code is found by a binary search, not a scan of the table.
struct CodeRow {
    const char* code;
    int row;
};

struct CodeIndex {
    std::array<CodeRow, kLanguageCount> rows{};
    // Only the first count rows are filled, because a repeated code takes no place of its own;
    // searches must end there and not at the end of the array.
    int count = 0;
};

const CodeIndex& GetCodeIndex()
{
    // The index is built once, on the first call, and the language makes that initialization safe
    // between threads; afterwards it is only read.
    static const CodeIndex index = [] {
        CodeIndex made;
        for (int row = 0; row < kLanguageCount; ++row)
        {
            const auto end = made.rows.begin() + made.count;
            const auto at =
                std::lower_bound(made.rows.begin(), end, LanguageTable[row].code,
                                 [](const CodeRow& a, const char* b) { return std::strcmp(a.code, b) < 0; });
            // Rows are visited in ascending order, so skipping a repeated code keeps its first
            // row: rows 0 and 1 are both ENG, and ENG stays at row 0.
            if (at != end && std::strcmp(at->code, LanguageTable[row].code) == 0)
                continue;
            // Opens a gap at the insertion point to keep the codes sorted. At most one code was
            // added per earlier row, so count <= row and end + 1 stays inside the array.
            std::move_backward(at, end, end + 1);
            *at = {LanguageTable[row].code, row};
            ++made.count;
        }
        return made;
    }();
    return index;
}

int FirstRowOfCode(const char* code)
{
    const CodeIndex& index = GetCodeIndex();
    const auto end = index.rows.begin() + index.count;
    const auto at = std::lower_bound(index.rows.begin(), end, code,
                                     [](const CodeRow& a, const char* b) { return std::strcmp(a.code, b) < 0; });
    // lower_bound gives the first code that is not less than the wanted one, which may be a
    // different code, so equality is checked as well.
    return at != end && std::strcmp(at->code, code) == 0 ? at->row : -1;
}

int FirstRowOfPrimaryLanguage(std::uint32_t langId)
{
    for (int row = 0; row < kLanguageCount; ++row)
    {
        if ((LanguageTable[row].langId & kPrimaryLanguageMask) == (langId & kPrimaryLanguageMask))
            return row;
    }
    return -1;
}

const char* TextOrEmpty(const LanguageInfo* info, const char* LanguageInfo::*field)
{
    return info != nullptr ? info->*field : "";
}
} // namespace

const LanguageInfo* LanguageId::GetInfo() const
{
    return RowOf(m_row);
}

const char* LanguageId::GetCode() const
{
    return TextOrEmpty(GetInfo(), &LanguageInfo::code);
}

std::uint16_t LanguageId::GetLangId() const
{
    const LanguageInfo* info = GetInfo();
    return info != nullptr ? static_cast<std::uint16_t>(info->langId) : 0;
}

int LanguageId::GetWebZone() const
{
    const LanguageInfo* info = GetInfo();
    return info != nullptr ? static_cast<int>(info->webZone) : 0;
}

std::uint32_t LanguageId::GetVideoStandard() const
{
    const LanguageInfo* info = GetInfo();
    return info != nullptr ? info->videoStandard : 0;
}

bool LanguageId::IsEnglish() const
{
    const char* code = GetCode();
    return AsciiCompareNoCase(code, "ENG") == 0 || AsciiCompareNoCase(code, "ENU") == 0;
}

LanguageId LanguageId::GetFallback() const
{
    const LanguageInfo* info = GetInfo();
    // The language's own row matches its primary language, so a valid language always finds a row:
    // itself or an earlier one.
    return info != nullptr ? FromIndex(FirstRowOfPrimaryLanguage(info->langId)) : LanguageId();
}

const char* LanguageId::GetEnglishName() const
{
    const LanguageInfo* info = GetInfo();
    if (info == nullptr)
        return nullptr;
    if (info->englishName != nullptr)
        return info->englishName;
    // The code comes from the table itself, so the index is sure to hold it and the row cannot be
    // -1.
    return LanguageTable[FirstRowOfCode(info->code)].englishName;
}

const char* LanguageId::GetAlternativeName() const
{
    const LanguageInfo* info = GetInfo();
    if (info == nullptr)
        return nullptr;
    // Unlike GetEnglishName, this does not borrow a name from the code's first row.
    return info->alternativeName != nullptr ? info->alternativeName : info->englishName;
}

const char* LanguageId::GetCountry() const
{
    const LanguageInfo* info = GetInfo();
    return info != nullptr ? info->country : "";
}

const char* LanguageId::GetPrimaryLanguageSymbol() const
{
    return TextOrEmpty(GetInfo(), &LanguageInfo::primaryLanguageSymbol);
}

const char* LanguageId::GetSubLanguageSymbol() const
{
    return TextOrEmpty(GetInfo(), &LanguageInfo::subLanguageSymbol);
}

const char* LanguageId::GetIsoBibliographic() const
{
    return TextOrEmpty(GetInfo(), &LanguageInfo::isoBibliographic);
}

const char* LanguageId::GetIsoTerminology() const
{
    return TextOrEmpty(GetInfo(), &LanguageInfo::isoTerminology);
}

bool operator<(LanguageId a, LanguageId b)
{
    return AsciiCompareNoCase(a.GetCode(), b.GetCode()) < 0;
}

LanguageId LanguageFromLangId(std::uint32_t langId)
{
    // LANGIDs have 16 bits, so higher bits are dropped: 0x10409 is looked up as 0x0409.
    const std::uint32_t wanted = langId & 0xFFFF;
    for (int row = 0; row < kLanguageCount; ++row)
    {
        if (LanguageTable[row].langId == wanted)
            return LanguageId::FromIndex(row);
    }
    // The primary language is tried only after the whole table has been searched, so an exact
    // match in a late row beats a related language in an early one.
    return LanguageId::FromIndex(FirstRowOfPrimaryLanguage(wanted));
}

LanguageId LanguageFromCode(std::string_view code)
{
    // Four characters are enough to tell a three-letter code from any longer text.
    char key[5] = {};
    // The key is upper case because the index compares with regard to case. At most four of its
    // five zeroed characters are filled, which leaves a terminator: "engl" becomes "ENGL" and does
    // not match "ENG".
    for (std::size_t i = 0; i < code.size() && i < 4 && code[i] != '\0'; ++i)
        key[i] = AsciiToUpper(code[i]);
    return LanguageId::FromIndex(FirstRowOfCode(key));
}

LanguageId LanguageFromCode(const char* code)
{
    if (code == nullptr)
        return LanguageId();
    std::size_t length = 0;
    // Counting stops at four, so a long text is not read to its end.
    while (length < 4 && code[length] != '\0')
        ++length;
    return LanguageFromCode(std::string_view(code, length));
}

LanguageId LanguageFromName(const char* name)
{
    if (name == nullptr)
        return LanguageId();
    for (int row = 0; row < kLanguageCount; ++row)
    {
        const LanguageInfo& info = LanguageTable[row];
        // A row with an alternative name is matched by that name alone, not by its English name as
        // well.
        const char* own = info.alternativeName != nullptr ? info.alternativeName : info.englishName;
        if (own != nullptr && AsciiCompareNoCase(own, name) == 0)
            return LanguageId::FromIndex(row);
    }
    return LanguageId();
}

namespace {
std::size_t CountToKeep(std::size_t length, int limit)
{
    // For a length of 4, a limit of -1 gives 4, 0 gives 0, 2 gives 2 and 10 gives 4.
    return limit >= 0 ? std::min(length, static_cast<std::size_t>(limit)) : length;
}

char LowByte(wchar_t c)
{
    // The upper bits are lost without a substitute character: U+20AC becomes the byte 0xAC.
    return static_cast<char>(static_cast<unsigned char>(static_cast<unsigned long>(c) & 0xFF));
}
} // namespace

std::string NarrowByTruncation(std::wstring_view text, int limit)
{
    std::string narrow(CountToKeep(text.size(), limit), '\0');
    std::transform(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(narrow.size()), narrow.begin(), LowByte);
    return narrow;
}

std::optional<std::string> NarrowByTruncation(const wchar_t* text, int limit)
{
    if (text == nullptr)
        return std::nullopt;
    // The explicit view selects the overload for views; passing the pointer on would call this
    // function again.
    return NarrowByTruncation(std::wstring_view(text), limit);
}

char* NarrowByTruncation(const wchar_t* text, char* buffer, std::size_t bufferSize, int limit)
{
    if (text == nullptr || buffer == nullptr || bufferSize == 0)
        return nullptr;
    // One byte is set aside for the terminator before the limit applies: "ABCDEF" in a buffer of 4
    // gives "ABC", and with a limit of 2 it gives "AB".
    const std::size_t count = CountToKeep(std::min(std::wcslen(text), bufferSize - 1), limit);
    std::transform(text, text + count, buffer, LowByte);
    buffer[count] = '\0';
    return buffer;
}
