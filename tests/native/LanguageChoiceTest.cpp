/*
 * Checks how a list of wished languages is built and split, how the name of a language module is
 * formed, and in which order a help file is looked for. The search tests never touch the disk:
 * FakeFolder holds the file and directory names in static sets, and System hands its static
 * functions to FindHelpFile. Since that state outlives a test, each search test fills both sets
 * before it searches. Most searches run with and without the optional prefix check, which may save
 * lookups but must not change the result.
 */
#include "application/HelpFileSearch.h"
#include "language/LanguageId.h"
#include "language/LanguageModes.h"
#include "language/WishedLanguages.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {
// Joins the codes with commas and shows the none language as "-", so a list of ENG, none and DEU
// reads "ENG,-,DEU" and one comparison covers both content and order.
std::string Codes(const WishedLanguageList& list)
{
    std::string codes;
    for (const LanguageId& language : list)
        codes += std::string(codes.empty() ? "" : ",") + (language.IsValid() ? language.GetCode() : "-");
    return codes;
}

// A directory of a few files (and directories), matched without regard to case as Windows does.
struct FakeFolder {
    static inline std::set<std::wstring> files;
    static inline std::set<std::wstring> directories;

    static std::wstring Lower(std::wstring text)
    {
        // Changes A to Z only and leaves other characters alone, which is enough for the paths
        // used here.
        for (wchar_t& c : text)
            c = (c >= L'A' && c <= L'Z') ? static_cast<wchar_t>(c - L'A' + L'a') : c;
        return text;
    }
    static bool Has(const std::set<std::wstring>& set, const std::wstring& path)
    {
        // The set is ordered by exact case, so its own lookup would miss "App_eng.chm" when
        // "App_ENG.chm" is stored; every entry is compared instead.
        for (const std::wstring& entry : set)
            if (Lower(entry) == Lower(path))
                return true;
        return false;
    }
    // Counts the calls of Exists alone; IsFile, FirstMatch and MayHave leave it unchanged.
    static inline int asked = 0;
    static bool Exists(const std::wstring& path)
    {
        ++asked;
        return Has(files, path) || Has(directories, path);
    }
    // Unlike Exists it ignores directories, which keeps a directory named "App" from passing as
    // the plain help file.
    static bool IsFile(const std::wstring& path) { return Has(files, path); }
    // Only the patterns the search builds: <prefix>*<suffix>.
    static std::optional<std::wstring> FirstMatch(const std::wstring& pattern)
    {
        // The pattern must contain a star. Without one, star + 1 would wrap to 0 and the whole
        // pattern would serve as both prefix and suffix.
        const std::size_t star = pattern.find(L'*');
        const std::wstring prefix = Lower(pattern.substr(0, star));
        const std::wstring suffix = Lower(pattern.substr(star + 1));
        // Files are tried in the order of the set, and the result is the bare name without its
        // directory. The length test below stops prefix and suffix from sharing characters.
        for (const std::wstring& entry : files)
        {
            const std::wstring path = Lower(entry);
            if (path.size() >= prefix.size() + suffix.size() && path.starts_with(prefix) && path.ends_with(suffix))
                return entry.substr(entry.rfind(L'\\') + 1);
        }
        return std::nullopt;
    }
    static bool MayHave(const std::wstring& prefix)
    {
        // Directories are looked at too, because Exists accepts them as named candidates; leaving
        // them out would make the two search modes differ.
        for (const auto* set : {&files, &directories})
            for (const std::wstring& entry : *set)
                if (Lower(entry).starts_with(Lower(prefix)))
                    return true;
        return false;
    }
    // With the one look at each base, and without it: both must find the same.
    static HelpFileSystem System(bool look = false) { return {Exists, IsFile, FirstMatch, look ? MayHave : nullptr}; }
};
} // namespace

TEST(WishedLanguageList, FirstOfACodeWinsAndOneNoneAtMost)
{
    WishedLanguageList list;
    // The repeats are found by code and not by row: row 0 is dropped because row 1 is already
    // there with ENG, and "deu" because of "DEU". The second none goes the same way, so six
    // additions leave three entries.
    for (const LanguageId language : {LanguageId::FromIndex(1), LanguageId(), LanguageFromCode("DEU"),
                                      LanguageId::FromIndex(0), LanguageId(), LanguageFromCode("deu")})
        AddWishedLanguage(list, language);
    EXPECT_EQ(Codes(list), "ENG,-,DEU");
    EXPECT_EQ(list[0], LanguageId::FromIndex(1)) << "the row added first stays";
}

TEST(WishedLanguageList, SplitKeepsPiecesUntrimmedAndSkipsEmptyOnes)
{
    const struct {
        const wchar_t* text;
        // A blank after a comma stays in the piece, so "DEU, FRA" gives " FRA", which is not equal
        // to the code FRA.
        std::vector<std::wstring> pieces;
    } cases[] = {
        {L"", {}},
        {L"DEU", {L"DEU"}},
        {L"DEU,FRA", {L"DEU", L"FRA"}},
        {L"DEU, FRA", {L"DEU", L" FRA"}},
        {L",,DEU,,FRA,", {L"DEU", L"FRA"}},
        {L",", {}},
        {L"German,de", {L"German", L"de"}},
    };
    for (const auto& c : cases)
    {
        std::vector<std::wstring> pieces;
        for (const std::wstring_view piece : SplitLanguageValue(c.text))
            pieces.emplace_back(piece);
        EXPECT_EQ(pieces, c.pieces) << "text " << testing::PrintToString(std::wstring(c.text));
    }
}

TEST(NlsModuleName, NamedAfterTheHostExecutable)
{
    // The name ends at the first dot, so "Note.Editor.exe" gives "Note". The exe name steps in for
    // an empty path, and a prefix replaces both the name and the dash: "Sat_" and DEU give
    // "Sat_DEU.NLS".
    const struct {
        const wchar_t* exePath;
        const wchar_t* exeName;
        const wchar_t* prefix;
        const char* code;
        const wchar_t* expected;
    } cases[] = {
        {L"C:\\Program Files\\Quorl\\Editor.exe", L"Fallback", L"", "DEU", L"Editor-DEU.NLS"},
        {L"C:\\Apps\\Note.Editor.exe", L"", L"", "FRA", L"Note-FRA.NLS"},
        {L"C:\\Apps\\Editor", L"Editor", L"", "DEU", L"-DEU.NLS"},
        {L"Editor.exe", L"", L"", "JPN", L"Editor-JPN.NLS"},
        {L"", L"HostApp", L"", "DEU", L"HostApp-DEU.NLS"},
        {L"C:\\Apps\\Editor.exe", L"", L"Sat_", "DEU", L"Sat_DEU.NLS"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NlsModuleFileName(c.exePath, c.exeName, c.prefix, c.code), c.expected)
            << testing::PrintToString(std::wstring(c.exePath)) << " " << c.code;
}

TEST(HelpFileSearch, CandidatesInOrderWithFallbacks)
{
    // Together the cases fix this order: chm of the language, chm of its fallback language, hlp of
    // the language, plain name, English files, then any chm and at last any hlp that starts with
    // the base.
    const struct {
        const char* name;
        std::set<std::wstring> files;
        std::set<std::wstring> directories;
        const char* language;
        const wchar_t* expected; // null: nothing found
    } cases[] = {
        {"own chm before English", {L"D:\\h\\App_DEU.chm", L"D:\\h\\App_ENG.chm"}, {}, "DEU", L"D:\\h\\App_DEU.chm"},
        {"English chm as the last named file", {L"D:\\h\\App_ENG.chm"}, {}, "DEU", L"D:\\h\\App_eng.chm"},
        {"ENU falls back to ENG", {L"D:\\h\\App_ENG.chm"}, {}, "ENU", L"D:\\h\\App_ENG.chm"},
        {"ESL falls back to ESP", {L"D:\\h\\App_ESP.chm", L"D:\\h\\App_ENG.chm"}, {}, "ESL", L"D:\\h\\App_ESP.chm"},
        {"own chm before own hlp", {L"D:\\h\\App_DEU.hlp", L"D:\\h\\App_DEU.chm"}, {}, "DEU", L"D:\\h\\App_DEU.chm"},
        {"own hlp before the fallback's",
         {L"D:\\h\\App_DEU.hlp", L"D:\\h\\App_ENG.chm"},
         {},
         "DEU",
         L"D:\\h\\App_DEU.hlp"},
        {"fallback chm before own hlp",
         {L"D:\\h\\App_ESP.chm", L"D:\\h\\App_ESL.hlp"},
         {},
         "ESL",
         L"D:\\h\\App_ESP.chm"},
        {"plain name before English", {L"D:\\h\\App", L"D:\\h\\App_ENG.chm"}, {}, "DEU", L"D:\\h\\App"},
        {"a directory is no plain name", {L"D:\\h\\App_ENG.hlp"}, {L"D:\\h\\App"}, "DEU", L"D:\\h\\App_eng.hlp"},
        {"a directory counts as a named candidate", {}, {L"D:\\h\\App_DEU.chm"}, "DEU", L"D:\\h\\App_DEU.chm"},
        {"any chm of the application",
         {L"D:\\h\\App_FRA.hlp", L"D:\\h\\App_ITA.chm"},
         {},
         "DEU",
         L"D:\\h\\App_ITA.chm"},
        {"any hlp without a chm", {L"D:\\h\\App_FRA.hlp", L"D:\\h\\Other.chm"}, {}, "DEU", L"D:\\h\\App_FRA.hlp"},
        {"nothing of the application", {L"D:\\h\\Other_DEU.chm"}, {}, "DEU", nullptr},
        {"plain name with no file of the base", {L"D:\\h\\App"}, {}, "DEU", L"D:\\h\\App"},
    };
    for (const auto& c : cases)
    {
        FakeFolder::files = c.files;
        FakeFolder::directories = c.directories;
        // Each case runs four times: with and without the prefix check, and with the directory
        // written with and without its closing backslash, which must not end up doubled or absent
        // in the result.
        for (const bool look : {false, true})
            for (const wchar_t* directory : {L"D:\\h", L"D:\\h\\"})
            {
                std::wstring path = L"untouched";
                const bool found = FindHelpFile(path, directory, L"App_", L"App_", LanguageFromCode(c.language), L"App",
                                                FakeFolder::System(look));
                EXPECT_EQ(found, c.expected != nullptr) << c.name << (look ? " (one look)" : "");
                if (c.expected != nullptr)
                {
                    // Compared without case because the path carries the spelling the search
                    // built: the stored "App_ENG.chm" is found as "App_eng.chm".
                    EXPECT_EQ(FakeFolder::Lower(path), FakeFolder::Lower(c.expected)) << c.name;
                }
            }
    }
}

TEST(HelpFileSearch, NoFileOfTheBasesAsksOnlyForThePlainName)
{
    FakeFolder::files = {L"D:\\h\\Other_DEU.chm"};
    FakeFolder::directories = {};
    // Earlier searches have raised this static counter, so it must start again at 0.
    FakeFolder::asked = 0;
    std::wstring path;
    EXPECT_FALSE(
        FindHelpFile(path, L"D:\\h", L"Win_", L"Html_", LanguageFromCode("DEU"), L"App", FakeFolder::System(true)));
    // MayHave finds nothing that starts with "Win_" or "Html_", so both bases are dropped before a
    // single named candidate is tried.
    EXPECT_EQ(FakeFolder::asked, 0) << "no name of an empty base is asked for one by one";
}

TEST(HelpFileSearch, WinHelpBaseNamesTheHlpCandidates)
{
    for (const bool look : {false, true})
    {
        // The German hlp wins although an English chm exists, since the wished language comes
        // before English even across the two bases.
        FakeFolder::files = {L"D:\\h\\Win_DEU.hlp", L"D:\\h\\Html_ENG.chm"};
        FakeFolder::directories = {};
        std::wstring path;
        ASSERT_TRUE(
            FindHelpFile(path, L"D:\\h", L"Win_", L"Html_", LanguageFromCode("DEU"), L"App", FakeFolder::System(look)));
        EXPECT_EQ(path, L"D:\\h\\Win_DEU.hlp");
        // "Html_x.hlp" comes first in the set, so a search that also tried that base for hlp files
        // could return it.
        FakeFolder::files = {L"D:\\h\\Win_x.hlp", L"D:\\h\\Html_x.hlp"};
        ASSERT_TRUE(
            FindHelpFile(path, L"D:\\h", L"Win_", L"Html_", LanguageFromCode("DEU"), L"App", FakeFolder::System(look)));
        EXPECT_EQ(path, L"D:\\h\\Win_x.hlp") << "the last resort looks for .hlp files of the WinHelp base only";
        // With the prefix check on, "Html_" is ruled out while "Win_" must still be searched down
        // to its English hlp.
        FakeFolder::files = {L"D:\\h\\Win_ENG.hlp"};
        ASSERT_TRUE(
            FindHelpFile(path, L"D:\\h", L"Win_", L"Html_", LanguageFromCode("DEU"), L"App", FakeFolder::System(look)));
        EXPECT_EQ(path, L"D:\\h\\Win_eng.hlp") << "a base without files leaves the other's candidates";
    }
}
