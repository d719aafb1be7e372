#include "framework/Handles.h"
#include "framework/Registrar.h"

#include "support/TestRegistry.h"
#include "support/UserKeyFixture.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

using namespace framework;

namespace {

const wchar_t kTestKey[] = L"Software\\BrenthaxRegistrarTest";

std::wstring InTestKey(const std::wstring& body)
{
    return L"HKCU { NoRemove Software { NoRemove BrenthaxRegistrarTest { " + body + L" } } }";
}

std::wstring Sub(const wchar_t* path)
{
    return std::wstring(kTestKey) + L"\\" + path;
}

bool KeyExists(const std::wstring& path)
{
    CRegKey key;
    return ::RegOpenKeyExW(HKEY_CURRENT_USER, path.c_str(), 0, KEY_READ, key.put()) == ERROR_SUCCESS;
}

std::optional<std::wstring> ReadString(const std::wstring& path, const wchar_t* name)
{
    CRegKey key;
    if (::RegOpenKeyExW(HKEY_CURRENT_USER, path.c_str(), 0, KEY_READ, key.put()) != ERROR_SUCCESS)
        return std::nullopt;
    DWORD type = 0;
    DWORD bytes = 0;
    if (::RegQueryValueExW(key.get(), name, nullptr, &type, nullptr, &bytes) != ERROR_SUCCESS || type != REG_SZ)
        return std::nullopt;
    std::wstring text(bytes / sizeof(wchar_t) + 1, L'\0');
    if (::RegQueryValueExW(key.get(), name, nullptr, nullptr, reinterpret_cast<BYTE*>(text.data()), &bytes) !=
        ERROR_SUCCESS)
        return std::nullopt;
    text.resize(wcsnlen(text.c_str(), bytes / sizeof(wchar_t)));
    return text;
}

std::optional<DWORD> ReadDword(const std::wstring& path, const wchar_t* name)
{
    CRegKey key;
    if (::RegOpenKeyExW(HKEY_CURRENT_USER, path.c_str(), 0, KEY_READ, key.put()) != ERROR_SUCCESS)
        return std::nullopt;
    DWORD type = 0;
    DWORD value = 0;
    DWORD bytes = sizeof(value);
    if (::RegQueryValueExW(key.get(), name, nullptr, &type, reinterpret_cast<BYTE*>(&value), &bytes) != ERROR_SUCCESS ||
        type != REG_DWORD)
        return std::nullopt;
    return value;
}

void WriteString(const std::wstring& path, const wchar_t* name, const wchar_t* text)
{
    ASSERT_TRUE(testreg::SetString(HKEY_CURRENT_USER, path.c_str(), name, text));
}

// Every key, value name, type and data below path, in enumeration order, as one string.
std::wstring Snapshot(const std::wstring& path)
{
    CRegKey key;
    if (::RegOpenKeyExW(HKEY_CURRENT_USER, path.c_str(), 0, KEY_READ, key.put()) != ERROR_SUCCESS)
        return L"<missing>";
    std::wstring out = L"[" + path + L"]";
    for (DWORD i = 0;; ++i)
    {
        wchar_t name[16384];
        BYTE data[4096];
        DWORD nameLength = 16384;
        DWORD size = sizeof(data);
        DWORD type = 0;
        if (::RegEnumValueW(key.get(), i, name, &nameLength, nullptr, &type, data, &size) != ERROR_SUCCESS)
            break;
        out += std::wstring(name, nameLength) + L":" + std::to_wstring(type) + L"=";
        out += type == REG_SZ ? std::wstring(reinterpret_cast<wchar_t*>(data), size / sizeof(wchar_t))
                              : std::to_wstring(*reinterpret_cast<DWORD*>(data));
        out += L";";
    }
    for (DWORD i = 0;; ++i)
    {
        wchar_t name[256];
        DWORD nameLength = 256;
        if (::RegEnumKeyExW(key.get(), i, name, &nameLength, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS)
            break;
        out += Snapshot(path + L"\\" + std::wstring(name, nameLength));
    }
    return out;
}

class RegistrarTest : public testreg::UserKeyFixture {
protected:
    RegistrarTest() : UserKeyFixture(kTestKey) {}

    HRESULT Register(const std::wstring& script) { return registrar.RunScript(script, RegistrarMode::Register); }
    HRESULT Unregister(const std::wstring& script) { return registrar.RunScript(script, RegistrarMode::Unregister); }

    CRegistrar registrar;
};

const wchar_t kModulePath[] = L"C:\\Program Files\\Vendor's \"Tools\"\\%TEMP%\\Brenthax2.dll";

const std::wstring kClassScript = InTestKey(L"ForceRemove {0F1E2D3C-0000-4000-8000-000000000001} = s 'Test Class' {"
                                            L"  InprocServer32 = s '%MODULE%' { val ThreadingModel = s 'Both' }"
                                            L"  val Count = d '0x2A'"
                                            L"}");

} // namespace

TEST_F(RegistrarTest, WritesKeysAndValues)
{
    ASSERT_EQ(registrar.AddReplacement(L"MODULE", kModulePath), S_OK);
    ASSERT_EQ(Register(kClassScript), S_OK);
    const std::wstring cls = Sub(L"{0F1E2D3C-0000-4000-8000-000000000001}");
    EXPECT_EQ(ReadString(cls, nullptr), L"Test Class");
    EXPECT_EQ(ReadDword(cls, L"Count"), 42u);
    EXPECT_EQ(ReadString(cls + L"\\InprocServer32", nullptr), kModulePath);
    EXPECT_EQ(ReadString(cls + L"\\InprocServer32", L"ThreadingModel"), L"Both");
}

TEST_F(RegistrarTest, RegisteringTwiceGivesTheSameContent)
{
    ASSERT_EQ(registrar.AddReplacement(L"MODULE", kModulePath), S_OK);
    ASSERT_EQ(Register(kClassScript), S_OK);
    const std::wstring first = Snapshot(kTestKey);
    ASSERT_NE(first.find(L"ThreadingModel"), std::wstring::npos);

    // Leftovers of an older registration inside a ForceRemove key do not survive the next one.
    const std::wstring cls = Sub(L"{0F1E2D3C-0000-4000-8000-000000000001}");
    WriteString(cls, L"Stale", L"old");
    WriteString(cls + L"\\Stale", nullptr, L"old");
    ASSERT_EQ(Register(kClassScript), S_OK);
    EXPECT_EQ(Snapshot(kTestKey), first);
}

TEST_F(RegistrarTest, UnregisterRemovesWhatTheScriptOwns)
{
    const std::wstring script = InTestKey(L"ForceRemove Forced = s 'f' { Deep { val D = d '1' } } "
                                          L"Plain = s 'p' { val A = s 'a' Child } "
                                          L"Shared { val Mine = s 'm' } "
                                          L"NoRemove Held = s 'h' { val H = s 'h' ForceRemove Inner }");
    ASSERT_EQ(Register(script), S_OK);
    WriteString(Sub(L"Shared"), L"Theirs", L"t");
    WriteString(Sub(L"Forced\\Deep\\Foreign"), nullptr, L"x");

    ASSERT_EQ(Unregister(script), S_OK);
    EXPECT_FALSE(KeyExists(Sub(L"Forced")));
    EXPECT_FALSE(KeyExists(Sub(L"Plain")));
    EXPECT_TRUE(KeyExists(Sub(L"Shared")));
    EXPECT_EQ(ReadString(Sub(L"Shared"), L"Mine"), std::nullopt);
    EXPECT_EQ(ReadString(Sub(L"Shared"), L"Theirs"), L"t");
    EXPECT_EQ(ReadString(Sub(L"Held"), L"H"), L"h");
    EXPECT_FALSE(KeyExists(Sub(L"Held\\Inner")));
    EXPECT_TRUE(KeyExists(kTestKey));

    // Unregistering what is already gone is no failure.
    EXPECT_EQ(Unregister(script), S_OK);
}

TEST_F(RegistrarTest, DeleteKeysGoOnRegister)
{
    WriteString(Sub(L"Old\\Below"), L"V", L"v");
    ASSERT_EQ(Register(InTestKey(L"Delete Old Kept")), S_OK);
    EXPECT_FALSE(KeyExists(Sub(L"Old")));
    EXPECT_TRUE(KeyExists(Sub(L"Kept")));
    ASSERT_EQ(Register(InTestKey(L"Delete Old")), S_OK); // already gone
}

TEST_F(RegistrarTest, MalformedScriptWritesNothing)
{
    const std::wstring scripts[] = {
        InTestKey(L"ForceRemove Good = s 'g' Bad = d 'x'"),
        InTestKey(L"ForceRemove Good = s '%NOT_OFFERED%'"),
        InTestKey(L"ForceRemove Good {"),
    };
    for (const std::wstring& script : scripts)
    {
        EXPECT_EQ(Register(script), kRegistrarSyntaxError) << testing::PrintToString(script);
        EXPECT_FALSE(KeyExists(kTestKey)) << testing::PrintToString(script);
    }
}

TEST_F(RegistrarTest, ReplacementNamesAreCheckedAndMatchInAnyCase)
{
    const wchar_t* const badNames[] = {L"", L"A B", L"A%", L"PATH\\X"};
    for (const wchar_t* name : badNames)
        EXPECT_EQ(registrar.AddReplacement(name, L"x"), E_INVALIDARG) << testing::PrintToString(name);

    ASSERT_EQ(registrar.AddReplacement(L"Module", L"first"), S_OK);
    ASSERT_EQ(registrar.AddReplacement(L"MODULE", L"second"), S_OK);
    ASSERT_EQ(Register(InTestKey(L"ForceRemove K = s '%module%'")), S_OK);
    EXPECT_EQ(ReadString(Sub(L"K"), nullptr), L"second");

    registrar.ClearReplacements();
    EXPECT_EQ(Register(InTestKey(L"ForceRemove K = s '%MODULE%'")), kRegistrarSyntaxError);
}

TEST_F(RegistrarTest, RunsScriptResources)
{
    ASSERT_EQ(registrar.AddReplacement(L"MODULE", kModulePath), S_OK);
    const HMODULE self = ::GetModuleHandleW(nullptr);
    ASSERT_EQ(registrar.RunResource(self, 101, RegistrarMode::Register), S_OK);
    EXPECT_EQ(ReadString(Sub(L"Narrow"), nullptr), kModulePath);
    ASSERT_EQ(registrar.RunResource(self, 102, RegistrarMode::Register), S_OK);
    EXPECT_EQ(ReadDword(Sub(L"Wide"), L"Number"), 7u);

    ASSERT_EQ(registrar.RunResource(self, 101, RegistrarMode::Unregister), S_OK);
    ASSERT_EQ(registrar.RunResource(self, 102, RegistrarMode::Unregister), S_OK);
    EXPECT_FALSE(KeyExists(Sub(L"Narrow")));
    EXPECT_FALSE(KeyExists(Sub(L"Wide")));

    const HRESULT missing = registrar.RunResource(self, 999, RegistrarMode::Register);
    EXPECT_TRUE(FAILED(missing)) << std::hex << missing;
}

TEST_F(RegistrarTest, DecodesScriptData)
{
    // The value holds e-acute, so a wrong decoding shows in the registry.
    const std::string narrow =
        "HKCU { NoRemove Software { NoRemove BrenthaxRegistrarTest { ForceRemove D = s '\xC3\xA9' } } }";
    const std::wstring wide =
        L"HKCU { NoRemove Software { NoRemove BrenthaxRegistrarTest { ForceRemove D = s '\u00E9' } } }";
    auto bytesOf = [](const std::wstring& s) {
        return std::string(reinterpret_cast<const char*>(s.data()), s.size() * sizeof(wchar_t));
    };
    struct Case {
        const char* what;
        std::string bytes;
        HRESULT expected;
    };
    const Case cases[] = {
        {"UTF-8", narrow, S_OK},
        {"UTF-8 with BOM", "\xEF\xBB\xBF" + narrow, S_OK},
        {"UTF-8 with trailing NUL", narrow + std::string(1, '\0') + "garbage", S_OK},
        {"UTF-16", bytesOf(wide), S_OK},
        {"UTF-16 with BOM", "\xFF\xFE" + bytesOf(wide), S_OK},
        {"UTF-16 with trailing NUL", bytesOf(wide + L'\0' + L"x"), S_OK},
        {"UTF-16 with odd byte", bytesOf(wide) + "x", kRegistrarSyntaxError},
        {"invalid UTF-8", narrow.substr(0, narrow.size() - 8) + "\xC3' } } }", kRegistrarSyntaxError},
        {"truncated", narrow.substr(0, 40), kRegistrarSyntaxError},
    };
    for (const Case& c : cases)
    {
        testreg::DeleteTree(HKEY_CURRENT_USER, kTestKey);
        EXPECT_EQ(registrar.RunScriptData(c.bytes.data(), c.bytes.size(), RegistrarMode::Register), c.expected)
            << c.what;
        EXPECT_EQ(ReadString(Sub(L"D"), nullptr),
                  c.expected == S_OK ? std::optional<std::wstring>(L"\u00E9") : std::nullopt)
            << c.what;
    }
    EXPECT_EQ(registrar.RunScriptData(nullptr, 0, RegistrarMode::Register), S_OK);
    EXPECT_EQ(registrar.RunScriptData(nullptr, 5, RegistrarMode::Register), E_POINTER);
}

TEST_F(RegistrarTest, OperationWithoutKeyPathIsRefused)
{
    // Deleting the tree of an empty path would empty the whole root.
    WriteString(kTestKey, L"Guard", L"g");
    const RegistrarOpKind kinds[] = {RegistrarOpKind::CreateKey, RegistrarOpKind::SetValue,
                                     RegistrarOpKind::DeleteValue, RegistrarOpKind::DeleteKeyIfEmpty,
                                     RegistrarOpKind::DeleteTree};
    for (RegistrarOpKind kind : kinds)
    {
        RegistrarOperation op;
        op.kind = kind;
        op.root = RegistrarRoot::CurrentUser;
        EXPECT_EQ(ApplyRegistrarOperation(op), E_INVALIDARG) << static_cast<int>(kind);
    }
    EXPECT_EQ(ReadString(kTestKey, L"Guard"), L"g");
}
