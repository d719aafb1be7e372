#pragma once

// CTime: a point in time as seconds since 1 January 1970 00:00 UTC in 64 bits. -1 means no time;
// every negative value is not a valid time. Local time comes from the system's time zone with the
// daylight saving of the date itself (not today's offset for every date).

#include <windows.h>

#include <cstdint>

class CTime {
public:
    /// Makes no time (-1).
    CTime() noexcept = default;
    /// Holds seconds since 1970 UTC (negative: not a valid time).
    explicit CTime(std::int64_t time) noexcept : m_time(time) {}

    /// Returns the seconds since 1970 UTC (negative when not valid).
    std::int64_t GetTime() const noexcept { return m_time; }
    /// Tells whether the time is valid (not negative).
    bool IsValid() const noexcept { return m_time >= 0; }

    /// Gives the local date and time of a valid time (milliseconds 0); false when the time is not
    /// valid or the system cannot convert it.
    bool GetAsLocalSystemTime(SYSTEMTIME& local) const noexcept;

    /// Makes the time of a local date and time; false when the system cannot convert it. A local
    /// time before 1970 UTC gives a negative, not valid, time.
    static bool FromLocalSystemTime(const SYSTEMTIME& local, CTime& time) noexcept;

    friend bool operator==(const CTime& a, const CTime& b) noexcept { return a.m_time == b.m_time; }

private:
    std::int64_t m_time = -1;
};
