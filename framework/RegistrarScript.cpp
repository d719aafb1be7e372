#include "framework/RegistrarScript.h"

#include <algorithm>
#include <array>

namespace framework {

namespace {

bool IsSpace(wchar_t c) noexcept
{
    return c == L' ' || c == L'\t' || c == L'\r' || c == L'\n' || c == L'\v' || c == L'\f' || c == 0xFEFF;
}

wchar_t FoldAscii(wchar_t c) noexcept
{
    return (c >= L'A' && c <= L'Z') ? static_cast<wchar_t>(c - L'A' + L'a') : c;
}

bool EqualsIgnoreCase(std::wstring_view a, std::wstring_view b) noexcept
{
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](wchar_t x, wchar_t y) { return FoldAscii(x) == FoldAscii(y); });
}

bool IsVariableChar(wchar_t c) noexcept
{
    return (c >= L'A' && c <= L'Z') || (c >= L'a' && c <= L'z') || (c >= L'0' && c <= L'9') || c == L'_';
}

struct RootName {
    std::wstring_view shortName;
    std::wstring_view longName;
    RegistrarRoot root;
};

constexpr std::array<RootName, 4> kRootNames{{
    {L"HKCR", L"HKEY_CLASSES_ROOT", RegistrarRoot::ClassesRoot},
    {L"HKCU", L"HKEY_CURRENT_USER", RegistrarRoot::CurrentUser},
    {L"HKLM", L"HKEY_LOCAL_MACHINE", RegistrarRoot::LocalMachine},
    {L"HKU", L"HKEY_USERS", RegistrarRoot::Users},
}};

std::optional<std::uint32_t> ParseNumber(std::wstring_view s) noexcept
{
    std::uint64_t n = 0;
    if (s.size() > 2 && s[0] == L'0' && (s[1] == L'x' || s[1] == L'X'))
    {
        s.remove_prefix(2);
        if (s.size() > 8)
            return std::nullopt;
        for (wchar_t c : s)
        {
            unsigned digit;
            if (c >= L'0' && c <= L'9')
                digit = static_cast<unsigned>(c - L'0');
            else if (FoldAscii(c) >= L'a' && FoldAscii(c) <= L'f')
                digit = static_cast<unsigned>(FoldAscii(c) - L'a' + 10);
            else
                return std::nullopt;
            n = n * 16 + digit;
        }
        return static_cast<std::uint32_t>(n);
    }
    if (s.empty())
        return std::nullopt;
    for (wchar_t c : s)
    {
        if (c < L'0' || c > L'9')
            return std::nullopt;
        n = n * 10 + static_cast<unsigned>(c - L'0');
        if (n > 0xFFFFFFFFu)
            return std::nullopt;
    }
    return static_cast<std::uint32_t>(n);
}

enum class TokenKind { End, Open, Close, Equals, Word, Quoted };

struct Token {
    TokenKind kind = TokenKind::End;
    std::size_t offset = 0;
    std::wstring text;
};

class Parser {
public:
    Parser(std::wstring_view in, const RegistrarReplacements& vars) : m_in(in), m_vars(vars) {}

    RegistrarParseResult Run()
    {
        RegistrarParseResult result;
        RegistrarScript script;
        if (m_in.size() > kRegistrarMaxScriptLength)
            Fail(0, "the script is too long");
        else
            ParseScript(script);
        if (m_failed)
        {
            result.errorOffset = m_errorOffset;
            result.error = m_error;
        }
        else
        {
            result.script = std::move(script);
        }
        return result;
    }

private:
    bool Fail(std::size_t offset, const char* message)
    {
        if (!m_failed)
        {
            m_failed = true;
            m_errorOffset = offset;
            m_error = message;
        }
        return false;
    }

    std::size_t WordEnd(std::size_t p) const noexcept
    {
        while (p < m_in.size() && !IsSpace(m_in[p]) && m_in[p] != L'=' && m_in[p] != L'\'' && m_in[p] != L'\0')
            ++p;
        return p;
    }

    bool Lex(Token& t)
    {
        if (m_hasPeek)
        {
            m_hasPeek = false;
            t = std::move(m_peek);
            return true;
        }
        while (m_pos < m_in.size() && IsSpace(m_in[m_pos]))
            ++m_pos;
        t.offset = m_pos;
        t.text.clear();
        if (m_pos >= m_in.size())
        {
            t.kind = TokenKind::End;
            return true;
        }
        const wchar_t c = m_in[m_pos];
        if (c == L'\0')
            return Fail(m_pos, "the script holds a NUL character");
        if (c == L'=')
        {
            t.kind = TokenKind::Equals;
            ++m_pos;
            return true;
        }
        if (c == L'\'')
            return LexQuoted(t);
        const std::size_t end = WordEnd(m_pos);
        const std::wstring_view word = m_in.substr(m_pos, end - m_pos);
        // "}}" closes two bodies, while "{...}" with other characters is a name such as a GUID.
        if (word.find_first_not_of(L"{}") == std::wstring_view::npos)
        {
            t.kind = c == L'{' ? TokenKind::Open : TokenKind::Close;
            ++m_pos;
            return true;
        }
        // Braces belong to a bare name only as one enclosing pair; "A{" or "}B" is a typo, not a name.
        const std::size_t brace = word.find_first_of(L"{}");
        if (brace != std::wstring_view::npos &&
            (word.front() != L'{' || word.back() != L'}' || word.size() < 3 ||
             word.substr(1, word.size() - 2).find_first_of(L"{}") != std::wstring_view::npos))
            return Fail(m_pos, "a brace is joined to a name; separate it with white space");
        if (word.find(L'%') != std::wstring_view::npos)
            return Fail(m_pos, "replacement variables are allowed only in quoted strings");
        if (end < m_in.size() && m_in[end] == L'\'')
            return Fail(end, "a quote directly follows a name");
        t.kind = TokenKind::Word;
        t.text.assign(word);
        m_pos = end;
        return true;
    }

    bool Append(std::wstring& out, std::wstring_view piece, std::size_t offset)
    {
        if (piece.size() > kRegistrarMaxStringLength - out.size())
            return Fail(offset, "a quoted string is too long");
        if (piece.size() > kRegistrarMaxReplacedTotal - m_total)
            return Fail(offset, "the script is too long after replacement");
        m_total += piece.size();
        out.append(piece);
        return true;
    }

    const std::wstring* FindVariable(std::wstring_view name) const
    {
        for (const auto& [key, value] : m_vars)
            if (EqualsIgnoreCase(key, name))
                return &value;
        return nullptr;
    }

    bool LexQuoted(Token& t)
    {
        const std::size_t open = m_pos++;
        t.kind = TokenKind::Quoted;
        for (;;)
        {
            if (m_pos >= m_in.size())
                return Fail(open, "a quoted string has no closing quote");
            const wchar_t c = m_in[m_pos];
            if (c == L'\0')
                return Fail(m_pos, "the script holds a NUL character");
            if (c == L'\'')
            {
                if (m_pos + 1 < m_in.size() && m_in[m_pos + 1] == L'\'')
                {
                    if (!Append(t.text, L"'", m_pos))
                        return false;
                    m_pos += 2;
                    continue;
                }
                ++m_pos;
                break;
            }
            if (c == L'%')
            {
                if (!LexVariable(t.text))
                    return false;
                continue;
            }
            if (!Append(t.text, std::wstring_view(&m_in[m_pos], 1), m_pos))
                return false;
            ++m_pos;
        }
        if (m_pos < m_in.size())
        {
            const wchar_t next = m_in[m_pos];
            if (!IsSpace(next) && next != L'{' && next != L'}' && next != L'=')
                return Fail(m_pos, "a closing quote is not followed by white space");
        }
        return true;
    }

    bool LexVariable(std::wstring& out)
    {
        const std::size_t start = m_pos++;
        if (m_pos < m_in.size() && m_in[m_pos] == L'%')
        {
            ++m_pos;
            return Append(out, L"%", start);
        }
        std::size_t end = m_pos;
        while (end < m_in.size() && IsVariableChar(m_in[end]))
            ++end;
        if (end >= m_in.size() || m_in[end] != L'%')
            return Fail(start, "a replacement variable has no closing percent sign");
        const std::wstring* value = FindVariable(m_in.substr(m_pos, end - m_pos));
        if (value == nullptr)
            return Fail(start, "unknown replacement variable");
        m_pos = end + 1;
        return Append(out, *value, start);
    }

    bool Peek(const Token*& t)
    {
        if (!m_hasPeek)
        {
            if (!Lex(m_peek))
                return false;
            m_hasPeek = true;
        }
        t = &m_peek;
        return true;
    }

    bool IsWord(const Token& t, std::wstring_view word) const noexcept
    {
        return t.kind == TokenKind::Word && EqualsIgnoreCase(t.text, word);
    }

    std::optional<RegistrarKeyFlag> Modifier(const Token& t) const noexcept
    {
        if (IsWord(t, L"NoRemove"))
            return RegistrarKeyFlag::NoRemove;
        if (IsWord(t, L"ForceRemove"))
            return RegistrarKeyFlag::ForceRemove;
        if (IsWord(t, L"Delete"))
            return RegistrarKeyFlag::Delete;
        return std::nullopt;
    }

    void ParseScript(RegistrarScript& script)
    {
        Token t;
        for (;;)
        {
            if (!Lex(t) || t.kind == TokenKind::End)
                return;
            if (t.kind != TokenKind::Word)
                return void(Fail(t.offset, "a root key is expected"));
            const auto root = std::find_if(kRootNames.begin(), kRootNames.end(), [&](const RootName& r) {
                return EqualsIgnoreCase(t.text, r.shortName) || EqualsIgnoreCase(t.text, r.longName);
            });
            if (root == kRootNames.end())
                return void(Fail(t.offset, "unknown root key"));
            RegistrarRootBlock& block = script.blocks.emplace_back();
            block.root = root->root;
            if (!Lex(t))
                return;
            if (t.kind != TokenKind::Open)
                return void(Fail(t.offset, "'{' is expected after a root key"));
            if (!ParseBody(block.keys, nullptr, 1, t.offset))
                return;
        }
    }

    // Reads entries up to and including the closing brace of a body opened at openOffset.
    bool ParseBody(std::vector<RegistrarKey>& keys, std::vector<RegistrarValue>* values, std::size_t depth,
                   std::size_t openOffset)
    {
        if (depth > kRegistrarMaxNesting)
            return Fail(openOffset, "keys are nested too deeply");
        Token t;
        for (;;)
        {
            if (!Lex(t))
                return false;
            if (t.kind == TokenKind::Close)
                return true;
            if (t.kind == TokenKind::End)
                return Fail(openOffset, "a '{' has no matching '}'");
            if (IsWord(t, L"val"))
            {
                if (values == nullptr)
                    return Fail(t.offset, "a named value must be inside a key");
                if (!ParseNamedValue(values->emplace_back()))
                    return false;
                continue;
            }
            if (!ParseKey(t, keys.emplace_back(), depth))
                return false;
        }
    }

    bool ParseKey(Token& t, RegistrarKey& key, std::size_t depth)
    {
        if (const auto flag = Modifier(t))
        {
            key.flag = *flag;
            if (!Lex(t))
                return false;
            if (Modifier(t))
                return Fail(t.offset, "a key has more than one modifier");
        }
        if (IsWord(t, L"val"))
            return Fail(t.offset, "a key named val must be quoted");
        if (t.kind != TokenKind::Word && t.kind != TokenKind::Quoted)
            return Fail(t.offset, "a key name is expected");
        if (t.text.empty())
            return Fail(t.offset, "a key name is empty");
        if (t.text.size() > kRegistrarMaxKeyNameLength)
            return Fail(t.offset, "a key name is too long");
        if (t.text.find(L'\\') != std::wstring::npos)
            return Fail(t.offset, "a key name holds a backslash");
        key.name = std::move(t.text);
        const std::size_t nameOffset = t.offset;

        const Token* next = nullptr;
        if (!Peek(next))
            return false;
        if (next->kind == TokenKind::Equals)
        {
            Lex(t);
            if (!ParseValueData(key.defaultValue.emplace()))
                return false;
            if (!Peek(next))
                return false;
        }
        if (next->kind == TokenKind::Open)
        {
            Lex(t);
            if (!ParseBody(key.children, &key.values, depth + 1, t.offset))
                return false;
        }
        if (key.flag == RegistrarKeyFlag::Delete && (key.defaultValue || !key.values.empty() || !key.children.empty()))
            return Fail(nameOffset, "a key marked Delete takes no values or subkeys");
        return true;
    }

    bool ParseNamedValue(RegistrarValue& value)
    {
        Token t;
        if (!Lex(t))
            return false;
        if ((t.kind != TokenKind::Word && t.kind != TokenKind::Quoted) || t.text.empty())
            return Fail(t.offset, "a named value has no name");
        if (t.text.size() > kRegistrarMaxValueNameLength)
            return Fail(t.offset, "a value name is too long");
        value.name = std::move(t.text);
        if (!Lex(t))
            return false;
        if (t.kind != TokenKind::Equals)
            return Fail(t.offset, "'=' is expected after a value name");
        return ParseValueData(value);
    }

    // Reads "s 'text'" or "d 'number'" after an '='.
    bool ParseValueData(RegistrarValue& value)
    {
        Token t;
        if (!Lex(t))
            return false;
        if (IsWord(t, L"s"))
            value.type = RegistrarValueType::String;
        else if (IsWord(t, L"d"))
            value.type = RegistrarValueType::Dword;
        else
            return Fail(t.offset, "a value type s or d is expected");
        if (!Lex(t))
            return false;
        if (t.kind != TokenKind::Quoted)
            return Fail(t.offset, "a quoted value is expected");
        if (value.type == RegistrarValueType::String)
        {
            value.text = std::move(t.text);
            return true;
        }
        const auto number = ParseNumber(t.text);
        if (!number)
            return Fail(t.offset, "a number is malformed or out of range");
        value.number = *number;
        return true;
    }

    std::wstring_view m_in;
    const RegistrarReplacements& m_vars;
    std::size_t m_pos = 0;
    std::size_t m_total = 0;
    Token m_peek;
    bool m_hasPeek = false;
    bool m_failed = false;
    std::size_t m_errorOffset = 0;
    std::string m_error;
};

RegistrarOperation MakeOperation(RegistrarOpKind kind, RegistrarRoot root, const std::wstring& path)
{
    RegistrarOperation op;
    op.kind = kind;
    op.root = root;
    op.keyPath = path;
    return op;
}

void PlanKey(const RegistrarKey& key, RegistrarRoot root, const std::wstring& parent, RegistrarMode mode,
             std::vector<RegistrarOperation>& ops)
{
    const std::wstring path = parent.empty() ? key.name : parent + L'\\' + key.name;
    if (mode == RegistrarMode::Register)
    {
        if (key.flag == RegistrarKeyFlag::Delete || key.flag == RegistrarKeyFlag::ForceRemove)
            ops.push_back(MakeOperation(RegistrarOpKind::DeleteTree, root, path));
        if (key.flag == RegistrarKeyFlag::Delete)
            return;
        ops.push_back(MakeOperation(RegistrarOpKind::CreateKey, root, path));
        if (key.defaultValue)
        {
            ops.push_back(MakeOperation(RegistrarOpKind::SetValue, root, path));
            ops.back().value = *key.defaultValue;
            ops.back().value.name.clear();
        }
        for (const RegistrarValue& value : key.values)
        {
            ops.push_back(MakeOperation(RegistrarOpKind::SetValue, root, path));
            ops.back().value = value;
        }
        for (const RegistrarKey& child : key.children)
            PlanKey(child, root, path, mode, ops);
        return;
    }

    switch (key.flag)
    {
    case RegistrarKeyFlag::Delete:
        return;
    case RegistrarKeyFlag::ForceRemove:
        ops.push_back(MakeOperation(RegistrarOpKind::DeleteTree, root, path));
        return;
    case RegistrarKeyFlag::NoRemove:
    case RegistrarKeyFlag::None:
        break;
    }
    for (const RegistrarKey& child : key.children)
        PlanKey(child, root, path, mode, ops);
    if (key.flag == RegistrarKeyFlag::NoRemove)
        return;
    for (const RegistrarValue& value : key.values)
    {
        ops.push_back(MakeOperation(RegistrarOpKind::DeleteValue, root, path));
        ops.back().value.name = value.name;
    }
    if (key.defaultValue)
        ops.push_back(MakeOperation(RegistrarOpKind::DeleteValue, root, path));
    ops.push_back(MakeOperation(RegistrarOpKind::DeleteKeyIfEmpty, root, path));
}

} // namespace

RegistrarParseResult ParseRegistrarScript(std::wstring_view text, const RegistrarReplacements& replacements)
{
    return Parser(text, replacements).Run();
}

std::vector<RegistrarOperation> PlanRegistrarOperations(const RegistrarScript& script, RegistrarMode mode)
{
    std::vector<RegistrarOperation> ops;
    for (const RegistrarRootBlock& block : script.blocks)
        for (const RegistrarKey& key : block.keys)
            PlanKey(key, block.root, std::wstring(), mode, ops);
    return ops;
}

} // namespace framework
