/*
 * Scans and builds locale text with plain string work that keeps no state between calls. Matching
 * happens at a position that the caller advances by the length it gets back. Separators and
 * designators go through the same whole-token test, which also drives the mask, while times and
 * durations share one joining helper.
 */
#include "language/LocaleText.h"

#include <climits>
#include <cwchar>

std::size_t ReadDigitRun(std::wstring_view text, std::size_t position, unsigned& value)
{
    value = 0;
    std::size_t end = position;
    for (; end < text.size() && text[end] >= L'0' && text[end] <= L'9'; ++end)
    {
        const unsigned digit = static_cast<unsigned>(text[end] - L'0');
        // The limit is tested before multiplying, so the product cannot wrap: 429496729 followed
        // by 5 still fits as 4294967295, but followed by 6 it saturates. Once saturated, further
        // digits leave it there and are still counted in the length.
        value = value > (UINT_MAX - digit) / 10 ? UINT_MAX : value * 10 + digit;
    }
    return end - position;
}

unsigned ParseLeadingNumber(std::wstring_view text)
{
    unsigned value = 0;
    ReadDigitRun(text, 0, value);
    return value;
}

bool SeparatorAt(std::wstring_view text, std::size_t position, std::wstring_view separator)
{
    std::size_t length = 0;
    return MatchToken(text, position, separator, length);
}

bool MatchToken(std::wstring_view text, std::size_t position, std::wstring_view token, std::size_t& length)
{
    length = 0;
    // The position test must come first, because substr throws beyond the end; a position exactly
    // at the end gives an empty view, which matches no token.
    if (token.empty() || position > text.size() || text.substr(position).substr(0, token.size()) != token)
        return false;
    length = token.size();
    return true;
}

bool IsLocaleWhiteSpace(wchar_t ch)
{
    switch (ch)
    {
    case L' ':
    case L'\t':
    case L'\n':
    case L'\v':
    case L'\f':
    case L'\r':
    case 0x85:
    case 0xA0:
    case 0x1680:
    case 0x2028:
    case 0x2029:
    case 0x202F:
    case 0x205F:
    case 0x3000:
        return true;
    default:
        return ch >= 0x2000 && ch <= 0x200A;
    }
}

void RemoveWhiteSpace(std::wstring& text)
{
    std::erase_if(text, IsLocaleWhiteSpace);
}

std::wstring MakeLocaleMask(std::wstring_view text, std::wstring_view separator)
{
    std::wstring mask;
    mask.reserve(text.size());
    for (std::size_t i = 0; i < text.size();)
    {
        if (SeparatorAt(text, i, separator))
        {
            mask += separator;
            i += separator.size();
        }
        else
        {
            mask += IsLocaleWhiteSpace(text[i]) ? text[i] : L'?';
            ++i;
        }
    }
    return mask;
}

namespace {

std::wstring Number(int value, bool twoDigits)
{
    wchar_t digits[16] = {};
    // Two digits is a minimum width: 5 gives "05" but 123 stays "123".
    std::swprintf(digits, sizeof digits / sizeof digits[0], twoDigits ? L"%02d" : L"%d", value);
    return digits;
}

std::wstring JoinFields(int first, int second, int third, std::wstring_view separator,
                        std::wstring_view secondSeparator, bool hourLeadingZero)
{
    std::wstring text = Number(first, hourLeadingZero);
    text += separator;
    text += Number(second, true);
    text += secondSeparator;
    text += Number(third, true);
    return text;
}

} // namespace

std::wstring FormatTimeFieldsText(int first, int second, int third, std::wstring_view separator, bool hourLeadingZero)
{
    return JoinFields(first, second, third, separator, separator, hourLeadingZero);
}

std::wstring FormatDurationFieldsText(int first, int second, int third, std::wstring_view separator,
                                      bool hourLeadingZero)
{
    // For 1, 2, 3 with ":" and no leading zero this gives "1:02.03".
    return JoinFields(first, second, third, separator, L".", hourLeadingZero);
}
