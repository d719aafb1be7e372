#pragma once

// CLocaleFormat: dates, times and numbers in the conventions of the thread's locale, and the
// parsing of dates and times typed in them. Made on the stack for one use; the locale is taken
// once, at construction, for every value read and every formatting call, so that its pictures,
// names and designators always come from the same locale. Results are the LocaleResult codes.

#include "framework/String.h"
#include "framework/Time.h"
#include "language/LocaleValues.h"

#include <windows.h>

class CLocaleFormat {
public:
    /// Reads the values of the calling thread's locale; the object is valid when all were read.
    CLocaleFormat();
    ~CLocaleFormat();
    // The number format points into the object's own separators.
    CLocaleFormat(const CLocaleFormat&) = delete;
    CLocaleFormat& operator=(const CLocaleFormat&) = delete;

    /// Tells whether every locale value was read.
    bool IsValid() const noexcept { return m_values.valid; }
    /// Returns the locale the object formats for.
    LCID GetLocale() const noexcept { return m_locale; }

    /// The short date of time: "" for -1, the date mask for another negative value.
    int FormatDate(const CTime& time, CString& text) const;
    /// The time of day of time: "" for -1, the time mask for another negative value.
    int FormatTime(const CTime& time, CString& text) const;
    /// The short date of the given fields.
    int FormatDate(const SYSTEMTIME& time, CString& text) const;
    /// The time of day of the given fields.
    int FormatTime(const SYSTEMTIME& time, CString& text) const;
    /// The shape of a date, every character but the separator and white space as "?".
    int FormatDateMask(CString& text) const;
    /// The shape of a time, every character but the separator and white space as "?".
    int FormatTimeMask(CString& text) const;
    /// The three numbers joined by the time separator.
    int FormatTimeFields(int first, int second, int third, CString& text) const;
    /// The three numbers as a duration: time separator, then a period.
    int FormatDurationFields(int first, int second, int third, CString& text) const;
    /// Replaces a plain number text (digits, "-", ".") by the locale's form with fractionDigits.
    int FormatNumber(CString& number, int fractionDigits) const;
    /// As FormatNumber with the locale's fraction digits (true) or none (false).
    int FormatNumber(CString& number, bool localeFractionDigits) const;
    /// Reads a date in the locale's order onto time, keeping its local time of day.
    int ParseDate(const CString& text, CTime& time) const;
    /// Reads a time of day onto time's local date.
    int ParseTime(const CString& text, CTime& time) const;

    /// Checks a date and expands a two-digit year (see the core's ValidateDate).
    static bool ValidateDate(int& day, int& month, int& year);
    /// Removes every white-space character.
    static void RemoveWhiteSpace(CString& text);
    /// Returns the value of the decimal digits at the start of text (0 for none or null).
    static unsigned ParseLeadingNumber(const wchar_t* text);
    /// Tells whether the whole separator starts at position (never for an empty one).
    static bool SeparatorAt(const wchar_t* position, const wchar_t* separator);
    /// Tells whether the whole token occurs at position of text, with its length; false with 0 else.
    static bool MatchToken(const wchar_t* text, int position, const wchar_t* token, int& length);

private:
    int FormatWithPicture(const SYSTEMTIME& time, bool date, CString& text) const;
    int FormatMask(bool date, CString& text) const;
    int FormatValue(const CTime& time, bool date, CString& text) const;

    LCID m_locale = 0;
    LocaleValues m_values;
    NUMBERFMTW m_numberFormat{};
};
