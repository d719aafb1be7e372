#include "ui/AccessKeyRules.h"

#include "language/AsciiCase.h"

namespace {

constexpr wchar_t kMarker = L'&';

std::wstring ToLowerAscii(std::wstring text)
{
    for (wchar_t& c : text)
        c = AsciiToLower(c);
    return text;
}

bool IsDoubledMarker(const std::wstring& text, std::size_t at)
{
    return at + 1 < text.size() && text[at + 1] == kMarker;
}

// Tells whether the "&" at `at` stands as in "(&F)": a bracket before it, the closing one two after.
bool IsBracketedKey(const std::wstring& text, std::size_t at, const std::wstring& brackets)
{
    return brackets.size() == 2 && at > 0 && at + 2 < text.size() && text[at - 1] == brackets[0] &&
           text[at + 2] == brackets[1];
}

// Where the marker for the key at chosen goes: the start of a later word that begins with it
// (after a blank, then a hyphen, then a slash), else the chosen position itself.
std::size_t MarkerPosition(const std::wstring& lower, std::size_t chosen)
{
    for (const wchar_t separator : {L' ', L'-', L'/'})
    {
        const std::size_t found = lower.find(std::wstring{separator, lower[chosen]}, chosen);
        if (found != std::wstring::npos)
            return found + 1;
    }
    return chosen;
}

// Takes the key written in brackets in the text when it is still free; empty when there is none.
std::wstring TakeWrittenKey(const std::wstring& text, const std::wstring& brackets, AccessKeySet& used)
{
    for (std::size_t at = text.find(kMarker); at != std::wstring::npos; at = text.find(kMarker, at))
    {
        if (IsDoubledMarker(text, at))
        {
            at += 2;
            continue;
        }
        if (IsBracketedKey(text, at, brackets))
        {
            std::wstring key(1, AsciiToLower(text[at + 1]));
            if (used.insert(key).second)
                return key;
        }
        ++at;
    }
    return {};
}

} // namespace

int RemoveAccessKeyMarkers(std::wstring& text)
{
    int removed = 0;
    for (std::size_t at = text.find(kMarker); at != std::wstring::npos; at = text.find(kMarker, at))
    {
        if (IsDoubledMarker(text, at))
        {
            at += 2;
            continue;
        }
        text.erase(at, 1);
        ++removed;
    }
    return removed;
}

int RemoveBracketedKeys(std::wstring& text, const std::wstring& brackets, bool eraseSingleMarkers)
{
    if (brackets.size() != 2)
        return 0;
    int removed = 0;
    for (std::size_t at = text.find(kMarker); at != std::wstring::npos; at = text.find(kMarker, at))
    {
        if (IsDoubledMarker(text, at))
        {
            at += 2;
        }
        else if (IsBracketedKey(text, at, brackets))
        {
            text.erase(at - 1, 4);
            --at;
            ++removed;
        }
        else if (eraseSingleMarkers)
        {
            text.erase(at, 1);
            ++removed;
        }
        else
        {
            ++at;
        }
    }
    return removed;
}

int RemoveParenAccessKeyMarkers(std::wstring& text)
{
    return RemoveBracketedKeys(text, GetParenKeyBrackets(), true);
}

int RemoveBracketAccessKeyMarkers(std::wstring& text)
{
    const int parenthesised = RemoveBracketedKeys(text, GetParenKeyBrackets(), false);
    return parenthesised + RemoveBracketedKeys(text, GetBracketKeyBrackets(), true);
}

std::wstring GetKeyBrackets()
{
    return {};
}

std::wstring GetParenKeyBrackets()
{
    return L"()";
}

std::wstring GetBracketKeyBrackets()
{
    return L"[]";
}

bool IsValidKey(const std::wstring& key)
{
    if (key.size() != 1)
        return false;
    const wchar_t c = key[0];
    return (c >= L'0' && c <= L'9') || (c >= L'a' && c <= L'z') || (c >= L'A' && c <= L'Z');
}

bool IsKeyTerminator(wchar_t c)
{
    static const std::wstring terminators = L")";
    return terminators.find(c) != std::wstring::npos;
}

std::wstring GetFreeKey(AccessKeySet& used)
{
    for (wchar_t letter = L'A'; letter <= L'Z'; ++letter)
    {
        if (used.insert(std::wstring(1, AsciiToLower(letter))).second)
            return std::wstring(1, letter);
    }
    return {};
}

std::size_t AssignKeys(AccessKeyOrder& records, AccessKeySet& used, const KeyTest& isValidKey)
{
    for (AccessKeyControl* record : records)
    {
        const std::wstring lower = ToLowerAscii(record->newText);
        std::size_t chosen = 0;
        while (chosen < lower.size() &&
               (!isValidKey(std::wstring(1, lower[chosen])) || used.count(std::wstring(1, lower[chosen])) != 0))
            ++chosen;
        if (chosen == lower.size())
            continue; // no free key: the text stays without a marker
        const std::wstring key(1, lower[chosen]);
        std::wstring text = record->newText;
        text.insert(MarkerPosition(lower, chosen), 1, kMarker);
        used.insert(key);
        record->SetNewTextAndKey(text, key);
    }
    return records.size();
}

std::size_t AssignBracketedKeys(AccessKeyOrder& records, AccessKeySet& used, const BracketedKeyRules& rules)
{
    for (AccessKeyControl* record : records)
    {
        const std::wstring written = TakeWrittenKey(record->oldText, rules.brackets, used);
        if (!written.empty())
        {
            record->SetNewTextAndKey(record->oldText, written);
            continue;
        }
        // Trailing blanks and punctuation ("...", ":") stay after the key.
        const std::wstring& text = record->newText;
        std::size_t end = text.size();
        while (end > 0 && !rules.isAlphanumeric(text[end - 1]) && !rules.isTerminator(text[end - 1]))
            --end;
        const std::wstring key = end == 0 ? std::wstring() : rules.getFreeKey(used);
        if (key.empty() || rules.brackets.size() != 2)
        {
            record->SetNewTextAndKey(text, {});
            continue;
        }
        std::wstring pattern = rules.brackets.substr(0, 1) + L"&" + key + rules.brackets.substr(1);
        std::wstring keyed = text;
        keyed.insert(end, pattern);
        record->SetNewTextAndKey(keyed, ToLowerAscii(key));
    }
    return records.size();
}

AccessKeyVariant GetAccessKeyVariant(const char* languageCode) noexcept
{
    if (languageCode == nullptr)
        return AccessKeyVariant::Inside;
    for (const char* bracketed : {"CHT", "CHS"})
    {
        if (AsciiCompareNoCase(languageCode, bracketed) == 0)
            return AccessKeyVariant::Bracket;
    }
    for (const char* parenthesised : {"JPN", "KOR"})
    {
        if (AsciiCompareNoCase(languageCode, parenthesised) == 0)
            return AccessKeyVariant::Parenthesis;
    }
    return AccessKeyVariant::Inside;
}
