// The registry values the module reads beyond the shared text settings (RegistryStringsTest has
// those), stored with each type they do not take and with a text longer than their reader allows:
// the module then behaves as if the value were missing. Each row also stores its good value, so
// that a row whose reader ignores the value shows.

#include "advertising/AdvertisingPolicyWin.h"
#include "advertising/RegistryValues.h"
#include "advertising/SpecialOfferTable.h"
#include "language/WishedLanguagesWin.h"
#include "presentation/OfferText.h"

#include "support/LaunchRecords.h"
#include "support/LoadedModule.h"
#include "support/TestPolicySetup.h"
#include "support/TestRegistry.h"

#include <gtest/gtest.h>

#include <objbase.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace {
const wchar_t kShared[] = L"SOFTWARE\\Quorl\\Shared";
const wchar_t kPageClass[] = L"BrenthaxTests.TypedPage";
const std::wstring kCommandPath = std::wstring(kPageClass) + L"\\shell\\open\\command";

enum class Kind { Text, Number };

struct ValueRow {
    std::string name;
    HKEY root;
    std::wstring path;
    const wchar_t* value; // null: the key's default value
    Kind kind;
    std::wstring good;    // the text, or the number in decimal
    std::size_t tooLong;  // characters of a REG_SZ one longer than the reader takes; 0: none
    bool takesExpandable; // REG_EXPAND_SZ read as text
    std::function<std::wstring()> observe;
    std::wstring whenGood;
    std::wstring whenIgnored;
};

std::wstring Codes(const WishedLanguageList& list)
{
    std::wstring codes;
    for (const LanguageId& language : list)
        codes +=
            std::wstring(L",") + (language.IsValid() ? std::wstring(language.GetCode(), language.GetCode() + 3) : L"-");
    return codes;
}

std::wstring DefaultValueOf(HKEY root, const std::wstring& path)
{
    wchar_t buffer[1040] = {};
    ReadRegistryDefaultValue(root, path.c_str(), buffer, 1040);
    return buffer;
}

std::wstring NumberOf(const wchar_t* name)
{
    return std::to_wstring(ReadRegistryDWORD(HKEY_CURRENT_USER, kNeverShowAgainKeyPath, name, 0));
}

std::vector<ValueRow> Rows()
{
    std::vector<ValueRow> rows = {
        {"AdvertisingPolicy", HKEY_LOCAL_MACHINE, kShared, kPolicyProviderValueName, Kind::Text, kTestPolicyClassIdText,
         39, false, [] { return std::wstring(GetAdvertisingPolicy().HasProvider() ? L"provider" : L"none"); },
         L"provider", L"none"},
        {"Language (application)", HKEY_CURRENT_USER, L"SOFTWARE\\Quorl\\Brenthax2\\General", L"Language", Kind::Text,
         L"DEU,FRA", kMaxLanguageValueLength + 1, false,
         [] {
             WishedLanguageList list;
             ReadLanguageValue(list, L"SOFTWARE\\Quorl\\Brenthax2\\General");
             return Codes(list);
         },
         L",DEU,FRA", L""},
        {"Language (shared)", HKEY_CURRENT_USER, L"Software\\Quorl\\Shared", L"Language", Kind::Text, L"JPN",
         kMaxLanguageValueLength + 1, false,
         [] {
             WishedLanguageList list;
             ReadLanguageValue(list, L"Software\\Quorl\\Shared");
             return Codes(list);
         },
         L",JPN", L""},
        {".htm program id", HKEY_CLASSES_ROOT, L".htm", nullptr, Kind::Text, kPageClass, 1040, true,
         [] { return DefaultValueOf(HKEY_CLASSES_ROOT, L".htm"); }, kPageClass, L""},
        {"browser open command", HKEY_CLASSES_ROOT, kCommandPath, nullptr, Kind::Text, L"\"c:\\b.exe\" \"%1\"", 1040,
         true, [] { return DefaultValueOf(HKEY_CLASSES_ROOT, kCommandPath); }, L"\"c:\\b.exe\" \"%1\"", L""},
    };
    // The never-show-again store: every value the offers and messages name.
    std::vector<const wchar_t*> names;
    for (const SpecialOfferInfo& row : SpecialOfferTable)
        if (row.neverShowAgainValue != nullptr)
            names.push_back(row.neverShowAgainValue);
    for (const GenericAdverMessageInfo& row : GenericAdverMessageTable)
        if (row.neverShowAgainValue != nullptr)
            names.push_back(row.neverShowAgainValue);
    for (const wchar_t* name : names)
    {
        std::string narrow;
        for (const wchar_t* c = name; *c != 0; ++c)
            narrow += static_cast<char>(*c);
        rows.push_back({narrow, HKEY_CURRENT_USER, kNeverShowAgainKeyPath, name, Kind::Number, L"1", 0, false,
                        [name] { return NumberOf(name); }, L"1", L"0"});
    }
    return rows;
}

/// A value's data: the bytes the module would take if it ignored the type.
struct Stored {
    const char* name;
    DWORD type;
    std::vector<BYTE> bytes;
};

std::vector<BYTE> TextBytes(const std::wstring& text, int terminators)
{
    std::vector<BYTE> bytes(reinterpret_cast<const BYTE*>(text.c_str()),
                            reinterpret_cast<const BYTE*>(text.c_str() + text.size()));
    bytes.resize(bytes.size() + static_cast<std::size_t>(terminators) * sizeof(wchar_t), 0);
    return bytes;
}

std::vector<BYTE> NumberBytes(const std::wstring& decimal)
{
    const DWORD number = std::stoul(decimal);
    std::vector<BYTE> bytes(sizeof number);
    std::memcpy(bytes.data(), &number, sizeof number);
    return bytes;
}

std::vector<Stored> WrongTypes(const ValueRow& row)
{
    if (row.kind == Kind::Number)
    {
        const std::vector<BYTE> four = NumberBytes(row.good);
        std::vector<BYTE> eight = four;
        eight.resize(8, 0);
        return {{"REG_SZ", REG_SZ, TextBytes(row.good, 1)},
                {"REG_BINARY", REG_BINARY, four},
                {"REG_QWORD", REG_QWORD, eight},
                {"REG_DWORD_BIG_ENDIAN", REG_DWORD_BIG_ENDIAN, four},
                {"REG_NONE", REG_NONE, four},
                {"REG_DWORD of two bytes", REG_DWORD, {four[0], four[1]}},
                {"REG_DWORD of eight bytes", REG_DWORD, eight}};
    }
    std::vector<Stored> wrong = {{"REG_BINARY", REG_BINARY, TextBytes(row.good, 1)},
                                 {"REG_DWORD", REG_DWORD, TextBytes(row.good, 1)},
                                 {"REG_MULTI_SZ", REG_MULTI_SZ, TextBytes(row.good, 2)},
                                 {"REG_QWORD", REG_QWORD, TextBytes(row.good, 1)},
                                 {"REG_NONE", REG_NONE, TextBytes(row.good, 1)}};
    if (!row.takesExpandable)
        wrong.push_back({"REG_EXPAND_SZ", REG_EXPAND_SZ, TextBytes(row.good, 1)});
    if (row.tooLong != 0)
    {
        std::wstring longer = row.good;
        while (longer.size() < row.tooLong)
            longer += row.kind == Kind::Text && row.good.size() == 3 ? L",DEU" : L"x";
        longer.resize(row.tooLong);
        wrong.push_back({"REG_SZ too long", REG_SZ, TextBytes(longer, 1)});
    }
    return wrong;
}

class RegistryTypes : public ::testing::Test {
protected:
    void SetUp() override
    {
        Clean();
        testpolicy::RegisterTestProvider();
        ASSERT_TRUE(launch::SetClassDefault(kCommandPath, L"x"));
    }
    void TearDown() override { Clean(); }
    static void Clean()
    {
        testreg::DeleteTree(HKEY_CURRENT_USER, L"SOFTWARE\\Quorl");
        testreg::DeleteTree(HKEY_LOCAL_MACHINE, kShared);
        testpolicy::RemoveTestProvider();
    }

    ComApartment m_com;
    launch::ScopedClassKeys m_classes{{L".htm", kPageClass}};
};
} // namespace

TEST_F(RegistryTypes, EachValueIsTakenOnlyWithItsTypeAndLength)
{
    for (const ValueRow& row : Rows())
    {
        SCOPED_TRACE(row.name);
        const DWORD goodType = row.kind == Kind::Number ? REG_DWORD : REG_SZ;
        const std::vector<BYTE> goodBytes = row.kind == Kind::Number ? NumberBytes(row.good) : TextBytes(row.good, 1);
        ASSERT_TRUE(testreg::SetRaw(row.root, row.path.c_str(), row.value, goodType, goodBytes.data(),
                                    static_cast<DWORD>(goodBytes.size())));
        EXPECT_EQ(row.observe(), row.whenGood) << "the good value";
        if (row.takesExpandable)
        {
            const std::vector<BYTE> bytes = TextBytes(row.good, 1);
            ASSERT_TRUE(testreg::SetRaw(row.root, row.path.c_str(), row.value, REG_EXPAND_SZ, bytes.data(),
                                        static_cast<DWORD>(bytes.size())));
            EXPECT_EQ(row.observe(), row.whenGood) << "REG_EXPAND_SZ";
        }
        for (const Stored& stored : WrongTypes(row))
        {
            ASSERT_TRUE(testreg::SetRaw(row.root, row.path.c_str(), row.value, stored.type, stored.bytes.data(),
                                        static_cast<DWORD>(stored.bytes.size())));
            EXPECT_EQ(row.observe(), row.whenIgnored) << stored.name;
        }
    }
}
