#include "framework/Time.h"

#include <limits>

namespace {

constexpr std::int64_t kTicksPerSecond = 10000000;
// Seconds from 1 January 1601 (the system's file time origin) to 1 January 1970.
constexpr std::int64_t kEpochSeconds = 11644473600;

} // namespace

bool CTime::GetAsLocalSystemTime(SYSTEMTIME& local) const noexcept
{
    if (m_time < 0 || m_time > std::numeric_limits<std::int64_t>::max() / kTicksPerSecond - kEpochSeconds)
        return false;
    const std::uint64_t ticks = static_cast<std::uint64_t>(m_time + kEpochSeconds) * kTicksPerSecond;
    FILETIME file{static_cast<DWORD>(ticks), static_cast<DWORD>(ticks >> 32)};
    SYSTEMTIME utc{};
    SYSTEMTIME converted{};
    if (!::FileTimeToSystemTime(&file, &utc) || !::SystemTimeToTzSpecificLocalTime(nullptr, &utc, &converted))
        return false;
    converted.wMilliseconds = 0;
    local = converted;
    return true;
}

bool CTime::FromLocalSystemTime(const SYSTEMTIME& local, CTime& time) noexcept
{
    SYSTEMTIME utc{};
    FILETIME file{};
    if (!::TzSpecificLocalTimeToSystemTime(nullptr, &local, &utc) || !::SystemTimeToFileTime(&utc, &file))
        return false;
    const std::int64_t ticks =
        static_cast<std::int64_t>((static_cast<std::uint64_t>(file.dwHighDateTime) << 32) | file.dwLowDateTime);
    time = CTime(ticks / kTicksPerSecond - kEpochSeconds);
    return true;
}
