/*
 * Formats and parses dates, times and numbers by the settings of one Windows locale. The
 * constructor reads those settings once into m_values and points m_numberFormat at the separators
 * there; the other methods work from this snapshot. Formatting with a picture or a number format
 * goes through FormatIntoText, which handles the two-call pattern of the platform functions, while
 * parsing goes through ParseOnto to the portable parsers, with kSystemClock supplying the local
 * time conversions. Results are status codes, and output texts and times are replaced only on
 * success.
 */
#include "language/LocaleFormat.h"

#include "framework/ComBoundary.h"
#include "language/LocaleParse.h"
#include "language/LocaleText.h"

#include <string>

namespace {

// Each value the formatter reads, with the locale information it comes from.
struct LocaleItemType {
    LocaleItem item;
    LCTYPE type;
};

// ReadLocaleItem searches this by item, so the order of rows is free, but an item without a row is
// reported as unreadable.
constexpr LocaleItemType kLocaleItemTypes[] = {
    {LocaleItem::DateSeparator, LOCALE_SDATE},
    {LocaleItem::TimeSeparator, LOCALE_STIME},
    {LocaleItem::ShortDatePicture, LOCALE_SSHORTDATE},
    {LocaleItem::TimePicture, LOCALE_STIMEFORMAT},
    {LocaleItem::ClockKind, LOCALE_ITIME},
    {LocaleItem::DesignatorPosition, LOCALE_ITIMEMARKPOSN},
    {LocaleItem::AmDesignator, LOCALE_S1159},
    {LocaleItem::PmDesignator, LOCALE_S2359},
    {LocaleItem::DateOrder, LOCALE_IDATE},
    {LocaleItem::DecimalSeparator, LOCALE_SDECIMAL},
    {LocaleItem::ThousandSeparator, LOCALE_STHOUSAND},
    {LocaleItem::Grouping, LOCALE_SGROUPING},
    {LocaleItem::FractionDigits, LOCALE_IDIGITS},
    {LocaleItem::LeadingZero, LOCALE_ILZERO},
    {LocaleItem::NegativeOrder, LOCALE_INEGNUMBER},
    {LocaleItem::HourLeadingZero, LOCALE_ITLZERO},
};

// Locale values longer than this are not read.
constexpr int kLocaleValueLength = 89;

bool ReadLocaleItem(LCID locale, LocaleItem item, std::wstring& value)
{
    for (const LocaleItemType& row : kLocaleItemTypes)
    {
        if (row.item != item)
            continue;
        wchar_t buffer[kLocaleValueLength] = {};
        // The size includes the terminating null, so the longest value that fits has 88
        // characters. A longer one makes the call return 0, and value is left as it was.
        if (::GetLocaleInfoW(locale, row.type, buffer, kLocaleValueLength) <= 0)
            return false;
        value = buffer;
        return true;
    }
    return false;
}

bool ToLocal(std::int64_t time, LocalDateTime& local)
{
    SYSTEMTIME system{};
    if (!CTime(time).GetAsLocalSystemTime(system))
        return false;
    local = LocalDateTime{system.wYear, system.wMonth, system.wDay, system.wHour, system.wMinute, system.wSecond};
    return true;
}

bool FromLocal(const LocalDateTime& local, std::int64_t& time)
{
    // The day of the week and the milliseconds stay zero, since LocalDateTime does not carry them.
    SYSTEMTIME system{};
    system.wYear = static_cast<WORD>(local.year);
    system.wMonth = static_cast<WORD>(local.month);
    system.wDay = static_cast<WORD>(local.day);
    system.wHour = static_cast<WORD>(local.hour);
    system.wMinute = static_cast<WORD>(local.minute);
    system.wSecond = static_cast<WORD>(local.second);
    CTime converted;
    if (!CTime::FromLocalSystemTime(system, converted))
        return false;
    time = converted.GetTime();
    return true;
}

constexpr LocalClock kSystemClock{ToLocal, FromLocal};

// Runs a platform formatting call twice, for the length and then into a buffer of that length, and
// stores the text in text; failure when either call fails (text unchanged).
template <typename Format>
int FormatIntoText(Format format, int failure, CString& text)
{
    // The platform counts the terminating null in both results. For "10:36:59" the first call
    // gives 9, the buffer gets 10 slots, the second call gives 9 again, and the resize below
    // leaves the 8 visible characters.
    const int length = format(nullptr, 0);
    if (length <= 0)
        return failure;
    return NoThrow(kLocaleNoMemory, [&]() -> int {
        std::wstring buffer(static_cast<std::size_t>(length) + 1, L'\0');
        const int written = format(buffer.data(), length + 1);
        if (written <= 0)
            return failure;
        buffer.resize(static_cast<std::size_t>(written) - 1);
        // The assignment comes last because the format call may still be reading from text:
        // FormatNumber passes the same string as source and target.
        text = CString(std::move(buffer));
        return kLocaleDone;
    });
}

using ParseFunction = int (*)(const LocaleValues&, std::wstring_view, std::int64_t&, const LocalClock&);

int ParseOnto(ParseFunction parse, const LocaleValues& values, const CString& text, CTime& time)
{
    // The parser gets the present time as its starting value and changes only this copy, so a
    // failed parse leaves the caller's time alone.
    std::int64_t value = time.GetTime();
    const int result = parse(values, text.GetStdString(), value, kSystemClock);
    if (result == kLocaleDone)
        time = CTime(value);
    return result;
}

// The shapes of dates and times are taken from 29 February 1996 (a Thursday), 10:36:59.
constexpr SYSTEMTIME kMaskSample{1996, 2, 4, 29, 10, 36, 59, 0};

} // namespace

// The locale is that of the constructing thread; a later change of the thread's locale has no
// effect on this object. If reading the settings throws, default values take the place of a
// half-read set.
CLocaleFormat::CLocaleFormat() : m_locale(::GetThreadLocale())
{
    if (!NoThrow(false, [&] {
            m_values = ReadLocaleValues(
                [this](LocaleItem item, std::wstring& value) { return ReadLocaleItem(m_locale, item, value); });
        }))
        m_values = LocaleValues{};
    m_numberFormat.NumDigits = m_values.number.fractionDigits;
    m_numberFormat.LeadingZero = m_values.number.leadingZero ? 1 : 0;
    m_numberFormat.Grouping = m_values.number.grouping;
    // Both separator pointers refer to storage inside m_values, so m_values must not be reassigned
    // or its separators changed after this point.
    m_numberFormat.lpDecimalSep = m_values.number.decimalSeparator.data();
    m_numberFormat.lpThousandSep = m_values.number.thousandSeparator.data();
    m_numberFormat.NegativeOrder = m_values.number.negativeOrder;
}

CLocaleFormat::~CLocaleFormat() = default;

int CLocaleFormat::FormatWithPicture(const SYSTEMTIME& time, bool date, CString& text) const
{
    if (!m_values.valid)
        return kLocaleNotValid;
    auto format = [&](wchar_t* buffer, int size) {
        // The flags are zero because the picture alone determines the layout; both pictures come
        // from the snapshot.
        return date ? ::GetDateFormatW(m_locale, 0, &time, m_values.shortDatePicture.c_str(), buffer, size)
                    : ::GetTimeFormatW(m_locale, 0, &time, m_values.timePicture.c_str(), buffer, size);
    };
    return FormatIntoText(format, kLocaleNotValid, text);
}

int CLocaleFormat::FormatMask(bool date, CString& text) const
{
    CString sample;
    // A real date or time is formatted first and its text then turned into a mask, so the mask
    // follows the locale's own field order and separators. In the sample, the 4 after the month is
    // the day of the week, which SYSTEMTIME places before the day.
    if (const int result = FormatWithPicture(kMaskSample, date, sample); result != kLocaleDone)
        return result;
    return NoThrow(kLocaleNoMemory, [&] {
        text = CString(MakeLocaleMask(sample.GetStdString(), date ? m_values.dateSeparator : m_values.timeSeparator));
        return kLocaleDone;
    });
}

int CLocaleFormat::FormatValue(const CTime& time, bool date, CString& text) const
{
    if (!m_values.valid)
        return kLocaleNotValid;
    // The value -1 means no time and gives an empty text. It is tested before IsValid so that it
    // can never come out as a mask, which is what other invalid times produce.
    if (time.GetTime() == -1)
    {
        text.Empty();
        return kLocaleDone;
    }
    if (!time.IsValid())
        return FormatMask(date, text);
    SYSTEMTIME local{};
    if (!time.GetAsLocalSystemTime(local))
        return kLocaleNotValid;
    return FormatWithPicture(local, date, text);
}

int CLocaleFormat::FormatDate(const CTime& time, CString& text) const
{
    return FormatValue(time, true, text);
}

int CLocaleFormat::FormatTime(const CTime& time, CString& text) const
{
    return FormatValue(time, false, text);
}

int CLocaleFormat::FormatDate(const SYSTEMTIME& time, CString& text) const
{
    // The fields are used as given, with no conversion to local time and none of the special cases
    // FormatValue has for a CTime.
    return FormatWithPicture(time, true, text);
}

int CLocaleFormat::FormatTime(const SYSTEMTIME& time, CString& text) const
{
    return FormatWithPicture(time, false, text);
}

int CLocaleFormat::FormatDateMask(CString& text) const
{
    return FormatMask(true, text);
}

int CLocaleFormat::FormatTimeMask(CString& text) const
{
    return FormatMask(false, text);
}

int CLocaleFormat::FormatTimeFields(int first, int second, int third, CString& text) const
{
    if (!m_values.valid)
        return kLocaleNotValid;
    return NoThrow(kLocaleNoMemory, [&] {
        // No platform call is involved; the locale contributes only its time separator and its
        // rule for a leading zero in the hour.
        text = CString(FormatTimeFieldsText(first, second, third, m_values.timeSeparator, m_values.hourLeadingZero));
        return kLocaleDone;
    });
}

int CLocaleFormat::FormatDurationFields(int first, int second, int third, CString& text) const
{
    if (!m_values.valid)
        return kLocaleNotValid;
    return NoThrow(kLocaleNoMemory, [&] {
        text =
            CString(FormatDurationFieldsText(first, second, third, m_values.timeSeparator, m_values.hourLeadingZero));
        return kLocaleDone;
    });
}

int CLocaleFormat::FormatNumber(CString& number, int fractionDigits) const
{
    if (!m_values.valid)
        return kLocaleNotValid;
    // Without this test the cast below would turn -1 into 4294967295 digits.
    if (fractionDigits < 0)
        return kLocaleBadForm;
    // The digit count is set in a copy, so the shared format keeps the locale's own count for
    // later calls. The copied separator pointers still refer to m_values.
    NUMBERFMTW format = m_numberFormat;
    format.NumDigits = static_cast<UINT>(fractionDigits);
    // The text is replaced only after both calls.
    return FormatIntoText(
        [&](wchar_t* buffer, int size) {
            // The platform expects plain digits with an optional leading minus and a point as
            // decimal mark, whatever the locale; other text ends in kLocaleBadForm. With US
            // settings and two digits, "1234.5" becomes "1,234.50".
            return ::GetNumberFormatW(m_locale, 0, number.GetString(), &format, buffer, size);
        },
        kLocaleBadForm, number);
}

int CLocaleFormat::FormatNumber(CString& number, bool localeFractionDigits) const
{
    // The cast to int makes sure the overload taking a digit count is called, not this one again.
    return FormatNumber(number, localeFractionDigits ? static_cast<int>(m_values.number.fractionDigits) : 0);
}

int CLocaleFormat::ParseDate(const CString& text, CTime& time) const
{
    return ParseOnto(ParseDateValue, m_values, text, time);
}

int CLocaleFormat::ParseTime(const CString& text, CTime& time) const
{
    return ParseOnto(ParseTimeValue, m_values, text, time);
}

bool CLocaleFormat::ValidateDate(int& day, int& month, int& year)
{
    // The leading :: selects the free function; without it the method would call itself. The same
    // holds for the helpers below.
    return ::ValidateDate(day, month, year);
}

void CLocaleFormat::RemoveWhiteSpace(CString& text)
{
    std::wstring stripped = text.GetStdString();
    ::RemoveWhiteSpace(stripped);
    text = CString(std::move(stripped));
}

unsigned CLocaleFormat::ParseLeadingNumber(const wchar_t* text)
{
    // Null is answered here with 0, the same result as for a text whose number is zero.
    return text ? ::ParseLeadingNumber(text) : 0;
}

bool CLocaleFormat::SeparatorAt(const wchar_t* position, const wchar_t* separator)
{
    return position && separator && ::SeparatorAt(position, 0, separator);
}

bool CLocaleFormat::MatchToken(const wchar_t* text, int position, const wchar_t* token, int& length)
{
    length = 0;
    std::size_t matched = 0;
    // A negative position must be refused before the cast, which would turn it into a huge index.
    // On every failure length stays 0.
    if (!text || !token || position < 0 || !::MatchToken(text, static_cast<std::size_t>(position), token, matched))
        return false;
    length = static_cast<int>(matched);
    return true;
}
