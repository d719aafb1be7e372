// The locale formatter against the platform's own NLS data. CTest runs this program once per locale
// (BRENTHAX_LANG sets the locale of the Wine process, BRENTHAX_EXPECT_LCID names it): in German in
// Berlin's zone, and in the other locales in UTC without the test of the zone.

#include "framework/String.h"
#include "framework/Time.h"
#include "language/LocaleFormat.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <cstdlib>
#include <ostream>
#include <string>

// Failures show texts and time values as they are.
static void PrintTo(const CString& text, std::ostream* os)
{
    *os << ::testing::PrintToString(text.GetStdString());
}

static void PrintTo(const CTime& time, std::ostream* os)
{
    *os << time.GetTime();
}

namespace {

// Masks are written with "#" for "?" here (runs of "?" can form trigraphs).
std::wstring Mask(std::wstring text)
{
    for (wchar_t& ch : text)
        ch = ch == L'#' ? L'?' : ch;
    return text;
}

// How the platform writes each tested locale: 29 February 1996, 10:36:59 and -1234567.891.
struct LocaleRow {
    LCID lcid;
    const wchar_t* date;
    const wchar_t* time;
    const wchar_t* dateMask;
    const wchar_t* timeMask;
    const wchar_t* number;      // two fraction digits
    const wchar_t* wholeNumber; // none
    const wchar_t* fields;      // 9, 5 and 7
    const wchar_t* afternoon;   // 13:30:00, as the locale writes it
};

const LocaleRow kLocales[] = {
    {0x0409, L"2/29/1996", L"10:36:59 AM", L"#/##/####", L"##:##:## ##", L"-1,234,567.89", L"-1,234,568", L"9:05:07",
     L"1:30:00 PM"},
    {0x0407, L"29.2.1996", L"10:36:59", L"##.#.####", L"##:##:##", L"-1.234.567,89", L"-1.234.568", L"09:05:07",
     L"13:30:00"},
    {0x040C, L"29/02/1996", L"10:36:59", L"##/##/####", L"##:##:##", L"-1\u00A0234\u00A0567,89",
     L"-1\u00A0234\u00A0568", L"09:05:07", L"13:30:00"},
    {0x0411, L"1996/2/29", L"10:36:59", L"####/#/##", L"##:##:##", L"-1,234,567.89", L"-1,234,568", L"9:05:07",
     L"13:30:00"},
    // Korean puts the designator first.
    {0x0412, L"1996. 2. 29.", L"AM 10:36:59", L"####. #. ###", L"## ##:##:##", L"-1,234,567.89", L"-1,234,568",
     L"9:05:07", L"PM 1:30:00"},
};

const LocaleRow* FindRow(LCID lcid)
{
    for (const LocaleRow& row : kLocales)
    {
        if (row.lcid == lcid)
            return &row;
    }
    return nullptr;
}

constexpr SYSTEMTIME kSample{1996, 2, 4, 29, 10, 36, 59, 0};

CTime LocalTime(WORD year, WORD month, WORD day, WORD hour, WORD minute, WORD second)
{
    const SYSTEMTIME local{year, month, 0, day, hour, minute, second, 0};
    CTime time;
    EXPECT_TRUE(CTime::FromLocalSystemTime(local, time));
    return time;
}

class LocaleFormatTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const char* expected = std::getenv("BRENTHAX_EXPECT_LCID");
        ASSERT_NE(expected, nullptr) << "CTest sets the locale and names its LCID";
        const LCID lcid = std::strtoul(expected, nullptr, 16);
        // A process in another locale than the one asked for fails rather than passes.
        ASSERT_EQ(::GetUserDefaultLCID(), lcid);
        ASSERT_EQ(::GetThreadLocale(), lcid);
        m_row = FindRow(lcid);
        ASSERT_NE(m_row, nullptr) << "no expected texts for LCID " << std::hex << lcid;
    }

    void TearDown() override { ::SetThreadLocale(::GetUserDefaultLCID()); }

    // Formats time and parses the texts back onto it, and the date onto no time at all.
    static void ExpectParsesBack(const CLocaleFormat& format, const CTime& time)
    {
        CString date, clock;
        ASSERT_EQ(format.FormatDate(time, date), kLocaleDone);
        ASSERT_EQ(format.FormatTime(time, clock), kLocaleDone);
        SCOPED_TRACE(::testing::PrintToString(time) + " " + ::testing::PrintToString(date) + " " +
                     ::testing::PrintToString(clock));
        CTime parsed = time;
        EXPECT_EQ(format.ParseDate(date, parsed), kLocaleDone);
        EXPECT_EQ(parsed, time);
        EXPECT_EQ(format.ParseTime(clock, parsed), kLocaleDone);
        EXPECT_EQ(parsed, time);
        // The text of the day at midnight is the start of that day.
        CTime midnight;
        ASSERT_EQ(format.ParseDate(date, midnight), kLocaleDone);
        SYSTEMTIME local{};
        ASSERT_TRUE(midnight.GetAsLocalSystemTime(local));
        EXPECT_EQ(local.wHour + local.wMinute + local.wSecond, 0);
        EXPECT_EQ(format.ParseTime(clock, midnight), kLocaleDone);
        EXPECT_EQ(midnight, time);
    }

    // The sample, its masks, fields and a number come out as the row says.
    static void ExpectWritesAsRow(const CLocaleFormat& format, const LocaleRow& row)
    {
        EXPECT_EQ(format.GetLocale(), row.lcid);
        CString text;
        const CTime sample = LocalTime(1996, 2, 29, 10, 36, 59);
        EXPECT_EQ(format.FormatDate(kSample, text), kLocaleDone);
        EXPECT_EQ(text, row.date);
        EXPECT_EQ(format.FormatTime(kSample, text), kLocaleDone);
        EXPECT_EQ(text, row.time);
        EXPECT_EQ(format.FormatDate(sample, text), kLocaleDone);
        EXPECT_EQ(text, row.date);
        EXPECT_EQ(format.FormatTime(sample, text), kLocaleDone);
        EXPECT_EQ(text, row.time);
        EXPECT_EQ(format.FormatTime(LocalTime(1996, 2, 29, 13, 30, 0), text), kLocaleDone);
        EXPECT_EQ(text, row.afternoon);
        EXPECT_EQ(format.FormatDateMask(text), kLocaleDone);
        EXPECT_EQ(text, Mask(row.dateMask));
        EXPECT_EQ(format.FormatTimeMask(text), kLocaleDone);
        EXPECT_EQ(text, Mask(row.timeMask));
        EXPECT_EQ(format.FormatTimeFields(9, 5, 7, text), kLocaleDone);
        EXPECT_EQ(text, row.fields);
        CString number = L"-1234567.891";
        EXPECT_EQ(format.FormatNumber(number, 2), kLocaleDone);
        EXPECT_EQ(number, row.number);
    }

    const LocaleRow* m_row = nullptr;
};

} // namespace

TEST_F(LocaleFormatTest, TheSampleFormatsAsThePlatformWritesIt)
{
    const CLocaleFormat format;
    ASSERT_TRUE(format.IsValid());
    ExpectWritesAsRow(format, *m_row);
}

TEST_F(LocaleFormatTest, DatesAndTimesAreThoseOfThePlatformsOwnFormats)
{
    const CLocaleFormat format;
    for (const SYSTEMTIME& local : {SYSTEMTIME{1970, 1, 4, 1, 0, 0, 0, 0}, SYSTEMTIME{2007, 8, 5, 31, 23, 59, 59, 0},
                                    SYSTEMTIME{2029, 12, 1, 31, 12, 0, 1, 0}})
    {
        wchar_t date[100] = {}, clock[100] = {};
        ASSERT_GT(::GetDateFormatW(LOCALE_USER_DEFAULT, DATE_SHORTDATE, &local, nullptr, date, 100), 0);
        ASSERT_GT(::GetTimeFormatW(LOCALE_USER_DEFAULT, 0, &local, nullptr, clock, 100), 0);
        CString text;
        EXPECT_EQ(format.FormatDate(local, text), kLocaleDone);
        EXPECT_EQ(text, date);
        EXPECT_EQ(format.FormatTime(local, text), kLocaleDone);
        EXPECT_EQ(text, clock);
    }
}

TEST_F(LocaleFormatTest, NoTimeIsEmptyAndAnotherNegativeValueIsTheMask)
{
    const CLocaleFormat format;
    const struct {
        std::int64_t time;
        const wchar_t* date;
        const wchar_t* clock;
    } cases[] = {
        {-1, L"", L""},
        {-2, m_row->dateMask, m_row->timeMask},
        {INT64_MIN, m_row->dateMask, m_row->timeMask},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.time);
        CString text = L"before";
        EXPECT_EQ(format.FormatDate(CTime(c.time), text), kLocaleDone);
        EXPECT_EQ(text, Mask(c.date));
        text = L"before";
        EXPECT_EQ(format.FormatTime(CTime(c.time), text), kLocaleDone);
        EXPECT_EQ(text, Mask(c.clock));
    }
}

TEST_F(LocaleFormatTest, ValuesThePlatformCannotConvertGiveMinus3AndLeaveTheText)
{
    const CLocaleFormat format;
    const SYSTEMTIME month13{1996, 13, 0, 1, 0, 0, 0, 0};
    const SYSTEMTIME hour25{1996, 2, 4, 29, 25, 0, 0, 0};
    CString text = L"before";
    EXPECT_EQ(format.FormatDate(month13, text), kLocaleNotValid);
    EXPECT_EQ(format.FormatTime(hour25, text), kLocaleNotValid);
    EXPECT_EQ(format.FormatDate(CTime(INT64_MAX), text), kLocaleNotValid);
    EXPECT_EQ(format.FormatTime(CTime(INT64_MAX), text), kLocaleNotValid);
    EXPECT_EQ(text, L"before");
    CTime time(INT64_MAX);
    EXPECT_EQ(format.ParseTime(L"10:36", time), kLocaleNotValid);
    EXPECT_EQ(format.ParseDate(m_row->date, time), kLocaleNotValid);
    EXPECT_EQ(time.GetTime(), INT64_MAX);
}

TEST_F(LocaleFormatTest, NumbersTakeTheLocalesSeparatorsAndGrouping)
{
    const CLocaleFormat format;
    CString number = L"-1234567.891";
    EXPECT_EQ(format.FormatNumber(number, 2), kLocaleDone);
    EXPECT_EQ(number, m_row->number);
    number = L"-1234567.891";
    EXPECT_EQ(format.FormatNumber(number, true), kLocaleDone);
    EXPECT_EQ(number, m_row->number);
    number = L"-1234567.891";
    EXPECT_EQ(format.FormatNumber(number, false), kLocaleDone);
    EXPECT_EQ(number, m_row->wholeNumber);
    for (const wchar_t* text : {L"12abc", L"1,234", L"1e5"})
    {
        SCOPED_TRACE(::testing::PrintToString(std::wstring(text)));
        number = text;
        EXPECT_EQ(format.FormatNumber(number, 2), kLocaleBadForm);
        EXPECT_EQ(number, text);
    }
    number = L"5";
    EXPECT_EQ(format.FormatNumber(number, -1), kLocaleBadForm);
    EXPECT_EQ(number, L"5");
}

TEST_F(LocaleFormatTest, EveryFormattedValueParsesBackToItself)
{
    const CLocaleFormat format;
    for (const CTime& time :
         {LocalTime(1996, 2, 29, 10, 36, 59), LocalTime(1996, 2, 29, 13, 30, 0), LocalTime(2000, 1, 1, 0, 0, 0),
          LocalTime(2007, 8, 31, 12, 0, 0), LocalTime(2007, 8, 31, 12, 59, 59), LocalTime(2029, 12, 31, 23, 59, 59),
          LocalTime(1970, 1, 2, 0, 0, 1)})
        ExpectParsesBack(format, time);
}

TEST_F(LocaleFormatTest, AThreadLocaleApartFromTheUsersIsUsedThroughout)
{
    // Japanese for an English user, English for everyone else: scripts and clocks differ.
    const LCID other = m_row->lcid == 0x0409 ? 0x0411 : 0x0409;
    ASSERT_TRUE(::SetThreadLocale(other));
    const CLocaleFormat format;
    EXPECT_EQ(format.GetLocale(), other);
    const LocaleRow* row = FindRow(other);
    ASSERT_NE(row, nullptr);
    ExpectWritesAsRow(format, *row);
    ExpectParsesBack(format, LocalTime(1996, 2, 29, 13, 30, 0));
    // A later object of the user's locale is not touched by it.
    ::SetThreadLocale(m_row->lcid);
    const CLocaleFormat own;
    CString text;
    EXPECT_EQ(own.FormatTime(kSample, text), kLocaleDone);
    EXPECT_EQ(text, m_row->time);
}

// Run with TZ=Europe/Berlin in the German locale only.
TEST_F(LocaleFormatTest, LocalTimeFollowsTheZoneAndTheDatesDaylightSaving)
{
    const CLocaleFormat format;
    SYSTEMTIME epoch{};
    ASSERT_TRUE(CTime(0).GetAsLocalSystemTime(epoch));
    ASSERT_EQ(epoch.wHour, 1) << "the zone is not Berlin's";
    const struct {
        std::int64_t time;
        const wchar_t* date;
        const wchar_t* clock;
    } cases[] = {
        // 29 February 1996 23:30 UTC, already 1 March in Berlin.
        {825636600, L"1.3.1996", L"00:30:00"},
        // 1 July 2024 22:30 UTC, in summer time: two hours ahead, whatever the season of the run.
        {1719873000, L"2.7.2024", L"00:30:00"},
        // 1 January 2024 22:30 UTC, one hour ahead.
        {1704148200, L"1.1.2024", L"23:30:00"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.time);
        CString text;
        EXPECT_EQ(format.FormatDate(CTime(c.time), text), kLocaleDone);
        EXPECT_EQ(text, c.date);
        EXPECT_EQ(format.FormatTime(CTime(c.time), text), kLocaleDone);
        EXPECT_EQ(text, c.clock);
        ExpectParsesBack(format, CTime(c.time));
    }
    // The first day of 1970 starts an hour before 1970 UTC here.
    CTime time(-1);
    EXPECT_EQ(format.ParseDate(L"1.1.1970", time), kLocaleOutOfRange);
    EXPECT_EQ(time.GetTime(), -1);
    EXPECT_EQ(format.ParseDate(L"2.1.1970", time), kLocaleDone);
    EXPECT_EQ(time.GetTime(), 86400 - 3600);
}
