#pragma once

#include <functional>
#include <string>

/// Result codes of the locale formatting and parsing operations.
enum LocaleResult : int {
    kLocaleDone = 0,
    /// The text does not have the expected form, or the platform's number formatting failed.
    kLocaleBadForm = -1,
    /// The text is empty.
    kLocaleEmptyText = -2,
    /// The locale values are not valid, the platform's date or time formatting (or time conversion)
    /// failed, or the date order is not 0, 1 or 2.
    kLocaleNotValid = -3,
    /// A day, month, year, hour, minute or second is out of range.
    kLocaleOutOfRange = -4,
    /// Memory for the formatted text could not be obtained.
    kLocaleNoMemory = -5,
};

/// The locale values the formatter reads, each named for what it holds.
enum class LocaleItem {
    DateSeparator,
    TimeSeparator,
    ShortDatePicture,
    TimePicture,
    ClockKind,          // "0": twelve hours
    DesignatorPosition, // "1": the AM/PM designator stands first
    AmDesignator,
    PmDesignator,
    DateOrder, // "0" month-day-year, "1" day-month-year, "2" year-month-day
    DecimalSeparator,
    ThousandSeparator,
    Grouping,
    FractionDigits,
    LeadingZero,
    NegativeOrder,
    HourLeadingZero,
};

/// The order in which the values are read; a failed read stops construction there.
inline constexpr LocaleItem kLocaleReadOrder[] = {
    LocaleItem::DateSeparator,    LocaleItem::TimeSeparator,     LocaleItem::ShortDatePicture,
    LocaleItem::TimePicture,      LocaleItem::ClockKind,         LocaleItem::DesignatorPosition,
    LocaleItem::AmDesignator,     LocaleItem::PmDesignator,      LocaleItem::DateOrder,
    LocaleItem::DecimalSeparator, LocaleItem::ThousandSeparator, LocaleItem::Grouping,
    LocaleItem::FractionDigits,   LocaleItem::LeadingZero,       LocaleItem::NegativeOrder,
    LocaleItem::HourLeadingZero,
};

/// The number format of a locale, as the platform's number formatting takes it.
struct LocaleNumberFormat {
    unsigned fractionDigits = 0;
    bool leadingZero = false;
    /// The leading digits of the grouping value ("3;0" gives 3).
    unsigned grouping = 0;
    std::wstring decimalSeparator;
    std::wstring thousandSeparator;
    unsigned negativeOrder = 0;
};

/// The conventions of one locale as the formatter uses them.
struct LocaleValues {
    /// True only when every value was read.
    bool valid = false;
    std::wstring timeSeparator;
    std::wstring dateSeparator;
    int dateOrder = 0;
    bool twelveHourClock = false;
    bool designatorFirst = false;
    bool hourLeadingZero = false;
    LocaleNumberFormat number;
    std::wstring amDesignator;
    std::wstring pmDesignator;
    std::wstring timePicture;
    std::wstring shortDatePicture;
};

/// Reads one locale value; false when the platform cannot give it.
using LocaleValueReader = std::function<bool(LocaleItem item, std::wstring& value)>;

/// Reads the values in their order. A failed read, or a date order other than "0", "1" or "2",
/// stops there: what was read so far is kept, the rest stays empty, and the result is not valid.
LocaleValues ReadLocaleValues(const LocaleValueReader& read);
