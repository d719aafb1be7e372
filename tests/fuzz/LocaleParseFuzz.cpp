// Dates and times typed by a user, read with a locale's separators and designators: what is read
// lies in range, and a date written back in the locale's order reads as the same date.

#include "FuzzInput.h"

#include "language/LocaleParse.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace {
// The first bytes choose the locale: separators and designators from a small set, so that the
// fuzzer spends its time on the typed text rather than on the locale.
LocaleValues LocaleFrom(const std::uint8_t*& data, std::size_t& size)
{
    static const wchar_t* const kSeparators[] = {L"/", L".", L"-", L":", L" ", L". ", L"年", L""};
    static const wchar_t* const kDesignators[] = {L"AM", L"PM", L"午前", L"午後", L"a", L"p", L"", L"A.M."};
    std::uint8_t choice[4] = {};
    for (std::uint8_t& byte : choice)
    {
        if (size > 0)
        {
            byte = *data++;
            --size;
        }
    }
    LocaleValues values;
    values.valid = (choice[3] & 0x80) == 0;
    values.dateSeparator = kSeparators[choice[0] & 7];
    values.timeSeparator = kSeparators[(choice[0] >> 3) & 7];
    values.dateOrder = choice[1] % 3;
    values.twelveHourClock = (choice[1] & 0x10) != 0;
    values.designatorFirst = (choice[1] & 0x20) != 0;
    values.hourLeadingZero = (choice[1] & 0x40) != 0;
    values.amDesignator = kDesignators[choice[2] & 7];
    values.pmDesignator = kDesignators[(choice[2] >> 3) & 7];
    return values;
}

std::wstring WrittenDate(const LocaleValues& values, const LocalDateTime& date)
{
    const std::wstring d = std::to_wstring(date.day), m = std::to_wstring(date.month), y = std::to_wstring(date.year),
                       s = values.dateSeparator;
    switch (values.dateOrder)
    {
    case 0:
        return m + s + d + s + y;
    case 1:
        return d + s + m + s + y;
    default:
        return y + s + m + s + d;
    }
}

bool HasDigit(const std::wstring& text)
{
    return text.find_first_of(L"0123456789") != std::wstring::npos;
}

bool IsResult(int code)
{
    return code == kLocaleDone || code == kLocaleBadForm || code == kLocaleEmptyText || code == kLocaleNotValid ||
           code == kLocaleOutOfRange;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const LocaleValues values = LocaleFrom(data, size);
    const std::wstring text = WideFromBytes(data, size);

    LocalDateTime date;
    const int dateCode = ScanDate(values, text, date);
    FUZZ_CHECK(IsResult(dateCode));
    if (dateCode == kLocaleDone)
    {
        int day = date.day, month = date.month, year = date.year;
        FUZZ_CHECK(ValidateDate(day, month, year));
        FUZZ_CHECK(day == date.day && month == date.month && year == date.year);
        if (!values.dateSeparator.empty() && !HasDigit(values.dateSeparator))
        {
            LocalDateTime again;
            FUZZ_CHECK(ScanDate(values, WrittenDate(values, date), again) == kLocaleDone);
            FUZZ_CHECK(again.day == date.day && again.month == date.month && again.year == date.year);
        }
    }

    LocalDateTime time;
    const int timeCode = ScanTime(values, text, time);
    FUZZ_CHECK(IsResult(timeCode));
    if (timeCode == kLocaleDone)
    {
        FUZZ_CHECK(time.hour >= 0 && time.hour <= 23);
        FUZZ_CHECK(time.minute >= 0 && time.minute <= 59);
        FUZZ_CHECK(time.second >= 0 && time.second <= 59);
    }
    return 0;
}
