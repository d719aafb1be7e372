/*
 * Checks the reading of dates and times by locale, and the reading of the locale's own values.
 * ScanDate and ScanTime turn text into calendar fields. ParseDateValue and ParseTimeValue replace
 * one half of an existing time value and keep the other half, going through a LocalClock that
 * converts between UTC seconds and local fields. The clocks here have fixed offsets, so results do
 * not depend on the machine's time zone. ReadLocaleValues is driven by a fake source that records
 * what is asked and can fail at a chosen item.
 */
#include "language/LocaleParse.h"

#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <vector>

namespace {

// The order is 0 for month, day, year, 1 for day, month, year and 2 for year, month, day. The
// valid flag has to be set by hand, because a default LocaleValues is refused by every parse. The
// time separator is filled in so that the same locale can also read times, on a 24-hour clock.
LocaleValues DateLocale(int order, const wchar_t* separator)
{
    LocaleValues values;
    values.valid = true;
    values.dateOrder = order;
    values.dateSeparator = separator;
    values.timeSeparator = L":";
    return values;
}

// Builds on the month-first date locale and adds what a 12-hour clock needs. The flag tells
// whether the designator stands before the time or after it.
LocaleValues TwelveHourLocale(bool designatorFirst, const wchar_t* am, const wchar_t* pm)
{
    LocaleValues values = DateLocale(0, L"/");
    values.twelveHourClock = true;
    values.designatorFirst = designatorFirst;
    values.amDesignator = am;
    values.pmDesignator = pm;
    return values;
}

// A clock of a fixed offset east of UTC, in seconds.
template <int Offset>
bool ToLocalAt(std::int64_t time, LocalDateTime& local)
{
    using namespace std::chrono;
    // The offset is a template argument, so each offset gives a plain function that needs no
    // captured state and can sit in a constexpr LocalClock.
    const sys_seconds point{seconds{time + Offset}};
    // Rounds down and not toward zero, so times before 1970 fall on the right day: -1 in UTC is
    // 23:59:59 on 31 December 1969.
    const sys_days day = floor<days>(point);
    const year_month_day date{day};
    const hh_mm_ss clock{point - day};
    local = LocalDateTime{int(date.year()),           int(unsigned(date.month())),  int(unsigned(date.day())),
                          int(clock.hours().count()), int(clock.minutes().count()), int(clock.seconds().count())};
    return true;
}

// The inverse of ToLocalAt for the same offset. The date is taken as it comes, so it must already
// be a real calendar day.
template <int Offset>
bool FromLocalAt(const LocalDateTime& local, std::int64_t& time)
{
    using namespace std::chrono;
    const sys_days day{year{local.year} / local.month / local.day};
    // Seconds of the local day start plus the time of day, moved back to UTC. Midnight on 1
    // January 1970 one hour east gives 0 - 3600 = -3600, the negative value that the range cases
    // below rely on.
    time = seconds{day.time_since_epoch()}.count() + local.hour * 3600 + local.minute * 60 + local.second - Offset;
    return true;
}

// Reports failure and leaves the output untouched, as does its counterpart below, so a parse that
// ignored the result would work on unset fields.
bool CannotConvertTo(std::int64_t, LocalDateTime&)
{
    return false;
}
bool CannotConvertFrom(const LocalDateTime&, std::int64_t&)
{
    return false;
}

// These clocks live at namespace scope because the ValueCase rows hold references to them.
constexpr LocalClock kUtc{ToLocalAt<0>, FromLocalAt<0>};
constexpr LocalClock kOneHourEast{ToLocalAt<3600>, FromLocalAt<3600>};
constexpr LocalClock kFiveHoursWest{ToLocalAt<-18000>, FromLocalAt<-18000>};
constexpr LocalClock kBrokenClock{CannotConvertTo, CannotConvertFrom};

// 29 February 1996 00:00 and 10:36:59 UTC.
constexpr std::int64_t kLeapDay = 825552000;
// 10:36:59 is 38219 seconds into the day.
constexpr std::int64_t kSample = kLeapDay + 10 * 3600 + 36 * 60 + 59;

// A text parsed onto a given time value, and what it gives.
struct ValueCase {
    const wchar_t* text;
    std::int64_t given;
    // A reference, so the clock must outlive the row.
    const LocalClock& clock;
    int result;
    std::int64_t time; // the value is left as given when the result is not 0
};

// The array is taken by reference to keep its length, and the parse function is a parameter so
// that dates and times share the same checks.
template <std::size_t N, typename Parse>
void ExpectEachParsesOnto(const ValueCase (&cases)[N], const LocaleValues& locale, Parse parse)
{
    for (const ValueCase& c : cases)
    {
        SCOPED_TRACE(testing::Message() << testing::PrintToString(std::wstring(c.text)) << " onto " << c.given);
        std::int64_t time = c.given;
        EXPECT_EQ(parse(locale, c.text, time, c.clock), c.result);
        // A failed parse must leave the caller's value exactly as it was, so the expected value
        // then is the given one and the time column only repeats it.
        EXPECT_EQ(time, c.result == kLocaleDone ? c.time : c.given);
    }
}

} // namespace

// The valid years are 1970 to 2029. Years 0 to 69 become 2000 to 2069 and 70 to 99 become 1970 to
// 1999, and the range is checked after that: 29 passes as 2029, while 30 becomes 2030 and is
// refused. Year 100 is not expanded.
TEST(LocaleParse, ValidateDateChecksTheCalendarAndExpandsTwoDigitYears)
{
    const struct {
        int day, month, year;
        bool valid;
        int expandedYear;
    } cases[] = {
        {29, 2, 2000, true, 2000},  {29, 2, 1996, true, 1996},  {29, 2, 1999, false, 1999}, {31, 4, 2005, false, 2005},
        {30, 4, 2005, true, 2005},  {31, 12, 2029, true, 2029}, {1, 1, 1969, false, 1969},  {1, 1, 1970, true, 1970},
        {1, 1, 2030, false, 2030},  {1, 1, 45, false, 2045},    {1, 1, 5, true, 2005},      {1, 1, 99, true, 1999},
        {1, 1, 0, true, 2000},      {1, 1, 29, true, 2029},     {1, 1, 30, false, 2030},    {1, 1, 69, false, 2069},
        {1, 1, 70, true, 1970},     {1, 1, 100, false, 100},    {1, 1, -1, false, -1},      {0, 1, 2000, false, 2000},
        {32, 1, 2000, false, 2000}, {1, 0, 2000, false, 2000},  {1, 13, 2000, false, 2000}, {29, 2, 96, true, 1996},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.day << "/" << c.month << "/" << c.year);
        // The year is written back in place, so the call needs variables and not the constant row.
        int day = c.day, month = c.month, year = c.year;
        EXPECT_EQ(ValidateDate(day, month, year), c.valid);
        // The year is also checked for refused short years, since the expansion happens even when
        // the date is then turned down. It must leave -1 alone.
        if (c.valid || c.year < 100)
        {
            EXPECT_EQ(year, c.expandedYear);
        }
    }
}

// Leading spaces are skipped but a tab is not, and text made of spaces is a bad form where empty
// text has its own result. The separator must match exactly, including its space in ". ". Whatever
// follows the third number is ignored, which lets a date with a time after it through. A
// well-formed text with an impossible day or month is out of range: "29/2/1996" read month first
// asks for month 29.
TEST(LocaleParse, DatesAreReadInTheLocalesOrder)
{
    const struct {
        int order;
        const wchar_t* separator;
        const wchar_t* text;
        int result;
        LocalDateTime date;
    } cases[] = {
        {1, L".", L"29.02.1996", kLocaleDone, {1996, 2, 29}},
        {1, L".", L"29.02", kLocaleBadForm, {}},
        {1, L".", L"29-02-1996", kLocaleBadForm, {}},
        {1, L".", L"31.02.1996", kLocaleOutOfRange, {}},
        {1, L".", L"29.02.1996 12:00", kLocaleDone, {1996, 2, 29}},
        {1, L".", L"", kLocaleEmptyText, {}},
        {1, L".", L"   1.3.96", kLocaleDone, {1996, 3, 1}},
        {1, L".", L"   ", kLocaleBadForm, {}},
        {1, L".", L"\t1.3.96", kLocaleBadForm, {}},
        {1, L".", L"1.3.", kLocaleBadForm, {}},
        {1, L".", L"1..3.96", kLocaleBadForm, {}},
        {1, L".", L"29.02.1996.", kLocaleDone, {1996, 2, 29}},
        {0, L"/", L"2/29/1996", kLocaleDone, {1996, 2, 29}},
        {0, L"/", L"29/2/1996", kLocaleOutOfRange, {}},
        {2, L"/", L"1996/2/29", kLocaleDone, {1996, 2, 29}},
        {2, L". ", L"1996. 2. 29.", kLocaleDone, {1996, 2, 29}},
        {2, L". ", L"1996.2.29", kLocaleBadForm, {}},
        // Runs of digits too long for 32 bits would wrap: 2^32 + 29 and 2^32 + 1996.
        {1, L".", L"4294967325.02.1996", kLocaleOutOfRange, {}},
        {1, L".", L"29.02.4294969292", kLocaleOutOfRange, {}},
        // An empty separator never occurs between the numbers.
        {1, L"", L"29021996", kLocaleBadForm, {}},
        {3, L".", L"29.02.1996", kLocaleNotValid, {}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.order << " " << testing::PrintToString(std::wstring(c.text)));
        // No successful row expects year 1 or month 1, so a field that was not written shows up.
        LocalDateTime date{1, 1, 1, 1, 1, 1};
        ASSERT_EQ(ScanDate(DateLocale(c.order, c.separator), c.text, date), c.result);
        if (c.result == kLocaleDone)
        {
            EXPECT_EQ(date.year, c.date.year);
            EXPECT_EQ(date.month, c.date.month);
            EXPECT_EQ(date.day, c.date.day);
        }
    }
}

// With a designator, 12 AM becomes 0, 12 PM stays 12, and PM adds 12 to other hours: 1:30 PM gives
// 13:30, 0:30 PM gives 12:30, and 13:30PM would give 25 and is out of range. Designators match by
// exact case and on the locale's side of the time. One that trails without matching is ignored, so
// "1:30 pm" stays 1:30, but "PM 1:30" is a bad form where a number must come first. Hours and
// minutes are required, seconds are optional.
TEST(LocaleParse, TimesAreReadWithTheLocalesClockAndDesignators)
{
    const LocaleValues twentyFour = DateLocale(1, L".");
    const LocaleValues last = TwelveHourLocale(false, L"AM", L"PM");
    const LocaleValues first = TwelveHourLocale(true, L"\uC624\uC804", L"\uC624\uD6C4");
    const LocaleValues noDesignators = TwelveHourLocale(false, L"", L"");
    const struct {
        const LocaleValues& locale;
        const wchar_t* text;
        int result;
        int hour, minute, second;
    } cases[] = {
        {last, L"12:15AM", kLocaleDone, 0, 15, 0},
        {last, L"1:30PM", kLocaleDone, 13, 30, 0},
        {last, L"13:30PM", kLocaleOutOfRange, 0, 0, 0},
        {last, L"10:36", kLocaleDone, 10, 36, 0},
        {last, L"1:30 PM", kLocaleDone, 13, 30, 0},
        {last, L"10:36:59 AM", kLocaleDone, 10, 36, 59},
        {last, L"11:59:59  PM", kLocaleDone, 23, 59, 59},
        {last, L"12:00 PM", kLocaleDone, 12, 0, 0},
        {last, L"12:00 AM", kLocaleDone, 0, 0, 0},
        {last, L"0:30 PM", kLocaleDone, 12, 30, 0},
        {last, L"1:30 pm", kLocaleDone, 1, 30, 0},
        {last, L"10", kLocaleBadForm, 0, 0, 0},
        {last, L"10:", kLocaleBadForm, 0, 0, 0},
        {last, L"10 36", kLocaleBadForm, 0, 0, 0},
        {last, L"PM 1:30", kLocaleBadForm, 0, 0, 0},
        {last, L"", kLocaleEmptyText, 0, 0, 0},
        {last, L"24:00", kLocaleOutOfRange, 0, 0, 0},
        {last, L"10:60", kLocaleOutOfRange, 0, 0, 0},
        {last, L"10:30:60", kLocaleOutOfRange, 0, 0, 0},
        // 2^32 + 10 would wrap to 10.
        {last, L"4294967306:00", kLocaleOutOfRange, 0, 0, 0},
        {first, L"\uC624\uD6C4 1:30:00", kLocaleDone, 13, 30, 0},
        {first, L"\uC624\uD6C41:30", kLocaleDone, 13, 30, 0},
        {first, L" \uC624\uD6C4 1:30", kLocaleDone, 13, 30, 0},
        {first, L"\uC624\uC804 12:05:09", kLocaleDone, 0, 5, 9},
        {first, L"\uC624\uD6C4 12:05", kLocaleDone, 12, 5, 0},
        {first, L"1:30", kLocaleDone, 1, 30, 0},
        {first, L"1:30 \uC624\uD6C4", kLocaleDone, 1, 30, 0},
        {twentyFour, L"13:30", kLocaleDone, 13, 30, 0},
        {twentyFour, L"1:30 PM", kLocaleDone, 1, 30, 0},
        {twentyFour, L"23:59:59", kLocaleDone, 23, 59, 59},
        {twentyFour, L"10:36:59:12", kLocaleDone, 10, 36, 59},
        // An empty designator is never found, so 12 stays noon.
        {noDesignators, L"12:30", kLocaleDone, 12, 30, 0},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::PrintToString(std::wstring(c.text)));
        // The sevens show that missing seconds are written as 0 and not left over, as no
        // successful row expects a 7.
        LocalDateTime time{1996, 2, 29, 7, 7, 7};
        ASSERT_EQ(ScanTime(c.locale, c.text, time), c.result);
        if (c.result == kLocaleDone)
        {
            EXPECT_EQ(time.hour, c.hour);
            EXPECT_EQ(time.minute, c.minute);
            EXPECT_EQ(time.second, c.second);
            // Reading a time must not disturb the date already in the fields.
            EXPECT_EQ(time.day, 29);
        }
    }
}

// The empty text is included because the locale is checked first: the result is kLocaleNotValid
// and not kLocaleEmptyText.
TEST(LocaleParse, ANotValidLocaleRefusesEveryParse)
{
    const LocaleValues notValid;
    LocalDateTime fields;
    std::int64_t time = kSample;
    for (const wchar_t* text : {L"29.02.1996", L"10:36", L""})
    {
        SCOPED_TRACE(testing::PrintToString(std::wstring(text)));
        EXPECT_EQ(ScanDate(notValid, text, fields), kLocaleNotValid);
        EXPECT_EQ(ScanTime(notValid, text, fields), kLocaleNotValid);
        EXPECT_EQ(ParseDateValue(notValid, text, time, kUtc), kLocaleNotValid);
        EXPECT_EQ(ParseTimeValue(notValid, text, time, kUtc), kLocaleNotValid);
        EXPECT_EQ(time, kSample);
    }
}

// The given value supplies the local time of day, and a negative one means there is none, so
// midnight is used. In the row with 23:30 UTC, the local time is 00:30 on 1 March; putting 00:30
// on 2 March and going back an hour gives two days after the leap day less 1800 seconds. For
// kSample one hour east, 11:36:59 on 1 January 1970 would itself be a positive time, yet the date
// is refused because its midnight is -3600.
TEST(LocaleParse, DateValuesKeepTheTimeOfDayAndStartIn1970)
{
    const LocaleValues german = DateLocale(1, L".");
    const ValueCase cases[] = {
        {L"29.02.1996", -1, kUtc, kLocaleDone, kLeapDay},
        {L"29.02.1996", -2, kUtc, kLocaleDone, kLeapDay},
        {L"29.02.1996", kSample - 40 * 86400, kUtc, kLocaleDone, kSample},
        {L"29.02.1996", kSample, kOneHourEast, kLocaleDone, kSample},
        // 23:30 UTC is already 1 March 00:30 an hour east: the local time of day is kept.
        {L"02.03.1996", kLeapDay + 23 * 3600 + 1800, kOneHourEast, kLocaleDone, kLeapDay + 2 * 86400 - 1800},
        {L"01.01.1970", -1, kUtc, kLocaleDone, 0},
        {L"01.01.1970", -1, kFiveHoursWest, kLocaleDone, 18000},
        // East of UTC the first day of 1970 starts before time 0, whatever time of day it gets.
        {L"01.01.1970", -1, kOneHourEast, kLocaleOutOfRange, -1},
        {L"01.01.1970", kSample, kOneHourEast, kLocaleOutOfRange, kSample},
        {L"02.01.1970", -1, kOneHourEast, kLocaleDone, 86400 - 3600},
        {L"29.02.1996", kSample, kBrokenClock, kLocaleNotValid, kSample},
        {L"31.02.1996", kSample, kUtc, kLocaleOutOfRange, kSample},
        {L"29.02", kSample, kUtc, kLocaleBadForm, kSample},
    };
    ExpectEachParsesOnto(cases, german, ParseDateValue);
}

// The given value supplies the local date, which can differ from the UTC date. In the 12:15 AM row
// it is 1 March, whose local midnight is 86400 - 3600 seconds after the leap day, and 900 more
// make a quarter past. A negative given value counts as success but comes back as -1, even from
// -5. Given 1800 one hour east, 12:10 AM works out as 600 - 3600 = -3000 and is refused.
TEST(LocaleParse, TimeValuesStayOnTheGivenLocalDate)
{
    const LocaleValues english = TwelveHourLocale(false, L"AM", L"PM");
    const ValueCase cases[] = {
        {L"1:30 PM", kSample, kUtc, kLocaleDone, kLeapDay + 13 * 3600 + 1800},
        {L"10:36:59 AM", kLeapDay, kUtc, kLocaleDone, kSample},
        // 00:30 on 1 March at one hour east is 23:30 UTC on the leap day.
        {L"12:15 AM", kLeapDay + 23 * 3600 + 1800, kOneHourEast, kLocaleDone, kLeapDay + 86400 - 3600 + 900},
        // Without a given date there is nothing to put the time on.
        {L"10:36", -1, kUtc, kLocaleDone, -1},
        {L"10:36", -5, kUtc, kLocaleDone, -1},
        // 00:10 local on 1 January 1970, one hour east, lies before 1970 UTC.
        {L"12:10 AM", 1800, kOneHourEast, kLocaleOutOfRange, 1800},
        {L"10:36", kSample, kBrokenClock, kLocaleNotValid, kSample},
        {L"13:30 PM", kSample, kUtc, kLocaleOutOfRange, kSample},
        {L"x", kSample, kUtc, kLocaleBadForm, kSample},
    };
    ExpectEachParsesOnto(cases, english, ParseTimeValue);
}

namespace {

// The values of a locale like en-US, with one read made to fail.
struct FakeLocale {
    // Texts as the source would return them, before they are turned into flags and numbers. A
    // ClockKind of "0" means the 12-hour clock.
    std::map<LocaleItem, std::wstring> values{
        {LocaleItem::DateSeparator, L"/"},
        {LocaleItem::TimeSeparator, L":"},
        {LocaleItem::ShortDatePicture, L"M/d/yyyy"},
        {LocaleItem::TimePicture, L"h:mm:ss tt"},
        {LocaleItem::ClockKind, L"0"},
        {LocaleItem::DesignatorPosition, L"0"},
        {LocaleItem::AmDesignator, L"AM"},
        {LocaleItem::PmDesignator, L"PM"},
        {LocaleItem::DateOrder, L"0"},
        {LocaleItem::DecimalSeparator, L"."},
        {LocaleItem::ThousandSeparator, L","},
        {LocaleItem::Grouping, L"3;0"},
        {LocaleItem::FractionDigits, L"2"},
        {LocaleItem::LeadingZero, L"1"},
        {LocaleItem::NegativeOrder, L"1"},
        {LocaleItem::HourLeadingZero, L"0"},
    };
    // Null lets every read succeed.
    const LocaleItem* failing = nullptr;
    std::vector<LocaleItem> asked;

    // Runs the real reader against the map. The item is logged before the failure check, so a
    // failing item is the last one in the log, and its output string is left unset.
    LocaleValues Read()
    {
        return ReadLocaleValues([this](LocaleItem item, std::wstring& value) {
            asked.push_back(item);
            if (failing && *failing == item)
                return false;
            // Uses at, which throws for an item without an entry, so an unexpected request cannot
            // pass as an empty value.
            value = values.at(item);
            return true;
        });
    }
};

} // namespace

TEST(LocaleValues, EveryValueReadMakesTheLocaleValid)
{
    FakeLocale locale;
    const LocaleValues values = locale.Read();
    EXPECT_TRUE(values.valid);
    // Comparing with the whole order table shows that each item is asked for once and in that
    // order, which the failure test below depends on.
    EXPECT_EQ(locale.asked, std::vector<LocaleItem>(std::begin(kLocaleReadOrder), std::end(kLocaleReadOrder)));
    EXPECT_EQ(values.dateSeparator, L"/");
    EXPECT_EQ(values.timeSeparator, L":");
    EXPECT_EQ(values.shortDatePicture, L"M/d/yyyy");
    EXPECT_EQ(values.timePicture, L"h:mm:ss tt");
    EXPECT_TRUE(values.twelveHourClock);
    EXPECT_FALSE(values.designatorFirst);
    EXPECT_EQ(values.amDesignator, L"AM");
    EXPECT_EQ(values.pmDesignator, L"PM");
    EXPECT_EQ(values.dateOrder, 0);
    EXPECT_EQ(values.number.decimalSeparator, L".");
    EXPECT_EQ(values.number.thousandSeparator, L",");
    // The grouping text "3;0" yields its first group size.
    EXPECT_EQ(values.number.grouping, 3u);
    EXPECT_EQ(values.number.fractionDigits, 2u);
    EXPECT_TRUE(values.number.leadingZero);
    EXPECT_EQ(values.number.negativeOrder, 1u);
    EXPECT_FALSE(values.hourLeadingZero);
}

// "10" sets the designator flag through its "1", "2x" gives date order 2 and "42" gives negative
// order 4. The count of fraction digits is the contrast: its "10" is read as a whole number.
TEST(LocaleValues, FlagsLookAtTheFirstCharacterOnly)
{
    FakeLocale locale;
    locale.values[LocaleItem::ClockKind] = L"1";
    locale.values[LocaleItem::DesignatorPosition] = L"10";
    locale.values[LocaleItem::DateOrder] = L"2x";
    locale.values[LocaleItem::LeadingZero] = L"0";
    locale.values[LocaleItem::NegativeOrder] = L"42";
    locale.values[LocaleItem::HourLeadingZero] = L"1";
    locale.values[LocaleItem::FractionDigits] = L"10";
    const LocaleValues values = locale.Read();
    ASSERT_TRUE(values.valid);
    EXPECT_FALSE(values.twelveHourClock);
    EXPECT_TRUE(values.designatorFirst);
    EXPECT_EQ(values.dateOrder, 2);
    EXPECT_FALSE(values.number.leadingZero);
    EXPECT_EQ(values.number.negativeOrder, 4u);
    EXPECT_TRUE(values.hourLeadingZero);
    EXPECT_EQ(values.number.fractionDigits, 10u);
}

TEST(LocaleValues, AFailedReadStopsThereAndLeavesTheLocaleNotValid)
{
    // The loop variable must be a reference into the table, because its address is used below both
    // to select the failing item and to work out its index.
    for (const LocaleItem& item : kLocaleReadOrder)
    {
        SCOPED_TRACE(testing::Message() << "failing read " << static_cast<int>(item));
        FakeLocale locale;
        locale.failing = &item;
        // Set to "1" so that a false flag at the end proves the value was not taken over; with the
        // usual "0" it would be false either way.
        locale.values[LocaleItem::HourLeadingZero] = L"1";
        const LocaleValues values = locale.Read();
        EXPECT_FALSE(values.valid);
        const std::size_t failed = static_cast<std::size_t>(&item - kLocaleReadOrder);
        ASSERT_FALSE(locale.asked.empty());
        EXPECT_EQ(locale.asked.back(), item);
        // A failure at index n leaves n successful reads and the failed one, and nothing may be
        // asked after it.
        EXPECT_EQ(locale.asked.size(), failed + 1);
        // Values read before the failure are kept, those from it on stay empty: the date separator
        // is read first, the thousand separator eleventh, the hour's leading zero last.
        ASSERT_EQ(kLocaleReadOrder[10], LocaleItem::ThousandSeparator);
        EXPECT_EQ(values.dateSeparator.empty(), failed == 0);
        // The thousand separator has index 10, so a failure at 10 or earlier leaves it empty and
        // one at 11 or later finds it filled.
        EXPECT_EQ(values.number.thousandSeparator.empty(), failed <= 10);
        EXPECT_FALSE(values.hourLeadingZero);
    }
}

// Here the read itself succeeds and the content is refused. The empty text matters too, since it
// has no first character to look at.
TEST(LocaleValues, ADateOrderOtherThan0To2StopsTheRead)
{
    for (const wchar_t* order : {L"3", L"", L"-1", L"x"})
    {
        SCOPED_TRACE(testing::PrintToString(std::wstring(order)));
        FakeLocale locale;
        locale.values[LocaleItem::DateOrder] = order;
        const LocaleValues values = locale.Read();
        EXPECT_FALSE(values.valid);
        EXPECT_EQ(locale.asked.back(), LocaleItem::DateOrder);
        // The designators come before the date order in the read sequence and are kept, while the
        // decimal separator comes after it and stays empty.
        EXPECT_EQ(values.pmDesignator, L"PM");
        EXPECT_TRUE(values.number.decimalSeparator.empty());
        LocalDateTime fields;
        // The partly filled values must not be used, so the scan refuses a date that would be fine
        // in the unchanged locale.
        EXPECT_EQ(ScanDate(values, L"2/29/1996", fields), kLocaleNotValid);
    }
}
