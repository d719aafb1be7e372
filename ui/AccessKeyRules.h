#pragma once

// The rules by which access keys are written into texts: removing the markers a text carries and
// choosing a free key, inside the text ("&File") or as a bracketed capital after it ("(&F)", "[&F]").

#include "ui/AccessKeyControl.h"

#include <cstddef>
#include <functional>
#include <set>
#include <string>
#include <vector>

/// The keys already given in one run, each a one-character string.
using AccessKeySet = std::set<std::wstring>;

/// The records that need a key, in the order they get one.
using AccessKeyOrder = std::vector<AccessKeyControl*>;

/// Tells whether a character is a letter or digit of any script.
using AlphanumericTest = std::function<bool(wchar_t)>;

/// Erases every single "&" of text; a doubled "&&" stays. Returns the number erased.
int RemoveAccessKeyMarkers(std::wstring& text);

/// Removes every key written in the brackets (two characters, "()" or "[]"), as "(&F)", whole; also
/// erases every other single "&" when eraseSingleMarkers. Returns the number of removals, 0 for
/// brackets of another length.
int RemoveBracketedKeys(std::wstring& text, const std::wstring& brackets, bool eraseSingleMarkers);

/// Removes the parenthesised keys and every single "&".
int RemoveParenAccessKeyMarkers(std::wstring& text);

/// Removes the parenthesised keys (single markers stay for the next step), then the keys in square
/// brackets and every single "&".
int RemoveBracketAccessKeyMarkers(std::wstring& text);

/// The brackets of each way of writing keys: none inside the text.
std::wstring GetKeyBrackets();
std::wstring GetParenKeyBrackets();
std::wstring GetBracketKeyBrackets();

/// Tells whether the key is exactly one character, 0-9, a-z or A-Z.
bool IsValidKey(const std::wstring& key);

/// Tells whether the character ends a key written after a text: ")".
bool IsKeyTerminator(wchar_t c);

/// Takes the first letter A-Z not used yet into used (lower case) and returns it in upper case;
/// empty when all 26 are used.
std::wstring GetFreeKey(AccessKeySet& used);

/// Tells whether a one-character string may be a key.
using KeyTest = std::function<bool(const std::wstring&)>;

/// Gives each record, in order, the first free character of its new text that isValidKey takes as
/// key, marked inside the text, at the start of a word where one starts with it. Returns the number
/// of records.
std::size_t AssignKeys(AccessKeyOrder& records, AccessKeySet& used, const KeyTest& isValidKey = IsValidKey);

/// What the bracketed way of writing keys asks of its assigner.
struct BracketedKeyRules {
    std::wstring brackets;
    AlphanumericTest isAlphanumeric;
    std::function<bool(wchar_t)> isTerminator;
    std::function<std::wstring(AccessKeySet&)> getFreeKey;
};

/// Gives each record, in order, the key written in brackets in its old text when that key is still
/// free, else a free capital in brackets after its last letter or digit. Returns the number of records.
std::size_t AssignBracketedKeys(AccessKeyOrder& records, AccessKeySet& used, const BracketedKeyRules& rules);

/// The three ways of writing keys, one per assigner.
enum class AccessKeyVariant { Inside, Parenthesis, Bracket };

/// Returns the way the language (a three-letter code, any case; null counts as empty) writes keys:
/// brackets for CHT and CHS, parentheses for JPN and KOR, inside the text for every other.
AccessKeyVariant GetAccessKeyVariant(const char* languageCode) noexcept;
