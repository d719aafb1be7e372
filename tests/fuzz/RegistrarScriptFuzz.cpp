// Registrar scripts: a fault's offset lies inside the text, an accepted script written out again
// parses to the same tree, and its plans touch only well-formed key paths.

#include "FuzzInput.h"

#include "framework/RegistrarScript.h"

#include <cstddef>
#include <cstdint>
#include <string>

using namespace framework;

namespace {
const wchar_t* RootName(RegistrarRoot root)
{
    switch (root)
    {
    case RegistrarRoot::ClassesRoot:
        return L"HKCR";
    case RegistrarRoot::CurrentUser:
        return L"HKCU";
    case RegistrarRoot::LocalMachine:
        return L"HKLM";
    case RegistrarRoot::Users:
        return L"HKU";
    }
    return L"?";
}

// Doubles quotes and percent signs, which would otherwise end the string or open a replacement
// name: it's 5% becomes 'it''s 5%%' and a space that parts it from the next token.
void Quote(std::wstring& out, const std::wstring& text)
{
    out += L'\'';
    for (const wchar_t c : text)
    {
        if (c == L'\'' || c == L'%')
            out += c;
        out += c;
    }
    out += L"' ";
}

// Writes a string as = s 'text' and a value of another type as a decimal number, = d '42'.
void WriteValue(std::wstring& out, const RegistrarValue& value)
{
    out += L"= ";
    if (value.type == RegistrarValueType::String)
    {
        out += L"s ";
        Quote(out, value.text);
    }
    else
    {
        out += L"d ";
        Quote(out, std::to_wstring(value.number));
    }
}

void WriteKey(std::wstring& out, const RegistrarKey& key)
{
    // The flag's numeric value is the index, so the rows must follow the enum's order.
    static const wchar_t* const kFlags[] = {L"", L"NoRemove ", L"ForceRemove ", L"Delete "};
    out += kFlags[static_cast<int>(key.flag)];
    Quote(out, key.name);
    if (key.defaultValue)
        WriteValue(out, *key.defaultValue);
    if (key.values.empty() && key.children.empty())
        return;
    out += L"{\n";
    // Values and child keys sit in separate lists, so only the order within each list has to
    // survive the round trip.
    for (const RegistrarValue& value : key.values)
    {
        out += L"val ";
        Quote(out, value.name);
        WriteValue(out, value);
    }
    for (const RegistrarKey& child : key.children)
        WriteKey(out, child);
    out += L"}\n";
}

std::wstring Written(const RegistrarScript& script)
{
    std::wstring out;
    for (const RegistrarRootBlock& block : script.blocks)
    {
        out += RootName(block.root);
        out += L" {\n";
        for (const RegistrarKey& key : block.keys)
            WriteKey(out, key);
        out += L"}\n";
    }
    return out;
}

void CheckPlan(const RegistrarScript& script, RegistrarMode mode)
{
    for (const RegistrarOperation& op : PlanRegistrarOperations(script, mode))
    {
        // An empty path would mean the root itself.
        FUZZ_CHECK(!op.keyPath.empty());
        FUZZ_CHECK(op.keyPath.front() != L'\\' && op.keyPath.back() != L'\\');
        FUZZ_CHECK(op.keyPath.find(L"\\\\") == std::wstring::npos);
        if (mode == RegistrarMode::Unregister)
            FUZZ_CHECK(op.kind != RegistrarOpKind::CreateKey && op.kind != RegistrarOpKind::SetValue);
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Units as the resource holds them; the module's own variable stands in the table.
    const std::wstring text = WideFromUnits(data, size);
    const RegistrarReplacements replacements{{L"MODULE", L"C:\\Program Files\\Quorl\\Brenthax2.dll"}};
    const RegistrarParseResult parsed = ParseRegistrarScript(text, replacements);
    if (!parsed.ok())
    {
        // An offset equal to the size is allowed, since a fault can lie at the end of the text.
        FUZZ_CHECK(parsed.errorOffset <= text.size());
        FUZZ_CHECK(!parsed.error.empty());
        return 0;
    }
    CheckPlan(*parsed.script, RegistrarMode::Register);
    CheckPlan(*parsed.script, RegistrarMode::Unregister);

    const std::wstring again = Written(*parsed.script);
    // The written text can outgrow the accepted one: %MODULE% has 8 characters, the path put in
    // its place 36. Past the length limit there is nothing to compare.
    if (again.size() > kRegistrarMaxScriptLength)
        return 0;
    // No replacements are needed now: their values already stand in the tree, and Quote has
    // doubled the percent signs that remain.
    const RegistrarParseResult reparsed = ParseRegistrarScript(again, {});
    FUZZ_CHECK(reparsed.ok());
    FUZZ_CHECK(*reparsed.script == *parsed.script);
    return 0;
}
