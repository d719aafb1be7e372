#include "advertising/OfferScheduleWin.h"

#include "advertising/OfferSchedule.h"
#include "advertising/RegistryValues.h"
#include "framework/ModuleFileName.h"

#include <cwctype>
#include <string>

namespace {

constexpr long kBackupHostType = 3;
constexpr wchar_t kBackupExecutable[] = L"kalvuret.exe";

std::uint32_t ReadCounter(const wchar_t* name) noexcept
{
    return ReadRegistryDWORD(HKEY_CURRENT_USER, kOfferCountersKeyPath, name, 0);
}

void WriteCounter(const wchar_t* name, std::uint32_t value) noexcept
{
    WriteRegistryDWORD(HKEY_CURRENT_USER, kOfferCountersKeyPath, name, value);
}

} // namespace

std::uint32_t CurrentOfferTime() noexcept
{
    FILETIME now{};
    ::GetSystemTimeAsFileTime(&now);
    const ULONGLONG ticks = (static_cast<ULONGLONG>(now.dwHighDateTime) << 32) | now.dwLowDateTime;
    constexpr ULONGLONG kTicksFrom1601To1970 = 116'444'736'000'000'000ULL;
    // Truncated to the stored 32 bits: valid to 2106, where time() of this build stops in 2038.
    return static_cast<std::uint32_t>((ticks - kTicksFrom1601To1970) / 10'000'000ULL);
}

std::uint32_t IncrementAppStarts() noexcept
{
    const std::uint32_t next = offerschedule::NextAppStarts(ReadCounter(L"AppStarts"));
    WriteCounter(L"AppStarts", next);
    return next;
}

std::uint32_t IncrementTrayStarts() noexcept
{
    const std::uint32_t next = offerschedule::NextTrayStarts(ReadCounter(L"TrayStarts"));
    WriteCounter(L"TrayStarts", next);
    return next;
}

std::uint32_t GetTrayTime(std::uint32_t now) noexcept
{
    bool replaced = false;
    const std::uint32_t time = offerschedule::EffectiveTrayTime(ReadCounter(L"TrayTime"), now, replaced);
    if (replaced)
        SetTrayTime(time);
    return time;
}

void SetTrayTime(std::uint32_t time) noexcept
{
    WriteCounter(L"TrayTime", time);
}

std::uint32_t GetTrayDuration() noexcept
{
    return ReadRegistryDWORD(HKEY_LOCAL_MACHINE, kTrayDurationKeyPath, L"TrayIconTime",
                             offerschedule::kDefaultTrayDuration);
}

bool IsHostAllowedForType(long hostType)
{
    if (hostType != kBackupHostType)
        return true;
    std::wstring path = ReadModuleFileName(nullptr);
    for (wchar_t& c : path)
        c = static_cast<wchar_t>(std::towlower(c));
    return path.find(kBackupExecutable) != std::wstring::npos;
}
