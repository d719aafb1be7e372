#include "framework/RegistrarScript.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

using namespace framework;

namespace {

std::string Narrow(std::wstring_view s)
{
    std::string out;
    for (wchar_t c : s)
        out += (c >= 0x20 && c < 0x7F) ? static_cast<char>(c) : '?';
    return out;
}

std::string DumpValue(const RegistrarValue& v)
{
    if (v.type == RegistrarValueType::Dword)
        return "d" + std::to_string(v.number);
    return "s'" + Narrow(v.text) + "'";
}

// A compact form of the tree: flag prefix, name, =default, [named values], {children}.
std::string DumpKey(const RegistrarKey& key)
{
    static const char* const kFlags[] = {"", "NoRemove:", "ForceRemove:", "Delete:"};
    std::string out = kFlags[static_cast<int>(key.flag)] + Narrow(key.name);
    if (key.defaultValue)
        out += "=" + DumpValue(*key.defaultValue);
    for (const RegistrarValue& v : key.values)
        out += "[" + Narrow(v.name) + "=" + DumpValue(v) + "]";
    if (!key.children.empty())
    {
        out += "{";
        for (std::size_t i = 0; i < key.children.size(); ++i)
            out += (i ? "," : "") + DumpKey(key.children[i]);
        out += "}";
    }
    return out;
}

std::string DumpScript(const RegistrarScript& script)
{
    static const char* const kRoots[] = {"HKCR", "HKCU", "HKLM", "HKU"};
    std::string out;
    for (const RegistrarRootBlock& block : script.blocks)
    {
        out += std::string(kRoots[static_cast<int>(block.root)]) + "{";
        for (std::size_t i = 0; i < block.keys.size(); ++i)
            out += (i ? "," : "") + DumpKey(block.keys[i]);
        out += "}";
    }
    return out;
}

std::string DumpOperations(const std::vector<RegistrarOperation>& ops)
{
    static const char* const kKinds[] = {"create", "set", "delval", "delempty", "deltree"};
    std::string out;
    for (const RegistrarOperation& op : ops)
    {
        out += std::string(kKinds[static_cast<int>(op.kind)]) + " " + Narrow(op.keyPath);
        if (op.kind == RegistrarOpKind::SetValue)
            out += " " + Narrow(op.value.name) + "=" + DumpValue(op.value);
        if (op.kind == RegistrarOpKind::DeleteValue)
            out += " " + Narrow(op.value.name);
        out += ";";
    }
    return out;
}

const RegistrarReplacements kVars{{L"MODULE", L"C:\\x.dll"}, {L"CLSID", L"{1-2}"}};

} // namespace

TEST(RegistrarScript, ParsesWellFormedScripts)
{
    struct Case {
        const wchar_t* script;
        const char* tree;
    };
    const Case cases[] = {
        {L"", ""},
        {L"  \r\n\t ", ""},
        {L"HKCR { }", "HKCR{}"},
        {L"HKCR {\n}", "HKCR{}"},
        {L"hkcu { } HKEY_LOCAL_MACHINE { } HKEY_USERS { } HKEY_CLASSES_ROOT { } HKEY_CURRENT_USER { } HKLM { } HKU { }",
         "HKCU{}HKLM{}HKU{}HKCR{}HKCU{}HKLM{}HKU{}"},
        {L"HKCR { A B 'C D' }", "HKCR{A,B,C D}"},
        {L"HKCR { NoRemove CLSID { ForceRemove {12AB-34} = s 'Name' { InprocServer32 = s '%MODULE%' { val "
         L"ThreadingModel = s 'Both' } } } }",
         "HKCR{NoRemove:CLSID{ForceRemove:{12AB-34}=s'Name'{InprocServer32=s'C:\\x.dll'[ThreadingModel=s'Both']}}}"},
        {L"HKCU { norEMOVE A { delete B forceremove C } }", "HKCU{NoRemove:A{Delete:B,ForceRemove:C}}"},
        // Keywords quoted are plain names.
        {L"HKCU { 'NoRemove' 'val' 'Delete' }", "HKCU{NoRemove,val,Delete}"},
        {L"HKCU { A { val N = d '42' val 'Two Words' = s '' val M = D '0x1F' } }",
         "HKCU{A[N=d42][Two Words=s''][M=d31]}"},
        {L"HKCU { A = d '4294967295' B = d '0xFFFFFFFF' C = d '0' }", "HKCU{A=d4294967295,B=d4294967295,C=d0}"},
        {L"HKCU { 'It''s' = s 'a''b''''c' }", "HKCU{It's=s'a'b''c'}"},
        {L"HKCU { A = s '100%% sure' }", "HKCU{A=s'100% sure'}"},
        {L"HKCU { A = s '%module%|%CLSID%' }", "HKCU{A=s'C:\\x.dll|{1-2}'}"},
        {L"HKCU { '%CLSID%' }", "HKCU{{1-2}}"},
        // '=' delimits bare words; runs of braces split; a braced bare word is a name (a GUID).
        {L"HKCU { A=s 'x' { B { C }}}", "HKCU{A=s'x'{B{C}}}"},
        {L"HKCU { A {C} {B} }", "HKCU{A,{C},{B}}"},
        {L"HKCU { 'A'{'B'=s 'x'} }", "HKCU{A{B=s'x'}}"},
        {L"\xFEFFHKCU { A }", "HKCU{A}"},
    };
    for (const Case& c : cases)
    {
        const RegistrarParseResult r = ParseRegistrarScript(c.script, kVars);
        ASSERT_TRUE(r.ok()) << Narrow(c.script) << ": " << r.error << " at " << r.errorOffset;
        EXPECT_EQ(DumpScript(*r.script), c.tree) << Narrow(c.script);
    }
}

TEST(RegistrarScript, RejectsMalformedScripts)
{
    struct Case {
        std::wstring script;
        const char* error; // a fragment of the expected message
    };
    const Case cases[] = {
        {L"HKCR {", "no matching"},
        {L"HKCR { A { }", "no matching"},
        {L"HKCR { } }", "root key is expected"},
        {L"}", "root key is expected"},
        {L"'HKCR' { }", "root key is expected"},
        {L"HKCR", "'{' is expected"},
        {L"HKCR }", "'{' is expected"},
        {L"HKCR A { }", "'{' is expected"},
        {L"HKXX { }", "unknown root key"},
        {L"HKCR { A = s 'x }", "no closing quote"},
        {L"HKCR { A } '", "no closing quote"},
        {L"HKCR { = s 'x' }", "key name is expected"},
        {L"HKCR { A = x 'y' }", "value type"},
        {L"HKCR { A = }", "value type"},
        {L"HKCR { A = s }", "quoted value"},
        {L"HKCR { A = s x }", "quoted value"},
        {L"HKCR { A = d 'abc' }", "number"},
        {L"HKCR { A = d '' }", "number"},
        {L"HKCR { A = d '-1' }", "number"},
        {L"HKCR { A = d ' 1' }", "number"},
        {L"HKCR { A = d '1 ' }", "number"},
        {L"HKCR { A = d '4294967296' }", "number"},
        {L"HKCR { A = d '99999999999999999999999' }", "number"},
        {L"HKCR { A = d '0x' }", "number"},
        {L"HKCR { A = d '0x100000000' }", "number"},
        {L"HKCR { A = d '0xG' }", "number"},
        {L"HKCR { A { val = s 'x' } }", "no name"},
        {L"HKCR { A { val '' = s 'x' } }", "no name"},
        {L"HKCR { A { val } }", "no name"},
        {L"HKCR { A { val N s 'x' } }", "'=' is expected"},
        {L"HKCR { val N = s 'x' }", "inside a key"},
        {L"HKCR { NoRemove ForceRemove A }", "more than one modifier"},
        {L"HKCR { NoRemove }", "key name is expected"},
        {L"HKCR { NoRemove val }", "must be quoted"},
        {L"HKCR { Delete A { B } }", "Delete"},
        {L"HKCR { Delete A = s 'x' }", "Delete"},
        {L"HKCR { '' }", "empty"},
        {L"HKCR { a\\b }", "backslash"},
        {L"HKCR { 'a\\b' }", "backslash"},
        {L"HKCR { '%MODULE%' }", "backslash"},
        {L"HKCR { A = s '%NOPE%' }", "unknown replacement"},
        {L"HKCR { A = s '%MODULE' }", "no closing percent"},
        {L"HKCR { A = s '50% off' }", "no closing percent"},
        {L"HKCR { A = s '%' }", "no closing percent"},
        {L"HKCR { %MODULE% }", "only in quoted"},
        {L"HKCR{ }", "brace is joined"},
        {L"HKCR { A{ } }", "brace is joined"},
        {L"HKCR { A{ x }B }", "brace is joined"},
        {L"HKCR { {A}} }", "brace is joined"},
        {L"HKCR { {A{B} }", "brace is joined"},
        {L"HKCR { A'b' }", "quote directly follows"},
        {L"HKCR { 'a'b }", "not followed by white space"},
        {L"HKCR { A = s 'x'y }", "not followed by white space"},
        {std::wstring(L"HKCR { A\0 }", 11), "NUL"},
        {std::wstring(L"HKCR { A = s 'x\0y' }", 20), "NUL"},
        {L"HKCR { " + std::wstring(256, L'k') + L" }", "too long"},
        {L"HKCR { A { val " + std::wstring(16384, L'v') + L" = d '1' } }", "too long"},
        {L"HKCR { A = s '" + std::wstring(65536, L's') + L"' }", "too long"},
        {std::wstring(kRegistrarMaxScriptLength + 1, L' '), "too long"},
    };
    for (const Case& c : cases)
    {
        const RegistrarParseResult r = ParseRegistrarScript(c.script, kVars);
        const std::string shown = Narrow(c.script.substr(0, 80));
        EXPECT_FALSE(r.ok()) << shown;
        EXPECT_NE(r.error.find(c.error), std::string::npos) << shown << " gave: " << r.error;
        EXPECT_LE(r.errorOffset, c.script.size()) << shown;
    }
}

TEST(RegistrarScript, LimitsAreInclusive)
{
    const std::wstring atLimits[] = {
        L"HKCR { " + std::wstring(255, L'k') + L" }",
        L"HKCR { A { val " + std::wstring(16383, L'v') + L" = d '1' } }",
        L"HKCR { A = s '" + std::wstring(65535, L's') + L"' }",
        std::wstring(kRegistrarMaxScriptLength, L' '),
    };
    for (const std::wstring& script : atLimits)
        EXPECT_TRUE(ParseRegistrarScript(script, kVars).ok()) << Narrow(script.substr(0, 40));
}

TEST(RegistrarScript, BoundsNesting)
{
    auto nested = [](std::size_t levels) {
        std::wstring s = L"HKCU { ";
        for (std::size_t i = 0; i < levels; ++i)
            s += L"K { ";
        for (std::size_t i = 0; i < levels; ++i)
            s += L"} ";
        return s + L"}";
    };
    EXPECT_TRUE(ParseRegistrarScript(nested(kRegistrarMaxNesting - 1), kVars).ok());
    const RegistrarParseResult tooDeep = ParseRegistrarScript(nested(kRegistrarMaxNesting), kVars);
    EXPECT_FALSE(tooDeep.ok());
    EXPECT_NE(tooDeep.error.find("nested too deeply"), std::string::npos) << tooDeep.error;
    // Far too deep and never closed: must fail on depth, not run out of stack.
    EXPECT_FALSE(ParseRegistrarScript(nested(100000).substr(0, 400000), kVars).ok());
}

TEST(RegistrarScript, ReplacementTextIsInsertedAsItStands)
{
    // Quotes, percents and braces in a path are data: they neither end the string nor expand again.
    const std::wstring path = L"C:\\Program Files\\It's \"x\" {y}\\%TEMP%\\b''.dll";
    const RegistrarReplacements vars{{L"MODULE", path}, {L"Module_Raw", L"raw"}};
    const RegistrarParseResult r =
        ParseRegistrarScript(L"HKCR { S { I = s '%MODULE%' { val Both = s '[%MODULE%]%%%MODULE_RAW%' } } }", vars);
    ASSERT_TRUE(r.ok()) << r.error;
    const RegistrarKey& inproc = r.script->blocks.at(0).keys.at(0).children.at(0);
    ASSERT_TRUE(inproc.defaultValue.has_value());
    EXPECT_EQ(inproc.defaultValue->text, path);
    ASSERT_EQ(inproc.values.size(), 1u);
    EXPECT_EQ(inproc.values[0].text, L"[" + path + L"]%raw");

    // Replacement grows text: the total is bounded even when each string stays short enough.
    const RegistrarReplacements big{{L"BIG", std::wstring(60000, L'b')}};
    std::wstring many = L"HKCU { A { ";
    for (int i = 0; i < 100; ++i)
        many += L"val V" + std::to_wstring(i) + L" = s '%BIG%' ";
    const RegistrarParseResult grown = ParseRegistrarScript(many + L"} }", big);
    EXPECT_FALSE(grown.ok());
    EXPECT_NE(grown.error.find("after replacement"), std::string::npos) << grown.error;
}

TEST(RegistrarScript, PlansRegisterAndUnregister)
{
    struct Case {
        const wchar_t* script;
        const char* registerOps;
        const char* unregisterOps;
    };
    const Case cases[] = {
        {L"HKCU { NoRemove Software { NoRemove T { ForceRemove F = s 'f' { Sub { val V = d '1' } } } } }",
         "create Software;create Software\\T;deltree Software\\T\\F;create Software\\T\\F;"
         "set Software\\T\\F =s'f';create Software\\T\\F\\Sub;set Software\\T\\F\\Sub V=d1;",
         "deltree Software\\T\\F;"},
        // A plain key loses the values the script names, then goes if nothing else is left in it.
        {L"HKCU { P = s 'p' { val A = s 'a' Child } }", "create P;set P =s'p';set P A=s'a';create P\\Child;",
         "delempty P\\Child;delval P A;delval P ;delempty P;"},
        // NoRemove keeps its own values too; only what lies below it is unregistered.
        {L"HKCU { NoRemove N = s 'n' { val A = d '2' K } }", "create N;set N =s'n';set N A=d2;create N\\K;",
         "delempty N\\K;"},
        {L"HKCU { NoRemove S { Delete Old } }", "create S;deltree S\\Old;", ""},
        {L"HKCR { A } HKLM { B }", "create A;create B;", "delempty A;delempty B;"},
    };
    for (const Case& c : cases)
    {
        const RegistrarParseResult r = ParseRegistrarScript(c.script, kVars);
        ASSERT_TRUE(r.ok()) << Narrow(c.script) << ": " << r.error;
        EXPECT_EQ(DumpOperations(PlanRegistrarOperations(*r.script, RegistrarMode::Register)), c.registerOps)
            << Narrow(c.script);
        EXPECT_EQ(DumpOperations(PlanRegistrarOperations(*r.script, RegistrarMode::Unregister)), c.unregisterOps)
            << Narrow(c.script);
    }

    const RegistrarParseResult twoRoots = ParseRegistrarScript(L"HKCR { A } HKLM { B }", kVars);
    ASSERT_TRUE(twoRoots.ok());
    const auto ops = PlanRegistrarOperations(*twoRoots.script, RegistrarMode::Register);
    ASSERT_EQ(ops.size(), 2u);
    EXPECT_EQ(ops[0].root, RegistrarRoot::ClassesRoot);
    EXPECT_EQ(ops[1].root, RegistrarRoot::LocalMachine);
}

namespace {

const wchar_t kValidScript[] =
    L"HKCR\r\n{\r\n\tNoRemove CLSID\r\n\t{\r\n\t\tForceRemove {0F1E2D3C-0000-4000-8000-000000000001}"
    L" = s 'Name'\r\n\t\t{\r\n\t\t\tInprocServer32 = s '%MODULE%'\r\n\t\t\t{\r\n"
    L"\t\t\t\tval ThreadingModel = s 'Both'\r\n\t\t\t\tval Count = d '0x10'\r\n\t\t\t}\r\n"
    L"\t\t\t'It''s' { Delete Gone }\r\n\t\t}\r\n\t}\r\n}\r\n";

// Parsing must end with either a tree or an error inside the input, and a tree must plan.
void ParseAnything(const std::wstring& text)
{
    const RegistrarParseResult r = ParseRegistrarScript(text, kVars);
    if (!r.ok())
    {
        ASSERT_FALSE(r.error.empty());
        ASSERT_LE(r.errorOffset, text.size());
        return;
    }
    PlanRegistrarOperations(*r.script, RegistrarMode::Register);
    PlanRegistrarOperations(*r.script, RegistrarMode::Unregister);
}

} // namespace

TEST(RegistrarScript, SurvivesTruncationsAndMutations)
{
    const std::wstring valid = kValidScript;
    ASSERT_TRUE(ParseRegistrarScript(valid, kVars).ok());
    for (std::size_t n = 0; n < valid.size(); ++n)
        ParseAnything(valid.substr(0, n));

    static const wchar_t kAlphabet[] = L"{}'%=\r\n \t\\aZvsd0x9_";
    std::mt19937 rng(20240601);
    for (int i = 0; i < 20000; ++i)
    {
        std::wstring text = valid;
        const int edits = 1 + static_cast<int>(rng() % 4);
        for (int e = 0; e < edits; ++e)
        {
            const std::size_t at = rng() % text.size();
            switch (rng() % 4)
            {
            case 0:
                text[at] = kAlphabet[rng() % (sizeof(kAlphabet) / sizeof(wchar_t) - 1)];
                break;
            case 1:
                text[at] = static_cast<wchar_t>(rng() % 0x10000);
                break;
            case 2:
                text.erase(at, 1 + rng() % 8);
                break;
            default:
                text.insert(at, 1, kAlphabet[rng() % (sizeof(kAlphabet) / sizeof(wchar_t) - 1)]);
                break;
            }
            if (text.empty())
                text = L"{";
        }
        ParseAnything(text);
    }
}

TEST(RegistrarScript, SurvivesRandomText)
{
    std::mt19937 rng(7);
    for (int i = 0; i < 20000; ++i)
    {
        std::wstring text(rng() % 200, L' ');
        for (wchar_t& c : text)
            c = (rng() % 2) ? static_cast<wchar_t>(rng() % 0x80) : static_cast<wchar_t>(rng() % 0x10000);
        ParseAnything(text);
    }
}
