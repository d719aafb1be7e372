/*
 * Collects the conventions of a locale through a reader that the caller supplies, turning each
 * text into a string, flag or number. One loop fetches the items in a fixed order and one switch
 * files each of them. The first item that cannot be read or accepted ends the loop, so the valid
 * flag has to be checked before the other members are relied on.
 */
#include "language/LocaleValues.h"

#include "language/LocaleText.h"

namespace {

// Flags look at the first character of their value only.
bool FirstIs(const std::wstring& value, wchar_t ch)
{
    return !value.empty() && value.front() == ch;
}

unsigned FirstDigit(const std::wstring& value)
{
    // An empty value or one that starts with anything but a digit counts as 0.
    return !value.empty() && value.front() >= L'0' && value.front() <= L'9' ? value.front() - L'0' : 0;
}

// Stores one value; false when it ends construction (a date order the formatter cannot follow).
bool Store(LocaleValues& values, LocaleItem item, const std::wstring& value)
{
    // There is no default case: a new LocaleItem needs a case here and a place in
    // kLocaleReadOrder, or its value is never stored.
    switch (item)
    {
    case LocaleItem::DateSeparator:
        values.dateSeparator = value;
        break;
    case LocaleItem::TimeSeparator:
        values.timeSeparator = value;
        break;
    case LocaleItem::ShortDatePicture:
        values.shortDatePicture = value;
        break;
    case LocaleItem::TimePicture:
        values.timePicture = value;
        break;
    case LocaleItem::ClockKind:
        // This flag is set by "0", unlike the others, which are set by "1"; an empty value
        // therefore means a 24-hour clock.
        values.twelveHourClock = FirstIs(value, L'0');
        break;
    case LocaleItem::DesignatorPosition:
        values.designatorFirst = FirstIs(value, L'1');
        break;
    case LocaleItem::AmDesignator:
        values.amDesignator = value;
        break;
    case LocaleItem::PmDesignator:
        values.pmDesignator = value;
        break;
    case LocaleItem::DateOrder:
        if (value.empty() || value.front() < L'0' || value.front() > L'2')
            return false;
        values.dateOrder = value.front() - L'0';
        break;
    case LocaleItem::DecimalSeparator:
        values.number.decimalSeparator = value;
        break;
    case LocaleItem::ThousandSeparator:
        values.number.thousandSeparator = value;
        break;
    case LocaleItem::Grouping:
        values.number.grouping = ParseLeadingNumber(value);
        break;
    case LocaleItem::FractionDigits:
        values.number.fractionDigits = ParseLeadingNumber(value);
        break;
    case LocaleItem::LeadingZero:
        values.number.leadingZero = FirstIs(value, L'1');
        break;
    case LocaleItem::NegativeOrder:
        values.number.negativeOrder = FirstDigit(value);
        break;
    case LocaleItem::HourLeadingZero:
        values.hourLeadingZero = FirstIs(value, L'1');
        break;
    }
    return true;
}

} // namespace

LocaleValues ReadLocaleValues(const LocaleValueReader& read)
{
    LocaleValues values;
    std::wstring value;
    for (LocaleItem item : kLocaleReadOrder)
    {
        // Emptied each time so that a reader which appends, or leaves the text alone, cannot pass
        // on the previous item's value.
        value.clear();
        if (!read(item, value) || !Store(values, item, value))
            return values;
    }
    values.valid = true;
    return values;
}
