#include "language/LocaleParse.h"

#include "language/LocaleText.h"

#include <climits>

namespace {

void SkipBlanks(std::wstring_view text, std::size_t& position)
{
    while (position < text.size() && text[position] == L' ')
        ++position;
}

// Skips the designator at position when it is there; tells whether it was.
bool SkipToken(std::wstring_view text, std::size_t& position, std::wstring_view token)
{
    std::size_t length = 0;
    if (!MatchToken(text, position, token, length))
        return false;
    position += length;
    return true;
}

// Reads up to three runs of digits joined by the separator, from position. Once `complete` numbers
// are read, any other character ends the reading; before that it is a bad form. Returns how many
// numbers were read, or -1 for a bad form.
int ReadNumbers(std::wstring_view text, std::size_t& position, std::wstring_view separator, int complete,
                unsigned (&numbers)[3])
{
    int count = 0;
    while (position < text.size() && count < 3)
    {
        const std::size_t digits = ReadDigitRun(text, position, numbers[count]);
        if (digits == 0)
            return -1;
        position += digits;
        ++count;
        if (position < text.size())
        {
            if (SeparatorAt(text, position, separator))
                position += separator.size();
            else if (count >= complete)
                break;
        }
    }
    return count;
}

// Converts a local time into time; before 1970 UTC is out of range, and time changes only on success.
int StoreLocal(const LocalDateTime& local, const LocalClock& clock, std::int64_t& time)
{
    std::int64_t converted = 0;
    if (!clock.fromLocal(local, converted))
        return kLocaleNotValid;
    if (converted < 0)
        return kLocaleOutOfRange;
    time = converted;
    return kLocaleDone;
}

// Gives the valid time value time the local date (date true) or the time of day of parsed.
int ReplaceLocalPart(std::int64_t& time, const LocalDateTime& parsed, bool date, const LocalClock& clock)
{
    LocalDateTime local;
    if (!clock.toLocal(time, local))
        return kLocaleNotValid;
    if (date)
    {
        local.year = parsed.year;
        local.month = parsed.month;
        local.day = parsed.day;
    }
    else
    {
        local.hour = parsed.hour;
        local.minute = parsed.minute;
        local.second = parsed.second;
    }
    return StoreLocal(local, clock, time);
}

int ToField(unsigned value)
{
    return value > static_cast<unsigned>(INT_MAX) ? -1 : static_cast<int>(value);
}

} // namespace

bool ValidateDate(int& day, int& month, int& year)
{
    if (day < 1 || day > 31 || month < 1 || month > 12)
        return false;
    if (year < 0 || (year >= 100 && year < 1970))
        return false;
    if (year < 100)
        year += year < 70 ? 2000 : 1900;
    if (year > 2029)
        return false;
    constexpr int kMonthDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const int length = month == 2 && year % 4 == 0 ? 29 : kMonthDays[month - 1];
    return day <= length;
}

int ScanDate(const LocaleValues& values, std::wstring_view text, LocalDateTime& date)
{
    if (!values.valid)
        return kLocaleNotValid;
    if (text.empty())
        return kLocaleEmptyText;
    std::size_t position = 0;
    SkipBlanks(text, position);
    unsigned numbers[3] = {};
    // What follows the third number is not the date's.
    if (ReadNumbers(text, position, values.dateSeparator, 3, numbers) < 3)
        return kLocaleBadForm;
    int day = 0, month = 0, year = 0;
    switch (values.dateOrder)
    {
    case 0:
        month = ToField(numbers[0]), day = ToField(numbers[1]), year = ToField(numbers[2]);
        break;
    case 1:
        day = ToField(numbers[0]), month = ToField(numbers[1]), year = ToField(numbers[2]);
        break;
    case 2:
        year = ToField(numbers[0]), month = ToField(numbers[1]), day = ToField(numbers[2]);
        break;
    default:
        return kLocaleNotValid;
    }
    if (!ValidateDate(day, month, year))
        return kLocaleOutOfRange;
    date = LocalDateTime{year, month, day, 0, 0, 0};
    return kLocaleDone;
}

int ScanTime(const LocaleValues& values, std::wstring_view text, LocalDateTime& time)
{
    if (!values.valid)
        return kLocaleNotValid;
    if (text.empty())
        return kLocaleEmptyText;
    const bool designatorFirst = values.twelveHourClock && values.designatorFirst;
    const bool designatorLast = values.twelveHourClock && !values.designatorFirst;
    std::size_t position = 0;
    bool am = false, pm = false;
    if (designatorFirst)
    {
        SkipBlanks(text, position);
        am = SkipToken(text, position, values.amDesignator);
        pm = SkipToken(text, position, values.pmDesignator);
        SkipBlanks(text, position);
    }
    unsigned numbers[3] = {};
    if (ReadNumbers(text, position, values.timeSeparator, 2, numbers) < 2)
        return kLocaleBadForm;
    if (designatorLast)
    {
        // Times are written with a blank before the designator ("1:30 PM").
        SkipBlanks(text, position);
        am = SkipToken(text, position, values.amDesignator);
        pm = SkipToken(text, position, values.pmDesignator);
    }
    unsigned hour = numbers[0];
    const unsigned minute = numbers[1];
    const unsigned second = numbers[2];
    if (hour > 23 || minute > 59 || second > 59)
        return kLocaleOutOfRange;
    // 12 AM is midnight and 12 PM noon; any other hour moves to the afternoon with PM.
    if (am && hour == 12)
    {
        hour = 0;
    }
    else if (pm && hour != 12)
    {
        hour += 12;
        if (hour > 23)
            return kLocaleOutOfRange;
    }
    time.hour = static_cast<int>(hour);
    time.minute = static_cast<int>(minute);
    time.second = static_cast<int>(second);
    return kLocaleDone;
}

int ParseDateValue(const LocaleValues& values, std::wstring_view text, std::int64_t& time, const LocalClock& clock)
{
    LocalDateTime date;
    if (const int result = ScanDate(values, text, date); result != kLocaleDone)
        return result;
    // The whole date must be representable, whatever time of day it gets.
    std::int64_t start = 0;
    if (const int result = StoreLocal(date, clock, start); result != kLocaleDone)
        return result;
    if (time < 0)
    {
        time = start;
        return kLocaleDone;
    }
    return ReplaceLocalPart(time, date, true, clock);
}

int ParseTimeValue(const LocaleValues& values, std::wstring_view text, std::int64_t& time, const LocalClock& clock)
{
    LocalDateTime parsed;
    if (const int result = ScanTime(values, text, parsed); result != kLocaleDone)
        return result;
    if (time < 0)
    {
        // No date to put the time on.
        time = -1;
        return kLocaleDone;
    }
    return ReplaceLocalPart(time, parsed, false, clock);
}
