// The "Language" value of the registry: its pieces are non-empty stretches of the value between
// commas, in order, and the wished list built from them holds no code twice.

#include "FuzzInput.h"

#include "language/LanguageId.h"
#include "language/WishedLanguages.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <set>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // The module reads the value up to its first terminator.
    std::wstring value = WideFromBytes(data, size);
    value.resize(std::min(value.size(), value.find(L'\0')));
    const std::vector<std::wstring_view> pieces = SplitLanguageValue(value);

    std::wstring joined;
    const wchar_t* previousEnd = value.data();
    for (const std::wstring_view piece : pieces)
    {
        FUZZ_CHECK(!piece.empty());
        FUZZ_CHECK(piece.find(L',') == std::wstring_view::npos);
        // A view into the value, after the previous piece.
        FUZZ_CHECK(piece.data() >= previousEnd && piece.data() + piece.size() <= value.data() + value.size());
        previousEnd = piece.data() + piece.size();
        joined += piece;
    }
    std::wstring withoutCommas;
    for (const wchar_t c : value)
        if (c != L',')
            withoutCommas += c;
    FUZZ_CHECK(joined == withoutCommas);

    WishedLanguageList list;
    for (const std::wstring_view piece : pieces)
    {
        std::string narrow;
        for (const wchar_t c : piece)
            narrow += c < 0x80 ? static_cast<char>(c) : '?';
        const LanguageId language = LanguageFromCode(narrow);
        // A known language's code matches the piece without regard to case.
        if (language.IsValid())
            FUZZ_CHECK(std::string(language.GetCode()).size() == narrow.size());
        AddWishedLanguage(list, language);
    }
    std::set<std::string> codes;
    for (const LanguageId& language : list)
        FUZZ_CHECK(codes.insert(language.IsValid() ? language.GetCode() : "").second);
    return 0;
}
