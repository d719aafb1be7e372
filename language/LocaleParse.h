#pragma once

#include "language/LocaleValues.h"

#include <cstdint>
#include <string_view>

/// A local date and time of day, as the user's clock shows it.
struct LocalDateTime {
    int year = 0;
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;
};

/// The platform's conversions between time values (seconds since 1970 UTC) and local time, each
/// applying the daylight saving of the date itself; false when the platform cannot convert.
struct LocalClock {
    bool (*toLocal)(std::int64_t time, LocalDateTime& local) = nullptr;
    /// May give a negative time for a local time before 1970 UTC.
    bool (*fromLocal)(const LocalDateTime& local, std::int64_t& time) = nullptr;
};

/// Checks day 1-31, month 1-12 and the month's length; a year of 0-69 becomes 2000 + year and 70-99
/// 1900 + year (written back), and the year must then be 1970 to 2029.
bool ValidateDate(int& day, int& month, int& year);

/// Reads a date typed in the locale's order and separator into its local date (time of day 0):
/// kLocaleDone, kLocaleBadForm, kLocaleEmptyText, kLocaleNotValid or kLocaleOutOfRange.
int ScanDate(const LocaleValues& values, std::wstring_view text, LocalDateTime& date);

/// Reads a time of day typed with the locale's separator and designators into hour, minute and
/// second of time (the date is left alone); the same codes as ScanDate.
int ScanTime(const LocaleValues& values, std::wstring_view text, LocalDateTime& time);

/// Parses a date into time, keeping the local time of day of time (midnight when time is negative).
/// A date whose local start lies before 1970 UTC is out of range; time changes only on success.
int ParseDateValue(const LocaleValues& values, std::wstring_view text, std::int64_t& time, const LocalClock& clock);

/// Parses a time of day into time, on the local date of time; a negative time becomes -1. A result
/// before 1970 UTC is out of range; time changes only on success.
int ParseTimeValue(const LocaleValues& values, std::wstring_view text, std::int64_t& time, const LocalClock& clock);
